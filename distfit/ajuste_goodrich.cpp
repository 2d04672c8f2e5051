// Goodrich fit: a three-parameter law whose exponent matches the sample skewness.
#include <algorithm>
#include <cmath>

#include "distfit/ajuste_comun.h"
#include "distfit/mirtale_textos.h"
#include "platform/messages.h"
#include "platform/numtext.h"

namespace mirtale {

namespace {
constexpr size_t kAsimetrias = 160;  // G(1..160) for the exponents -0.04 .. 1.55
constexpr size_t kGammas = 100;      // Γ(1.00) .. Γ(1.99)
// Entries up to this one stand for exponents at or below 0, which the law cannot take.
constexpr size_t kUltimaNoValida = 5;
constexpr int kPuntosCurva = 26;
}  // namespace

// Lowers x below 2 by steps of one, multiplying factor by each new x, because Γ(x+1) = xΓ(x). It
// then reads Γ of the lowered x from tabla, where index k holds Γ(0.99 + k/100). For example, x =
// 2.5 becomes 1.5 with factor 1.5, so k = 150 - 99 = 51 and the result is 1.5·Γ(1.50). An index
// outside 1..100 gives NaN. x and factor stay changed, so a caller resets them before each use.
double gamma_tabla(const std::array<double, 101>& tabla, double& x, double& factor, double& resultado) {
  while (x >= 2) {
    x = x - 1;
    factor = factor * x;
  }
  const int k = platform::roundToInt32(100 * x).value_or(0) - 99;
  resultado = (k >= 1 && k <= 100 ? tabla[static_cast<size_t>(k)] : NAN) * factor;
  return resultado;
}

// Gives the curve value for probability P. For t > 0 it rises with P, because -ln(1-P) grows from
// 0 as P nears 1.
double goodrich_inversa(double A, double P, double t, double M1, double GB) {
  return std::pow(-std::log(1 - P), t) / A + M1 - GB / A;
}

bool ajuste_goodrich(const EntradaAjuste& entrada, EstadoMirtale& estado) {
  const auto tabla = leer_tabla(textos::kFicheroGoodrich, textos::kNombreMensajeGoodrich,
                                kAsimetrias + kGammas);
  if (!tabla) return false;
  std::array<double, 101> gammas{};
  // The gamma values follow the 160 skewness values in the file. They are copied to indices 1..100
  // so that gamma_tabla can index them from 1.
  for (size_t k = 1; k <= kGammas; ++k) gammas[k] = (*tabla)[kAsimetrias + k - 1];
  const auto ruta = ruta_salida(entrada, estado);
  if (!ruta) return false;
  const auto sel = seleccionar(entrada, estado.datos);
  if (!sel) return false;

  // Powers up to 3 are checked because the skewness uses sums of cubes.
  if (!valores_calculables(*sel, 3)) return false;
  const int n = sel->n;
  const size_t nn = static_cast<size_t>(n);
  std::vector<double> y = sel->x;
  // The sort works on a copy, so sel->x stays in series order for the report's first column.
  std::sort(y.begin(), y.end());
  const auto mom = momentos(y);
  if (!mom) {
    platform::messages().message(textos::kValoresIguales);
    return false;
  }
  double s1 = 0, s2 = 0, s3 = 0;
  for (double v : y) {
    s1 += v;
    s2 += v * v;
    s3 += v * v * v;
  }
  const double M1 = s1 / n, M2 = s2 / n, M3 = s3 / n;
  // Gives the sample skewness from raw moments: M3 - 3·M1·M2 + 2·M1³ is the third central moment,
  // divided by the variance to the power 1.5, with divisor n throughout.
  const double g = (M3 - 3 * M1 * (M2 - M1 * M1) - M1 * M1 * M1) / std::pow(M2 - M1 * M1, 1.5);
  std::vector<double> frecuencia(nn);
  // Uses plotting positions (2k - 1)/(2n). For example, n = 10 gives 0.05, 0.15, …, 0.95.
  for (size_t k = 1; k <= nn; ++k) frecuencia[k - 1] = (2.0 * static_cast<double>(k) - 1) / (2.0 * n);

  // The first exponent whose skewness reaches the sample's; the last when none does.
  size_t c = kAsimetrias;
  for (size_t i = 1; i <= kAsimetrias; ++i) {
    if ((*tabla)[i - 1] >= g) {
      c = i;
      break;
    }
  }
  if (c <= kUltimaNoValida) {
    platform::messages().message(textos::kAsimetriaFueraDeTabla);
    return false;
  }
  // Table entry c stands for the exponent c/100 - 0.05. For example, c = 40 gives t = 0.35.
  const double t = static_cast<double>(c) / 100 - 0.05;
  double x = 2 * t + 1, factor = 1, GA = 0, GB = 0;
  // Gives GA = Γ(2t + 1) and GB = Γ(t + 1). x and factor are reset between the calls because
  // gamma_tabla changes them.
  gamma_tabla(gammas, x, factor, GA);
  x = t + 1;
  factor = 1;
  gamma_tabla(gammas, x, factor, GB);
  // A is the scale that makes the law's variance, (GA - GB²)/A², equal the sample variance M2 -
  // M1².
  const double A = std::sqrt((GA - GB * GB) / (M2 - M1 * M1));

  // 16 probabilities from 0.10 by 0.05, then 10 from 0.90 by 0.01, summed as they come.
  std::array<double, kPuntosCurva> P{}, W{};
  double p = 0.1;
  for (size_t i = 0; i < 16; ++i, p += 0.05) P[i] = p;
  p = 0.9;
  for (size_t i = 16; i < kPuntosCurva; ++i, p += 0.01) P[i] = p;
  for (size_t i = 0; i < kPuntosCurva; ++i) W[i] = goodrich_inversa(A, P[i], t, M1, GB);

  std::vector<double> resultados = {mom->media, mom->desviacion, mom->media / mom->desviacion};
  resultados.insert(resultados.end(), W.begin(), W.end());
  if (!resultados_finitos(resultados)) return false;

  platform::PrintWriter w;
  lineas_vacias(w, 4);
  w.text("        ****   AJUSTE GOODRICH   ****             ").endLine();
  lineas_vacias(w, 3);
  linea_estacion(w, entrada.Text1);
  w.text(" Numero de años: ").text(entrada.añoss).endLine();
  w.text(" Primer año: ").text(sel->año_inicial).endLine();
  lineas_vacias(w, 4);
  w.text("          DATOS OBSERVADOS Y PROBABILIDADES  ").endLine();
  w.text("   DATOS         DATOS ORDENADOS     FRECUENCIA TEORICA").endLine();
  w.text(" " + std::string(58, '-') + " ").endLine();
  for (size_t k = 0; k < nn; ++k) {
    w.spaces(10).text(con_punto(sel->x[k], "######00.00"));
    w.spaces(10).text(con_punto(y[k], "##0.0000"));
    w.spaces(10).text(con_punto(frecuencia[k], "##0.0000")).endLine();
  }
  separador(w);
  bloque_estadisticas(w, *mom, true);
  lineas_vacias(w, 4);
  w.text("       VALORES DE LA FUNCION DE GOODRICH     ").endLine();
  w.text("  " + std::string(40, '-') + "   ").endLine();
  w.text("   Probabilidad         Pluviometria       ").endLine();
  lineas_vacias(w, 2);
  for (size_t i = 0; i < kPuntosCurva; ++i)
    w.spaces(3)
        .text(con_separador(P[i], "##0.0000"))
        .spaces(i < 16 ? 17 : 18)
        .text(con_separador(W[i], "######00.00"))
        .endLine();
  lineas_vacias(w, 2);
  // The state is filled only after the report is saved, so a failed save leaves the previous fit's
  // arrays as they were.
  if (!guardar_informe(w, *ruta)) return false;

  // The state arrays are filled from index 1, so element k holds the k-th sorted value and its
  // frequency.
  for (size_t k = 1; k <= nn; ++k) {
    estado.datos_ordenados[k] = y[k - 1];
    estado.frecuencia_teorica[k] = frecuencia[k - 1];
  }
  for (size_t i = 1; i <= kPuntosCurva; ++i) {
    estado.probabilidad_tabla[i] = P[i - 1];
    estado.valor_tabla[i] = W[i - 1];
  }
  return true;
}

}  // namespace mirtale
