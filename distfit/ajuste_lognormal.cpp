// Log-normal fit: the logarithms of the values taken as normally distributed.
#include <algorithm>
#include <cmath>

#include "distfit/ajuste_comun.h"
#include "distfit/mirtale_textos.h"
#include "platform/messages.h"
#include "platform/numtext.h"

namespace mirtale {

namespace {
constexpr size_t kColas = 420;      // Q(1..420): upper tails at 0.00 .. 4.19
constexpr size_t kCuantiles = 20;   // N(1..20): quantiles at i/20
// The table file must yield this many numbers or the fit is refused.
constexpr size_t kNumerosTabla = 700;
constexpr int kPuntosCurva = 20;
}  // namespace

bool ajuste_lognormal(const EntradaAjuste& entrada, EstadoMirtale& estado) {
  const auto tabla = leer_tabla(textos::kFicheroLognormal, textos::kFicheroLognormal, kNumerosTabla);
  if (!tabla) return false;
  // Both lookups take 1-based indices into the one table. Q(m) is entry m-1, and N(i) is entry
  // 420+i-1, just past the tails.
  const auto Q = [&](size_t m) { return (*tabla)[m - 1]; };
  const auto N = [&](size_t i) { return (*tabla)[kColas + i - 1]; };
  const auto ruta = ruta_salida(entrada, estado);
  if (!ruta) return false;
  const auto sel = seleccionar(entrada, estado.datos);
  if (!sel) return false;
  // The logarithm needs positive values. Because !(v > 0) is also true for NaN, a non-numeric
  // value is refused here as well.
  if (std::any_of(sel->x.begin(), sel->x.end(), [](double v) { return !(v > 0); })) {
    platform::messages().message(textos::kValoresNoPositivos);
    return false;
  }
  if (!valores_calculables(*sel, 2)) return false;
  const int n = sel->n;
  const size_t nn = static_cast<size_t>(n);
  std::vector<double> y = sel->x;
  // Ascending order, so the i-th sorted value pairs with the i-th plotting position.
  std::sort(y.begin(), y.end());
  std::vector<double> L(nn);
  for (size_t i = 0; i < nn; ++i) L[i] = std::log(y[i]);
  const auto momL = momentos(L);
  const auto momY = momentos(y);
  if (!momL || !momY) {
    platform::messages().message(textos::kValoresIguales);
    return false;
  }
  std::vector<double> z(nn), PE(nn), PO(nn);
  for (size_t i = 0; i < nn; ++i) {
    z[i] = (L[i] - momL->media) / momL->desviacion;
    // Plotting position (2i-1)/(2n): for n = 30 the smallest value gets 1/60 = 0.0167.
    PO[i] = (2.0 * static_cast<double>(i + 1) - 1) / (2.0 * n);
    // |z| to two decimals looked up in the table; beyond 4.19 the last entry serves, the
    // tail there being below the report's last decimal.
    const auto k = platform::roundToInt16(std::min(100 * std::fabs(z[i]), 1000.0));
    // For example, z = -1.234 gives 123.4, which rounds to 123 and so m = 124, the tail at 1.23.
    // Because z < 0, PE is that tail itself.
    const size_t m = std::min(static_cast<size_t>(*k) + 1, kColas);
    PE[i] = z[i] < 0 ? Q(m) : 1 - Q(m);
  }
  std::array<double, kPuntosCurva> W{};
  for (size_t i = 1; i <= kPuntosCurva; ++i)
    W[i - 1] = std::exp(momL->media + momL->desviacion * N(i));

  // The statistics reported are those of the raw values, not the logarithms.
  std::vector<double> resultados = {momY->media, momY->desviacion, momY->media / momY->desviacion};
  resultados.insert(resultados.end(), PE.begin(), PE.end());
  resultados.insert(resultados.end(), W.begin(), W.end());
  if (!resultados_finitos(resultados)) return false;

  platform::PrintWriter w;
  lineas_vacias(w, 2);
  w.text("     ***   AJUSTE LOGNORMAL  ***   ").endLine();
  lineas_vacias(w, 2);
  linea_estacion(w, entrada.Text1);
  w.text("Año inicial: ").text(sel->año_inicial).endLine();
  w.text("Numero de años: ").text(std::to_string(n)).endLine();
  separador(w);
  w.text("          DATOS OBSERVADOS Y PROBABILIDADES  ").endLine();
  w.text("   PLUVIOMETRIA           PROB. ESTIMADA       PROB. ORDENADA").endLine();
  w.text(" " + std::string(58, '-') + " ").endLine();
  for (size_t i = 0; i < nn; ++i) {
    w.spaces(8).text(con_punto(y[i], "######00.00"));
    w.spaces(14).text(con_punto(PE[i], "##0.0000"));
    w.spaces(12).text(con_punto(PO[i], "##0.0000")).endLine();
  }
  separador(w);
  bloque_estadisticas(w, *momY, false);
  lineas_vacias(w, 4);
  w.text("           VALORES DE LA  CURVA            ").endLine();
  w.text(" " + std::string(40, '-') + "  ").endLine();
  w.text("   Probabilidad         Pluviometria       ").endLine();
  for (size_t i = 1; i <= kPuntosCurva; ++i)
    w.spaces(5)
        .text(con_separador(static_cast<double>(i) / 20, "##0.0000"))
        .spaces(14)
        .text(con_separador(W[i - 1], "######00.00"))
        .endLine();
  lineas_vacias(w, 2);
  if (!guardar_informe(w, *ruta)) return false;

  // Per year: probabilidad_tabla gets the sorted value, datos_ordenados its logarithm,
  // frecuencia_teorica PE and valor_tabla PO.
  for (size_t i = 1; i <= nn; ++i) {
    estado.datos_ajuste[i] = sel->x[i - 1];
    estado.probabilidad_tabla[i] = y[i - 1];
    estado.datos_ordenados[i] = L[i - 1];
    estado.variable_tipificada[i] = z[i - 1];
    estado.frecuencia_teorica[i] = PE[i - 1];
    estado.valor_tabla[i] = PO[i - 1];
  }
  // This loop overwrites entries 1..20 of datos_ordenados and frecuencia_teorica with the curve.
  // Those two arrays therefore hold per-year data only beyond entry 20.
  for (size_t i = 1; i <= kPuntosCurva; ++i) {
    estado.datos_ordenados[i] = static_cast<double>(i) / 20;
    estado.frecuencia_teorica[i] = W[i - 1];
  }
  return true;
}

}  // namespace mirtale
