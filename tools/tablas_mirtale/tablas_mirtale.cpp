#include "tools/tablas_mirtale/tablas_mirtale.h"

#include <cmath>

#include "platform/numtext.h"
#include "platform/textfile.h"

namespace tablas_mirtale {
namespace {

// Ten decimals with a point, one number per line.
void linea(std::string& out, double v) {
  out += platform::maskForm(v, "0.0000000000", '.');
  out += "\r\n";
}

// The skewness block: entry c stands for the exponent c/100 - 0.05.
void bloque_asimetrias(std::string& out) {
  for (int c = 1; c <= 160; ++c) linea(out, asimetria_goodrich(c / 100.0 - 0.05));
}

// Γ(1.00) to Γ(1.99).
void bloque_gamma(std::string& out) {
  for (int k = 1; k <= 100; ++k) linea(out, std::tgamma(1.0 + (k - 1) / 100.0));
}

double asimetria_potencia(double t) {
  const double g1 = std::tgamma(1 + t), g2 = std::tgamma(1 + 2 * t), g3 = std::tgamma(1 + 3 * t);
  return (g3 - 3 * g1 * g2 + 2 * g1 * g1 * g1) / std::pow(g2 - g1 * g1, 1.5);
}

}  // namespace

const std::vector<double>& probabilidades_gumbel() {
  static const std::vector<double> p = {0.05, 0.1, 0.2, 0.3,  0.4,  0.5,  0.6,
                                        0.7,  0.8, 0.9, 0.96, 0.98, 0.99, 0.995};
  return p;
}

double cola_normal(double z) { return 0.5 * std::erfc(z / std::sqrt(2.0)); }

double normal(double z) { return 1.0 - cola_normal(z); }

double normal_inversa(double p) {
  if (p == 0.5) return 0;
  if (p < 0.5) return -normal_inversa(1 - p);
  // Bisection on the upper tail, which keeps its precision far out.
  const double cola = 1 - p;
  double lo = 0, hi = 40;
  for (int i = 0; i < 200; ++i) {
    const double mid = (lo + hi) / 2;
    (cola_normal(mid) > cola ? lo : hi) = mid;
  }
  return (lo + hi) / 2;
}

double asimetria_goodrich(double t) {
  // -12·√6·ζ(3)/π³
  constexpr double kLimite = -1.1395470994046486;
  if (t == 0) return kLimite;
  return t > 0 ? asimetria_potencia(t) : -asimetria_potencia(t);
}

std::string fichero_gumbel() {
  std::string out;
  for (double p : probabilidades_gumbel()) linea(out, p);
  for (double p : probabilidades_gumbel()) linea(out, -std::log(-std::log(p)));
  return out;
}

std::string fichero_lognormal() {
  std::string out;
  for (int m = 1; m <= 420; ++m) linea(out, cola_normal((m - 1) / 100.0));
  // The quantile of probability 1 is not finite: the last entry holds that of 0.999.
  for (int i = 1; i <= 19; ++i) linea(out, normal_inversa(i / 20.0));
  linea(out, normal_inversa(0.999));
  // The Goodrich tables close the file.
  bloque_asimetrias(out);
  bloque_gamma(out);
  return out;
}

std::string fichero_goodrich() {
  std::string out;
  bloque_asimetrias(out);
  bloque_gamma(out);
  return out;
}

bool escribir_tablas(const std::string& folder) {
  return platform::writeFileBytes(folder + "Gum.txt", fichero_gumbel()) &&
         platform::writeFileBytes(folder + "log.txt", fichero_lognormal()) &&
         platform::writeFileBytes(folder + "good.txt", fichero_goodrich());
}

}  // namespace tablas_mirtale
