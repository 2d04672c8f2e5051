#include "workbench/etp_ejecutores.h"

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <optional>

#include "engines/balance.h"
#include "engines/blaney.h"
#include "engines/ficheros_motor.h"
#include "engines/thornthwaite.h"
#include "engines/turc_coutagne.h"
#include "platform/cp1252.h"
#include "platform/desktop.h"
#include "platform/numtext.h"
#include "platform/program_folder.h"
#include "platform/textfile.h"
#include "common/common.h"
#include "workbench/etp_textos.h"

namespace etp {

namespace {

namespace fs = std::filesystem;

std::string minusculas(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
  return s;
}

// The program's folder becomes the current folder, as the engines expect.
void hacer_actual() {
  std::error_code ec;
  fs::current_path(path_programa.empty() ? platform::programFolder() : path_programa, ec);
}

// Creates (or empties) a file of the program's folder with `texto`.
bool crear(const char* nombre, const std::string& texto) {
  const std::string ruta = platform::programFile(nombre);
  if (platform::writeFileBytes(ruta, platform::utf8ToCp1252(texto))) return true;
  platform::messages().message(mensaje_escritura(ruta));
  return false;
}

std::string citado(const std::string& t) { return "\"" + t + "\","; }

// A box read as a number with a decimal point, written back with a point and no blanks.
std::string numero(const std::string& caja) {
  std::string t = platform::pointForm(platform::leadingNumber(caja));
  if (!t.empty() && t.front() == ' ') t.erase(0, 1);
  return t;
}
std::string numero(int v) { return numero(std::to_string(v)); }

// A series or crop text on its way into a file: decimal commas become points.
std::string con_punto(std::string t) {
  if (separador_decimal == ",") reemplazar_todo(t, ",", ".");
  return t;
}

// The number of years and the first year as the series loops take them (locale readings).
int años_locales(const std::string& años) {
  const auto v = platform::strictLocaleNumber(años);
  return v ? std::max(platform::roundToInt32(*v).value_or(0), 0) : 0;
}
double primer_local(const std::string& primer) { return platform::strictLocaleNumber(primer).value_or(0); }

// A row of a table; rows the table does not have read as empty.
const fila_rejilla& fila(const TablaSerie& t, long i) {
  static const fila_rejilla vacia;
  return i >= 0 && i < kFilasTabla ? t[static_cast<size_t>(i)] : vacia;
}

// The line of an ETP engine's input file up to the station (the two engines share it).
std::string cabecera_etp(const CajasEtp& c, const char* temperaturas) {
  return citado(c.salida) + c.ficheroETP + "," + citado(temperaturas) + numero(c.años) + "," + numero(c.primer) +
         "," + citado(c.estacion) + numero(c.latitud);
}

// True when the folder of `ruta` is the program's folder (a bare name lies there).
bool en_carpeta_programa(const std::string& ruta) {
  const std::string carpeta = carpeta_fichero(motor::ruta_en_carpeta(ruta));
  if (carpeta.empty()) return true;
  std::error_code ec;
  return fs::equivalent(carpeta, platform::programFolder(), ec);
}

// Copies a file into the program's folder under its own name; a file of the program's own
// or the source itself is never replaced.
void copiar_a_carpeta(const std::string& ruta) {
  const std::string origen = motor::ruta_en_carpeta(ruta);
  const std::string nombre = nombre_fichero(origen);
  if (nombre.empty() || en_carpeta_programa(origen) || es_fichero_del_programa(nombre)) return;
  const std::string destino = platform::programFile(nombre);
  if (platform::sameFile(origen, destino)) return;
  if (const auto bytes = platform::readFileBytes(origen)) platform::writeFileBytes(destino, *bytes);
}

bool existe_carpeta(const std::string& ruta) {
  const std::string carpeta = carpeta_fichero(ruta);
  if (carpeta.empty()) return true;
  std::error_code ec;
  return fs::is_directory(carpeta, ec);
}

}  // namespace

bool es_fichero_del_programa(const std::string& nombre) {
  static const char* const fijos[] = {
      "corretpt.dat", "corretpc.dat", "gum.txt",      "log.txt",      "good.txt",     "dm.txt",
      "tipo.txt",     "cr.txt",       "fd.txt",       "etp.txt",      "thorwait.inp", "etpblane.inp",
      "cultivo.inp",  "turcouta.inp", "balance1.inp", "balance2.inp", "est1tem.dat",  "est2tem.dat",
      "est1tem.inp",  "turn.inp",     "protoc.bal",   "balan.out"};
  const std::string n = minusculas(nombre);
  for (const char* f : fijos)
    if (n == f) return true;
  // The programs beside the data.
  struct stat st {};
  const std::string ruta = platform::programFile(nombre);
  return ::stat(ruta.c_str(), &st) == 0 && S_ISREG(st.st_mode) && (st.st_mode & 0111) != 0;
}

bool entradas_thornthwaite(const CajasEtp& c, const EstadoEtp& e) {
  if (!crear("THORWAIT.INP", citado(c.salida) + c.ficheroETP + "," + citado("est2tem.dat") + numero(c.años) + "," +
                                 numero(c.primer) + "," + citado(c.estacion) + numero(c.latitud) + "\r\n"))
    return false;
  const int N = años_locales(c.años);
  const double F = primer_local(c.primer);
  std::string datos;
  for (long i = 0; i < N; ++i) {
    datos += platform::numberForm(F + static_cast<double>(i));
    for (long j = 1; j <= 12; ++j) datos += con_punto(fila(e.tabla_temperaturas, i * 12 + j - 1).temperatura) + " ";
    datos += "\r\n";
  }
  return crear("est2tem.dat", datos);
}

bool entradas_blaney(const CajasEtp& c, const EstadoEtp& e) {
  if (!crear("ETPBLANE.INP", cabecera_etp(c, "est1tem.dat") + "," + numero(e.zona_climatica) + "\r\n")) return false;
  const int N = años_locales(c.años);
  const double F = primer_local(c.primer);
  std::string datos;
  for (long i = 0; i < N; ++i) {
    datos += platform::numberForm(F + static_cast<double>(i));
    for (long j = 1; j <= 12; ++j) datos += con_punto(fila(e.tabla_temperaturas, i * 12 + j - 1).temperatura) + ",";
  }
  if (!crear("est1tem.dat", datos)) return false;
  std::string cultivos;
  for (int k = 1; k <= kCultivos; ++k) cultivos += con_punto(c.cultivo[static_cast<size_t>(k)]) + ",";
  return crear("CULTIVO.INP", cultivos);
}

bool entradas_turc_coutagne(const CajasEtp& c, EstadoEtp& e) {
  if (!crear("TURCOUTA.INP", citado(c.salida) + citado(c.estacion) + citado("turn.inp") + citado(c.estacionplu) +
                                 citado("est1tem.inp") + numero(c.años) + "," + numero(c.primer) + "," +
                                 numero(e.metodo_turc) + "\r\n"))
    return false;
  const int N = std::min(años_locales(c.años), kFilasTabla);
  const double F = primer_local(c.primer);
  if (separador_decimal == ",") {
    for (int i = 0; i < N; ++i) {
      reemplazar_todo(e.tabla_pluviometria[static_cast<size_t>(i)].pluviometria, ",", ".");
      reemplazar_todo(e.tabla_temperaturas[static_cast<size_t>(i)].temperatura, ",", ".");
    }
  }
  std::string lluvias, temperaturas;
  for (int i = 0; i < N; ++i) {
    const std::string año = platform::numberForm(F + i);
    lluvias += año + "," + e.tabla_pluviometria[static_cast<size_t>(i)].pluviometria + "\r\n";
    temperaturas += año + e.tabla_temperaturas[static_cast<size_t>(i)].temperatura + "\r\n";
  }
  return crear("est1tem.inp", lluvias) && crear("turn.inp", temperaturas);
}

void mostrar_informe(const std::string& ruta) {
  if (ruta.empty()) return;
  copiar_a_carpeta(ruta);
  abrir_en_visor(motor::ruta_en_carpeta(ruta));
}

void thorwaitc(const CajasEtp& c, const EstadoEtp& e, bool ver_resultados) {
  hacer_actual();
  if (!entradas_thornthwaite(c, e)) {
    error_calculo = 1;
    return;
  }
  calculo_thornthwaite();
  if (ver_resultados) mostrar_informe(c.salida);
}

void etpblanec(const CajasEtp& c, const EstadoEtp& e, bool ver_resultados) {
  hacer_actual();
  if (!entradas_blaney(c, e)) {
    error_calculo = 1;
    return;
  }
  calculo_blaney();
  if (ver_resultados) mostrar_informe(c.salida);
}

void turcoutac(const CajasEtp& c, EstadoEtp& e) {
  hacer_actual();
  if (!entradas_turc_coutagne(c, e)) return;
  calculo_turc_coutagne();
  mostrar_informe(c.salida);
}

void Balancec(const CajasEtp& c, const EstadoEtp& e, bool ver_resultados) {
  hacer_actual();
  auto& mensajes = platform::messages();
  const std::string etp = nombre_fichero(c.ficheroETP);
  const std::string lluvia = nombre_fichero(c.FicheroPrec);
  const std::string informe = nombre_fichero(c.SalidaBalance);
  // What the program's folder receives under these names must not replace its own files,
  // nor one input the other.
  for (const std::string* ruta : {&c.ficheroETP, &c.FicheroPrec}) {
    if (!en_carpeta_programa(*ruta) && es_fichero_del_programa(nombre_fichero(*ruta))) {
      return mensajes.message(textos::fichero_del_programa(nombre_fichero(*ruta)));
    }
  }
  if (es_fichero_del_programa(informe)) return mensajes.message(textos::fichero_del_programa(informe));
  if (minusculas(etp) == minusculas(lluvia) &&
      !platform::sameFile(motor::ruta_en_carpeta(c.ficheroETP), motor::ruta_en_carpeta(c.FicheroPrec)))
    return mensajes.message(textos::kMismoNombre);

  copiar_a_carpeta(c.ficheroETP);
  copiar_a_carpeta(c.FicheroPrec);

  const char s = separador_decimal.empty() ? platform::decimalSeparator() : separador_decimal[0];
  int hipotesis = 0;
  for (int h = 1; h <= 5; ++h) {
    const std::string& t = c.hipotesis[static_cast<size_t>(h)];
    if (t != blanco_hipotesis(s) && t != cero_hipotesis(s)) hipotesis = h;
  }
  std::string linea = citado(informe) + platform::localeForm(e.tipo_balance) + "," + citado(etp) + citado(lluvia) +
                      platform::numberForm(hipotesis) + ",";
  for (int h = 1; h <= 5; ++h) {
    std::string t = c.hipotesis[static_cast<size_t>(h)];
    linea += (t == blanco_hipotesis(s) ? platform::numberForm(0) : reemplazar_todo(t, ",", ".")) + ",";
  }
  if (!crear("BALANCE1.INP", linea)) return;

  std::string años, primero;
  if (const auto protocolo = motor::leer_protocolo()) {
    if (protocolo->años) años = platform::localeForm(*protocolo->años);
    if (protocolo->primer_año) primero = platform::localeForm(*protocolo->primer_año);
  }
  if (!crear("BALANCE2.INP", "EJEMPLO," + años + "," + primero + "\r\n")) return;

  // A balance that failed leaves no report of this run to show.
  const bool completo = balance_hidrico(c.Text1);
  if (!ver_resultados || !completo) return;
  const std::string destino = motor::ruta_en_carpeta(c.SalidaBalance);
  const std::string origen = platform::programFile(informe);
  if (!en_carpeta_programa(destino) && !platform::sameFile(origen, destino)) {
    if (const auto bytes = platform::readFileBytes(origen)) platform::writeFileBytes(destino, *bytes);
  }
  abrir_en_visor(destino);
}

bool calcular(int metodo, const CajasEtp& c, EstadoEtp& e, bool ver_grafico, bool ver_resultados) {
  auto& mensajes = platform::messages();
  error_calculo = 0;
  hacer_actual();
  if (!existe_carpeta(c.salida)) {
    mensajes.message(textos::kSinDirectorioSalida);
    return false;
  }
  switch (metodo) {
    case kThornthwaite:
      if (!existe_carpeta(c.ficheroETP)) {
        mensajes.message(textos::kSinDirectorioBalance);
        return false;
      }
      if (c.ficheroETP.empty()) {
        mensajes.message(textos::kSinFicheroBalance);
        return false;
      }
      thorwaitc(c, e, ver_resultados);
      break;
    case kBlaney:
      if (c.ficheroETP.empty()) {
        mensajes.message(textos::kSinFicheroBalance);
        return false;
      }
      etpblanec(c, e, ver_resultados);
      break;
    case kTurcCoutagne:
      turcoutac(c, e);
      return false;
    case kBalance:
      if (c.FicheroPrec.empty() || c.ficheroETP.empty()) {
        mensajes.message(textos::kSinFicheroBalance);
        return false;
      }
      Balancec(c, e, ver_resultados);
      return false;
    default:
      return false;
  }
  return ver_grafico && error_calculo == 0;
}

}  // namespace etp
