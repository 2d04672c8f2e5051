/*
 * Builds the crop and hypothesis mask texts around a given decimal separator and checks texts
 * against them place by place. When a crop box changes, sumar_porcentajes right-aligns that box's
 * whole-number digits, reformats it, resets unreadable boxes to zero and writes the total into box
 * 0, putting the changed box back to zero when the shares pass 100. Stored texts are moved to the
 * current separator: a crop by replacing its separator place, a hypothesis by reading its leading
 * number.
 */
#include "workbench/etp_mascaras.h"

#include "platform/numtext.h"

namespace etp {

namespace {

std::string con(const char* entero, char separador, const char* decimales) {
  return std::string(entero) + separador + decimales;
}

}  // namespace

std::string mascara_cultivo(char s) { return con("##", s, "#"); }
std::string cero_cultivo(char s) { return con("00", s, "0"); }
std::string blanco_cultivo(char s) { return con("  ", s, " "); }
std::string mascara_hipotesis(char s) { return con("###", s, "##"); }
std::string cero_hipotesis(char s) { return con("000", s, "00"); }
std::string blanco_hipotesis(char s) { return con("   ", s, "  "); }

bool cabe_en_mascara(const std::string& texto, const std::string& mascara) {
  if (texto.size() != mascara.size()) return false;
  for (size_t i = 0; i < texto.size(); ++i) {
    const char c = texto[i];
    if (mascara[i] == '#') {
      // A blank is accepted as an empty digit place, so "  , " fits "##,#".
      if (c != ' ' && (c < '0' || c > '9')) return false;
    } else if (c != mascara[i]) {
      return false;
    }
  }
  return true;
}

std::string cultivo_tecleado(const std::string& texto, char separador) {
  const std::string mascara = mascara_cultivo(separador);
  if (!cabe_en_mascara(texto, mascara)) return texto;
  const size_t enteros = mascara.find(separador);
  std::string cifras;
  for (size_t i = 0; i < enteros; ++i)
    if (texto[i] != ' ') cifras += texto[i];
  // With a comma, "2 ,5" gives cifras "2" and comes back as " 2,5".
  return std::string(enteros - cifras.size(), ' ') + cifras + texto.substr(enteros);
}

void sumar_porcentajes(CajasCultivo& cajas, int k, char separador) {
  if (k < 0 || k > kCultivos) return;
  if (k > 0) cajas[static_cast<size_t>(k)] = cultivo_tecleado(cajas[static_cast<size_t>(k)], separador);
  const bool coma = separador == ',';
  auto numero = [&](const std::string& t) { return platform::strictLocaleNumber(t, separador); };
  // Under a decimal comma the locale reading; otherwise the leading number with a point.
  auto lectura = [&](const std::string& t) { return coma ? *numero(t) : platform::leadingNumber(t); };
  std::string& caja = cajas[static_cast<size_t>(k)];
  if (numero(caja)) caja = platform::maskForm(lectura(caja), "00.0", separador);
  float total = 0;
  for (int i = 1; i <= kCultivos; ++i) {
    std::string& c = cajas[static_cast<size_t>(i)];
    if (numero(c)) {
      // Each box that fails the locale reading, a blank one included, is reset to the zero text
      // and adds nothing to the sum.
      total = static_cast<float>(static_cast<double>(total) + lectura(c));
    } else {
      c = cero_cultivo(separador);
    }
  }
  if (total > 100) {
    caja = cero_cultivo(separador);
  } else if (coma && total == 100) {
    cajas[0] = "100";
  } else {
    cajas[0] = platform::maskForm(total, "00.0", separador);
  }
}

std::string cultivo_leido(const std::string& valor, char separador) {
  const std::string otra = mascara_cultivo(platform::otherDecimalSeparator(separador));
  if (!cabe_en_mascara(valor, otra)) return valor;
  std::string t = valor;
  // Only the separator place changes: " 2.5" read under a comma becomes " 2,5".
  t[otra.find_first_not_of('#')] = separador;
  return t;
}

std::string hipotesis_leida(const std::string& valor, char separador) {
  // A project saved under the other kind of locale carries the other separator only.
  const char otro = platform::otherDecimalSeparator(separador);
  const char leido = valor.find(separador) == std::string::npos && valor.find(otro) != std::string::npos ? otro : separador;
  std::string t = valor;
  for (char& c : t) {
    if (c == leido) c = '.';
    else if (c == '.') c = ';';  // a point is no separator here: the reading stops at it
  }
  // Under a point, "12,5" is read with the comma, turned into 12.5 and shown as "012.50".
  return platform::maskForm(platform::leadingNumber(t), "000.00", separador);
}

}  // namespace etp
