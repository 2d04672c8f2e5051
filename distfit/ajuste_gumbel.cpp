// Gumbel fit by the method of moments, with the probabilities of the return periods.
#include <algorithm>
#include <cmath>
#include <functional>

#include "distfit/ajuste_comun.h"
#include "distfit/mirtale_textos.h"
#include "platform/messages.h"
#include "platform/numtext.h"

namespace mirtale {

namespace {
// Number of points on the fitted curve. The table file must hold twice this many numbers.
constexpr int kPuntosCurva = 14;
}

// Each check below returns false before any report is written, in this order: table file, report
// path, year selection, return periods, computable values, moments, finite results.
bool ajuste_gumbel(const EntradaAjuste& entrada, EstadoMirtale& estado) {
  // E(1..14), the curve's probabilities, then D(1..14), their reduced variates.
  const auto tabla = leer_tabla(textos::kFicheroGumbel, textos::kFicheroGumbel, 2 * kPuntosCurva);
  if (!tabla) return false;
  const auto ruta = ruta_salida(entrada, estado);
  if (!ruta) return false;
  const auto sel = seleccionar(entrada, estado.datos);
  if (!sel) return false;

  // Return periods: the text as typed, or 0 for an empty box.
  std::array<std::string, 7> T;
  std::array<double, 7> Pr{};
  for (size_t i = 0; i < 7; ++i) {
    // An empty box becomes "0" both for the arithmetic and for the printed report line.
    T[i] = entrada.periodo[i].empty() ? "0" : entrada.periodo[i];
    const auto t = platform::strictLocaleNumber(T[i]);
    if (!t) {
      platform::messages().message(textos::kPeriodoNoNumerico);
      return false;
    }
    // Non-exceedance probability Pr = 1 - 1/T: T = 10 gives 0.9, T = 100 gives 0.99, and a period
    // of 0 gives probability 0 rather than a division by zero.
    Pr[i] = *t != 0 ? 1 - 1 / *t : 0;
  }

  if (!valores_calculables(*sel, 2)) return false;
  const auto mom = momentos(sel->x);
  if (!mom) {
    platform::messages().message(textos::kValoresIguales);
    return false;
  }
  const int n = sel->n;
  std::vector<double> ordenados = sel->x;
  // Descending order, so the largest value sits at k = 1, beside the frequency closest to 1.
  std::sort(ordenados.begin(), ordenados.end(), std::greater<>());
  // Method of moments: with mean 600 and deviation 100, u = 600 - 45.0047 = 554.9953 and a =
  // 77.9696.
  const double u = mom->media - 0.450047 * mom->desviacion;
  const double a = 0.779696 * mom->desviacion;
  std::vector<double> frecuencia(static_cast<size_t>(n));
  // Plotting position 1 - (2k-1)/(2n): for n = 30, k = 1 gives 1 - 1/60 = 0.9833 and k = 30 gives
  // 0.0167.
  for (int k = 1; k <= n; ++k) frecuencia[static_cast<size_t>(k - 1)] = 1 - (2.0 * k - 1) / (2.0 * n);
  std::array<double, kPuntosCurva> E{}, F{};
  for (size_t j = 0; j < kPuntosCurva; ++j) {
    E[j] = (*tabla)[j];
    // Each curve value is u + a times the reduced variate read from the table's second half.
    F[j] = u + a * (*tabla)[kPuntosCurva + j];
  }

  std::vector<double> resultados = {mom->media, mom->desviacion, mom->media / mom->desviacion, u, a};
  resultados.insert(resultados.end(), Pr.begin(), Pr.end());
  resultados.insert(resultados.end(), F.begin(), F.end());
  // Covers the mean/deviation ratio, u, a, every Pr and every curve value, so nothing non-finite
  // reaches the report or the arrays.
  if (!resultados_finitos(resultados)) return false;

  platform::PrintWriter w;
  lineas_vacias(w, 4);
  w.text("        ****   AJUSTE GUMBEL   ****             ").endLine();
  lineas_vacias(w, 3);
  linea_estacion(w, entrada.Text1);
  w.text(" Numero de años: ").text(std::to_string(n)).endLine();
  w.text(" Primer año: ").text(sel->año_inicial).endLine();
  lineas_vacias(w, 4);
  w.text("          DATOS OBSERVADOS Y PROBABILIDADES  ").endLine();
  w.text("   DATOS         DATOS ORDENADOS     FRECUENCIA TEORICA").endLine();
  w.text(" " + std::string(58, '-') + " ").endLine();
  for (size_t k = 0; k < static_cast<size_t>(n); ++k) {
    w.spaces(2).text(con_punto(sel->x[k], "######0000.00"));
    w.spaces(11).text(con_punto(ordenados[k], "#000.00"));
    w.spaces(11).text(con_punto(frecuencia[k], "#0.000")).endLine();
  }
  separador(w);
  bloque_estadisticas(w, *mom, false);
  lineas_vacias(w, 4);
  w.text("      PERIODOS DE RETORNO Y PROBABILIDADES   ").endLine();
  lineas_vacias(w, 2);
  for (size_t i = 0; i < 7; ++i)
    w.text("Periodo retorno  ").text(T[i]).text("   Probabilidad ").text(platform::localeForm(Pr[i])).endLine();
  lineas_vacias(w, 2);
  w.text("       VALORES DE LA FUNCION DE GUMBEL     ").endLine();
  w.text(" " + std::string(40, '-') + "  ").endLine();
  w.text("   Probabilidad         Pluviometria       ").endLine();
  lineas_vacias(w, 2);
  for (size_t j = 0; j < kPuntosCurva; ++j)
    w.spaces(4).text(con_separador(E[j], "##0.000")).spaces(18).text(con_separador(F[j], "######00.00")).endLine();
  lineas_vacias(w, 2);
  if (!guardar_informe(w, *ruta)) return false;

  // The state arrays are indexed from 1; their entry 0 is left as it was.
  for (int k = 1; k <= n; ++k) {
    const size_t i = static_cast<size_t>(k);
    estado.datos_ajuste[i] = sel->x[i - 1];
    estado.datos_ordenados[i] = ordenados[i - 1];
    estado.frecuencia_teorica[i] = frecuencia[i - 1];
  }
  for (size_t j = 1; j <= kPuntosCurva; ++j) {
    estado.probabilidad_tabla[j] = E[j - 1];
    estado.valor_tabla[j] = F[j - 1];
  }
  return true;
}

}  // namespace mirtale
