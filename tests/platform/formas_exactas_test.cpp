// numtext writes its forms from an exact integer rounding of the binary value; these tables
// compare them with the forms taken from std::to_chars (formas_referencia.h) over values
// drawn to reach every branch: any bit pattern, short decimals and their running sums,
// exact halves, the neighbours of powers of ten, and masks of every shape.

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <random>
#include <sstream>

#include "platform/numtext.h"
#include "platform/testing/diferencias.h"
#include "formas_referencia.h"

namespace platform {
namespace {

// Each value source in the double test, and the running-sum loop, draws this many values; the
// single-precision test compares three floats per iteration.
constexpr int kValores = 60000;

// The masks the reports use, and odd ones.
const char* const kMascaras[] = {"#.##",     "####00.0000", "####00.000000", "00",      "00.0",
                                 "000.00",   "####.##",     "#####.##",      "0.00",    "####00.00",
                                 "#000.00",  "#0.000",      "##0.000",       "######00.00",
                                 "######0000.00", "0",      "#",             "#.",      ".##",
                                 "0.###",    "#0#.0#0#",    "000000000000000000.0000000000"};

// The integer part has up to seven characters, each '0' or '#' with even odds, and half the masks
// add a point and up to seven decimal characters, so "" and "." can occur.
std::string mascara_al_azar(std::mt19937_64& rng) {
  std::uniform_int_distribution<int> largo(0, 7), lugar(0, 1);
  std::string m;
  for (int n = largo(rng); n > 0; --n) m += lugar(rng) ? '0' : '#';
  if (lugar(rng)) {
    m += '.';
    for (int n = largo(rng); n > 0; --n) m += lugar(rng) ? '0' : '#';
  }
  return m;
}

// Reinterpreting 64 random bits yields NaNs, infinities, subnormals and negative zero among the
// values.
double bits_al_azar(std::mt19937_64& rng) {
  const uint64_t b = rng();
  double v;
  std::memcpy(&v, &b, sizeof v);
  return v;
}

double decimal_corto(std::mt19937_64& rng) {
  std::uniform_int_distribution<int> cifras(1, 17), decimales(0, 9), signo(0, 3);
  const int d = cifras(rng);
  // The top 53 bits of a random word form a fraction in [0, 1), which is scaled by 10^d and
  // floored into an integer of at most d digits, e.g. d = 3 and 0.4567 give 456.
  const double entero = std::floor(std::ldexp(static_cast<double>(rng() >> 11), -53) * std::pow(10.0, d));
  // Dividing by 10^k, with k from 0 to 9, makes 456 with k = 2 into 4.56; one draw in four is
  // negated.
  const double v = entero / std::pow(10.0, decimales(rng));
  return signo(rng) == 0 ? -v : v;
}

// Exact binary halves at the 15th and 16th significant digits, and values a few units in
// the last place away from them.
double mitad_exacta(std::mt19937_64& rng) {
  std::uniform_int_distribution<int64_t> entero(100000000000000, 999999999999999);
  std::uniform_int_distribution<int> paso(-2, 2), escala(-3, 0);
  // A 15-digit integer plus 0.5 needs at most 51 bits, and scaling by 2^0, 2^-4, 2^-8 or 2^-12
  // keeps the half exact.
  double v = (static_cast<double>(entero(rng)) + 0.5) * std::ldexp(1.0, escala(rng) * 4);
  // n steps back toward zero while moving one unit in the last place per step, upward for a
  // positive start and toward zero for a negative one; a step of 0 leaves the half itself.
  for (int n = paso(rng); n != 0; n += n > 0 ? -1 : 1) v = std::nextafter(v, n > 0 ? 1e300 : 0);
  return v;
}

double junto_a_potencia(std::mt19937_64& rng) {
  std::uniform_int_distribution<int> exponente(-12, 20), paso(-3, 3);
  // Starts from pow's result for 10^k, k from -12 to 20, then moves up to three units in the last
  // place either way.
  double v = std::pow(10.0, exponente(rng));
  for (int n = paso(rng); n != 0; n += n > 0 ? -1 : 1) v = std::nextafter(v, n > 0 ? 1e300 : 0);
  return v;
}

double magnitud_al_azar(std::mt19937_64& rng) {
  std::uniform_real_distribution<double> u(-11, 18);
  // Magnitudes are spread evenly in log scale from 10^-11 to 10^18; the lowest bit of a separate
  // draw picks the sign.
  return (rng() & 1 ? -1 : 1) * std::pow(10.0, u(rng));
}

using ::prueba::Diferencias;

std::string nombre(double v) {
  std::ostringstream s;
  // Seventeen significant digits tell any two doubles apart, so a reported difference names the
  // exact value.
  s.precision(17);
  s << v;
  return s.str();
}

void comparar_doble(double v, std::mt19937_64& rng, Diferencias& d) {
  const std::string n = nombre(v);
  for (char sep : {'.', ','}) {
    d.comparar(localeForm(v, sep), referencia::localeForm(v, sep), "localeForm " + n);
    d.comparar(numberForm(v, sep), referencia::numberForm(v, sep), "numberForm " + n);
  }
  d.comparar(pointForm(v), referencia::pointForm(v), "pointForm " + n);
  // The mask draws use the same generator as the values, so each comparison also shifts the values
  // that follow.
  std::uniform_int_distribution<size_t> cual(0, std::size(kMascaras) - 1);
  for (const std::string& m : {std::string(kMascaras[cual(rng)]), mascara_al_azar(rng)})
    d.comparar(maskForm(v, m, ','), referencia::maskForm(v, m, ','), "maskForm " + n + " " + m);
}

void comparar_simple(float f, Diferencias& d) {
  const std::string n = nombre(f);
  d.comparar(localeFormSingle(f, ','), referencia::localeFormSingle(f, ','), "localeFormSingle " + n);
  d.comparar(numberFormSingle(f, '.'), referencia::numberFormSingle(f, '.'), "numberFormSingle " + n);
  d.comparar(pointFormSingle(f), referencia::pointFormSingle(f), "pointFormSingle " + n);
}

TEST(FormasExactas, EveryFormMatchesTheLibraryDigits) {
  // A fixed seed makes every run draw the same values, so a reported failure can be reproduced.
  std::mt19937_64 rng(20240614);
  const std::pair<const char*, std::function<double()>> fuentes[] = {
      {"bits", [&] { return bits_al_azar(rng); }},
      {"decimales", [&] { return decimal_corto(rng); }},
      {"mitades", [&] { return mitad_exacta(rng); }},
      {"potencias", [&] { return junto_a_potencia(rng); }},
      {"magnitudes", [&] { return magnitud_al_azar(rng); }},
  };
  for (const auto& [fuente, valor] : fuentes) {
    // A separate tally per source lets a failure name its source along with the first differences
    // recorded.
    Diferencias d;
    for (int i = 0; i < kValores; ++i) comparar_doble(valor(), rng, d);
    EXPECT_EQ(d.total, 0) << fuente << "\n" << d.primeras.str();
  }
  // Running sums of short decimals, as the double-mass report prints them.
  Diferencias sumas;
  double suma = 0;
  std::uniform_int_distribution<int> decimas(0, 30000);
  // Sums of tenths carry binary rounding error as they grow, so later sums sit near short decimals
  // but seldom exactly on them.
  for (int i = 0; i < kValores; ++i) comparar_doble(suma += decimas(rng) / 10.0, rng, sumas);
  EXPECT_EQ(sumas.total, 0) << sumas.primeras.str();
}

TEST(FormasExactas, SinglePrecisionFormsMatchTheLibraryDigits) {
  std::mt19937_64 rng(7);
  Diferencias d;
  for (int i = 0; i < kValores; ++i) {
    // Random 32-bit patterns reach float NaNs, infinities and subnormals; the two casts below
    // round double draws to the nearest float.
    const uint32_t b = static_cast<uint32_t>(rng());
    float f;
    std::memcpy(&f, &b, sizeof f);
    comparar_simple(f, d);
    comparar_simple(static_cast<float>(decimal_corto(rng)), d);
    comparar_simple(static_cast<float>(magnitud_al_azar(rng)), d);
  }
  EXPECT_EQ(d.total, 0) << d.primeras.str();
}

}  // namespace
}  // namespace platform
