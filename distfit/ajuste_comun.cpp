/*
 * Provides the steps and report pieces that a fit runs in turn. leer_tabla loads a fixed count of
 * numbers from a table file in the program folder, ruta_salida checks the report path, and
 * seleccionar picks the n values to fit from the data table. valores_calculables and
 * resultados_finitos stop a fit whose sums or results overflow, and momentos gives the mean and
 * deviation. Each check shows its own message through platform::messages() and returns nullopt or
 * false, so a caller only has to stop. The other functions write fixed lines into a PrintWriter
 * that guardar_informe later saves.
 */
#include "distfit/ajuste_comun.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "distfit/mirtale_textos.h"
#include "platform/item_reader.h"
#include "platform/messages.h"
#include "platform/numtext.h"
#include "platform/program_folder.h"
#include "platform/textfile.h"
#include "common/textos_serie.h"
#include "common/common.h"
#include "common/salidas.h"

namespace mirtale {

namespace fs = std::filesystem;

std::optional<std::vector<double>> leer_tabla(const std::string& fichero,
                                              const std::string& nombre_mensaje, size_t count) {
  const std::string ruta = platform::programFile(fichero);
  // A path that is not a regular file, or that gives no reader, gets the missing-file message
  // named by nombre_mensaje.
  auto lector = platform::isRegularFile(ruta) ? platform::ItemReader::fromFile(ruta) : std::nullopt;
  if (!lector) {
    platform::messages().message(textos::falta_fichero(nombre_mensaje));
    return std::nullopt;
  }
  std::vector<double> valores;
  valores.reserve(count);
  // Reads exactly count numbers and ignores any that follow. Running out first is reported under
  // the file name fichero, not nombre_mensaje.
  while (valores.size() < count) {
    const auto v = lector->number();
    if (!v) {
      platform::messages().message(textos::fichero_incompleto(fichero));
      return std::nullopt;
    }
    valores.push_back(*v);
  }
  return valores;
}

std::optional<std::string> ruta_salida(const EntradaAjuste& entrada, const EstadoMirtale& estado) {
  const std::string& salida = entrada.salida;
  // A trailing slash names a folder, so it is refused before the filesystem is asked.
  if (salida.empty() || salida.back() == '/') {
    platform::messages().message(textos::kPathSalida);
    return std::nullopt;
  }
  fs::path ruta(salida);
  if (ruta.is_relative()) ruta = fs::path(platform::programFolder()) / ruta;
  std::error_code ec;
  // Errors go into ec instead of throwing, so an unreadable path counts as no folder. For example,
  // a relative "informe.txt" becomes the program folder plus "informe.txt", and that folder must
  // exist.
  const bool es_carpeta = fs::is_directory(ruta, ec);
  const bool carpeta_existe = fs::is_directory(ruta.parent_path(), ec);
  if (es_carpeta || !carpeta_existe) {
    platform::messages().message(textos::kPathSalida);
    return std::nullopt;
  }
  if (!comprobar_salida(ruta.string(), ficheros_de_datos(estado, entrada.proyecto)))
    return std::nullopt;
  return ruta.string();
}

std::optional<Seleccion> seleccionar(const EntradaAjuste& entrada, const TablaDatos& datos) {
  auto& msg = platform::messages();
  const auto añoss = platform::strictLocaleNumber(entrada.añoss);
  // A count outside 16 bits gives no value and is reported as not a number.
  const auto n = añoss ? platform::roundToInt16(*añoss) : std::nullopt;
  if (!n) {
    msg.message(textos::kAñossIncorrecto);
    return std::nullopt;
  }
  if (*n < 2) {
    msg.message(textos::kPocosAños);
    return std::nullopt;
  }
  if (*n > kMaxAjuste) {
    msg.message(textos::kDemasiadosAños);
    return std::nullopt;
  }
  const auto primer = platform::strictLocaleNumber(entrada.primer);
  if (!primer) {
    msg.message(cajas_serie::kPrimerNoNumerico);
    return std::nullopt;
  }
  const auto primers = platform::strictLocaleNumber(entrada.primers);
  // r is the 1-based place of primers in the series that starts at primer. For example, primer
  // 1950 and primers 1960 give r = 11, so the fit starts at datos[10].
  const auto r = primers ? platform::roundToInt16(*primers - *primer + 1) : std::nullopt;
  // Rows r - 1 to r - 2 + n, within the table and within the loaded series when its length
  // is known.
  bool dentro = r && *r >= 1 && *r - 2 + *n < kFilasDatos;
  // When the series length is not a number, only the table bound applies. For example, r = 11 and
  // n = 20 need a series length of at least 30.
  if (dentro) {
    if (const auto años = platform::strictLocaleNumber(entrada.años)) dentro = *r - 1 + *n <= *años;
  }
  if (!dentro) {
    msg.message(textos::kRangoIncorrecto);
    return std::nullopt;
  }
  Seleccion s;
  s.n = *n;
  // The first year text comes from the table row, while each value's year below is computed from
  // primer.
  s.año_inicial = datos[static_cast<size_t>(*r - 1)].año;
  for (int k = 1; k <= *n; ++k) {
    const fila_datos& fila = datos[static_cast<size_t>(*r - 2 + k)];
    const auto v = platform::strictLocaleNumber(fila.valor);
    if (!v) {
      // Named by its place in the series: a row past the series has no year of its own.
      msg.message(textos::valor_no_numerico(platform::localeForm(*primer + (*r - 2 + k))));
      return std::nullopt;
    }
    s.x.push_back(*v);
    s.años.push_back(*primer + (*r - 2 + k));
  }
  return s;
}

bool valores_calculables(const Seleccion& sel, int potencias) {
  // Keeps one running sum per power. For example, potencias 3 keeps the sums of |x|, |x|² and
  // |x|³.
  std::vector<double> sumas(static_cast<size_t>(potencias), 0.0);
  for (size_t k = 0; k < sel.x.size(); ++k) {
    double potencia = 1;
    for (double& suma : sumas) {
      potencia *= std::fabs(sel.x[k]);
      suma += potencia;
      // Checking after each addition makes the reported year that of the value whose term first
      // makes a sum not finite.
      if (!std::isfinite(suma)) {
        platform::messages().message(textos::valor_excesivo(platform::localeForm(sel.años[k])));
        return false;
      }
    }
  }
  return true;
}

bool resultados_finitos(const std::vector<double>& resultados) {
  if (std::all_of(resultados.begin(), resultados.end(), [](double v) { return std::isfinite(v); })) return true;
  platform::messages().message(textos::kResultadoExcesivo);
  return false;
}

std::optional<Momentos> momentos(const std::vector<double>& v) {
  // Equal values are refused here, because rounding in the one-pass variance below could leave a
  // tiny value that is not zero.
  if (v.empty() || std::all_of(v.begin(), v.end(), [&](double a) { return a == v.front(); }))
    return std::nullopt;
  const double n = static_cast<double>(v.size());
  double suma = 0, cuadrados = 0;
  for (double a : v) {
    suma += a;
    cuadrados += a * a;
  }
  Momentos m;
  m.media = suma / n;
  // The variance is taken as the mean of squares minus the squared mean. Rounding can make it zero
  // or negative, and such a result is refused before sqrt.
  const double varianza = cuadrados / n - m.media * m.media;
  if (!(varianza > 0)) return std::nullopt;
  m.desviacion = std::sqrt(varianza);
  return m;
}

void lineas_vacias(platform::PrintWriter& w, int count) {
  for (int i = 0; i < count; ++i) w.endLine();
}

void separador(platform::PrintWriter& w) {
  w.endLine();
  w.zone();
  w.endLine();
  w.endLine();
}

void linea_estacion(platform::PrintWriter& w, const std::string& Text1) {
  if (Text1.empty()) return;
  w.text("Estación:  ").text(Text1).endLine();
  w.endLine();
}

std::string con_punto(double v, const char* mascara) { return platform::maskForm(v, mascara, '.'); }

std::string con_separador(double v, const char* mascara) { return platform::maskForm(v, mascara); }

void bloque_estadisticas(platform::PrintWriter& w, const Momentos& m, bool blanco_antes_de_igual) {
  constexpr const char* kMascara = "####00.0000";
  w.text("  VALOR MEDIO =      ").text(con_separador(m.media, kMascara)).endLine();
  w.text("  DESVIACION TIPICA= ").text(con_separador(m.desviacion, kMascara)).endLine();
  // The flag only adds a blank before "="; the Goodrich report passes true.
  w.text(blanco_antes_de_igual ? "  COEFICIENTE DE VARIACION (VALOR MEDIO/DESVIACION TIPICA) = "
                               : "  COEFICIENTE DE VARIACION (VALOR MEDIO/DESVIACION TIPICA)= ")
      .text(con_separador(m.media / m.desviacion, kMascara))
      .endLine();
}

}  // namespace mirtale
