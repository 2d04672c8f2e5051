#include "workbench/etp_series.h"

#include <algorithm>

#include "platform/item_reader.h"
#include "platform/numtext.h"
#include "common/common.h"

namespace etp {

namespace {

fila_rejilla& fila(TablaSerie& t, int i) { return t[static_cast<size_t>(i)]; }

bool en_tabla(int i) { return i >= 0 && i < kFilasTabla; }

// A whole number rounded half to even; `fuera` when it does not fit.
int entero(double v, int fuera) { return platform::roundToInt32(v).value_or(fuera); }

// A number of years as the tables take it: rounded half to even, no more than their rows.
int años_enteros(double años) { return platform::roundWithin(años, 0, kFilasTabla); }

// A number read from a file as the tables keep it: the locale's form with a decimal point.
std::string texto_de_fichero(double v) {
  std::string t = platform::localeForm(v);
  reemplazar_todo(t, ",", ".");
  return t;
}

}  // namespace

void recalcular_tablas(EstadoEtp& estado, const std::string& primer, const std::string& años, bool anual) {
  if (primer.empty() || años.empty()) return;
  const auto P = platform::strictLocaleNumber(primer);
  const auto A = platform::strictLocaleNumber(años);
  // A negative number of years has no rows to label: the tables stay as they are.
  if (!P || !A || *A < 0) return;
  // The whole number of years, taken once and no more than the tables have rows, so that a
  // number of any size ("1e9") neither wraps round nor empties the rows of its own series.
  const int N = años_enteros(*A);
  auto año = [&](int i) { return platform::maskForm(*P + i, "00"); };
  for (int i = 0; i < N; ++i) {
    fila(estado.tabla_pluviometria, i) = {año(i), "", fila(estado.tabla_pluviometria, i).temperatura};
    if (anual) {
      fila_rejilla& t = fila(estado.tabla_temperaturas, i);
      t.etiqueta = año(i);
      t.temperatura.clear();
    } else {
      for (int j = 1; j <= 12; ++j) {
        const int r = 12 * i + j - 1;
        if (en_tabla(r)) fila(estado.tabla_temperaturas, r).etiqueta = año(i) + "-" + meses[static_cast<size_t>(j)];
      }
    }
  }
  for (int r = anual ? N : 12 * N; r <= 500; ++r) {
    fila_rejilla& t = fila(estado.tabla_temperaturas, r);
    t.etiqueta.clear();
    t.temperatura.clear();
  }
}

bool rehacer_pluviometria(EstadoEtp& estado, const std::string& i_p, const std::string& i_n) {
  if (i_p.empty() || i_n.empty()) return false;
  const auto P = platform::strictLocaleNumber(i_p);
  const auto A = platform::strictLocaleNumber(i_n);
  if (!P || !A || *A < 0) return false;
  vaciar_filas(estado.tabla_pluviometria, 0, kFilasTabla - 1);
  const int N = años_enteros(*A);
  for (int i = 0; i < N; ++i) fila(estado.tabla_pluviometria, i).etiqueta = platform::localeForm(*P + i);
  return true;
}

int leer_filas(const TablaSerie& tabla, Columna columna, int filas, std::vector<FilaGrid>& buffer,
               const std::optional<std::string>& inicio, bool atras) {
  const int paso = atras ? -1 : 1;
  const int B = static_cast<int>(buffer.size());
  int i = inicio ? entero(platform::leadingNumber(*inicio), -1) + paso : (atras ? B - 1 : 0);
  const int limite = std::min(filas, kFilasTabla);
  int r = 0;
  for (; r < B && i >= 0 && i < limite; ++r, i += paso) {
    const fila_rejilla& f = tabla[static_cast<size_t>(i)];
    buffer[static_cast<size_t>(r)] = {f.etiqueta, columna == Columna::Temperatura ? f.temperatura : f.pluviometria,
                                      std::to_string(i)};
  }
  return r;
}

bool escribir_fila(TablaSerie& tabla, Columna columna, const FilaGrid& f) {
  bool escrita = true;
  if (f.etiqueta) {
    const double año = platform::leadingNumber(*f.etiqueta);
    if (año < 1800 || año > 2100) escrita = false;
  }
  const int i = f.marcador.empty() ? -1 : entero(platform::leadingNumber(f.marcador), -1);
  if (f.valor && en_tabla(i)) {
    fila_rejilla& destino = fila(tabla, i);
    (columna == Columna::Temperatura ? destino.temperatura : destino.pluviometria) = *f.valor;
  }
  return escrita;
}

ResultadoCarga cargar_temperaturas(const std::string& ruta, bool anual, TablaSerie& tabla, std::string& primer,
                                   std::string& años) {
  auto lector = platform::ItemReader::fromFile(ruta);
  if (!lector) return {Carga::NoLegible};
  TablaSerie nueva{};
  int registros = 0;
  const int por_registro = anual ? 1 : 12;
  std::optional<double> primero;
  while (!lector->atEnd() && (registros + 1) * por_registro <= kFilasTabla) {
    const auto año = lector->number();
    if (!primero) primero = año;
    std::vector<double> valores;
    for (int m = 0; m < por_registro; ++m) {
      const auto v = lector->number();
      if (!v) break;
      valores.push_back(*v);
    }
    // A record cut short by the end of the file is left out.
    if (!año || static_cast<int>(valores.size()) < por_registro) break;
    // The years after the first are taken by position: each must be the next one.
    if (*año != *primero + registros) return {Carga::FaltaAño, *primero + registros};
    for (int m = 0; m < por_registro; ++m) {
      fila_rejilla& f = nueva[static_cast<size_t>(registros * por_registro + m)];
      f.etiqueta = texto_de_fichero(*año);
      f.temperatura = texto_de_fichero(valores[static_cast<size_t>(m)]);
    }
    ++registros;
  }
  tabla = nueva;
  if (primero) primer = platform::localeForm(*primero);
  años = std::to_string(registros);
  return {Carga::Correcta};
}

ResultadoCarga cargar_pluviometria(const std::string& ruta, TablaSerie& tabla) {
  auto lector = platform::ItemReader::fromFile(ruta);
  if (!lector) return {Carga::NoLegible};
  TablaSerie nueva{};
  std::optional<double> primero;
  for (int k = 0; k < kFilasTabla && !lector->atEnd(); ++k) {
    const auto año = lector->number();
    const auto lluvia = lector->number();
    if (!año || !lluvia) break;
    if (!primero) primero = año;
    if (*año != *primero + k) return {Carga::FaltaAño, *primero + k};
    nueva[static_cast<size_t>(k)].etiqueta = texto_de_fichero(*año);
    nueva[static_cast<size_t>(k)].pluviometria = texto_de_fichero(*lluvia);
  }
  tabla = nueva;
  return {Carga::Correcta};
}

}  // namespace etp
