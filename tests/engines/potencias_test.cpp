// The Turc, Coutagne and Thornthwaite formulas take their squares and cubes by
// multiplication. The results may differ from std::pow's in the last binary place; what
// matters is what the files show. Over 10^5 random years per engine, within the ranges the
// formulas accept, each figure as its report and exchange files print it must come out the
// same from both ways of computing.

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

#include "engines/datos_etp.h"
#include "engines/thornthwaite.h"
#include "engines/turc_coutagne.h"
#include "platform/numtext.h"
#include "platform/testing/diferencias.h"

namespace {

constexpr int kAños = 100000;

// The formulas as first written, with std::pow.
Etr turc_pow(double t, double p) {
  Etr r;
  const double l = 300 + 25 * t + 0.05 * std::pow(t, 3);
  if (l == 0) return {0, false, false};
  r.etr = p / std::sqrt(0.9 + std::pow(p, 2) / std::pow(l, 2));
  if (r.etr > p) r.etr = p, r.aviso = true;
  r.valido = std::isfinite(r.etr);
  return r;
}

Etr coutagne_pow(double t, double p) {
  Etr r;
  const double divisor = 0.8 + 0.14 * t;
  if (divisor == 0) return {0, false, false};
  const double lambda = 1 / divisor;
  const double pm = p / 1000;
  r.etr = 1000 * (pm - lambda * std::pow(pm, 2));
  if (pm < 1 / (8 * lambda) || pm > 1 / (2 * lambda)) r.etr = p, r.aviso = true;
  r.valido = std::isfinite(r.etr);
  return r;
}

struct AñoPow {
  AñoThornthwaite r;
  TablaMeses etp{};
};

AñoPow thornthwaite_pow(const TablaMeses& t, const TablaMeses& factor) {
  const auto decima = [](double v) { return std::floor(10 * v + 0.5) / 10; };
  AñoPow y;
  AñoThornthwaite& r = y.r;
  double I = 0;
  for (int m = 1; m <= 12; ++m) {
    if (!(t[m] >= 0)) return r.estado = AñoThornthwaite::Estado::Error, y;
    I += std::pow(t[m] / 5, 1.514);
  }
  r.indice = I;
  if (I > 160 || I < 0) return r.estado = AñoThornthwaite::Estado::FueraDeRango, y;
  const double a = 6.75E-07 * std::pow(I, 3) - 7.71E-05 * std::pow(I, 2) + 0.01792 * I + 0.49239;
  r.exponente = a;
  if (a > 4.25 || a < 0) return r.estado = AñoThornthwaite::Estado::FueraDeRango, y;
  if (!(I > 0)) return r.estado = AñoThornthwaite::Estado::Error, y;
  double anual = 0;
  for (int m = 1; m <= 12; ++m) {
    const double e = 16 * std::pow(10 * t[m] / I, a) * factor[m];
    if (!std::isfinite(e)) return r.estado = AñoThornthwaite::Estado::Error, y;
    anual = decima(anual + e);
    y.etp[m] = decima(e);
  }
  r.anual = anual;
  return y;
}

// A value as typed in a series file: whole tenths, or hundredths, or any double.
double como_dato(double v, std::mt19937_64& rng) {
  switch (rng() % 3) {
    case 0: return std::round(v * 10) / 10;
    case 1: return std::round(v * 100) / 100;
    default: return v;
  }
}

using prueba::Diferencias;

// Annual mean temperatures of -5 to 35 °C, rainfalls of 0 to 3000 mm; the year's line prints
// ETR and the rainfall left under "#.##".
TEST(Potencias, TurcYCoutagneImprimenLoMismo) {
  std::mt19937_64 rng(104);
  std::uniform_real_distribution<double> temperatura(-5, 35), lluvia(0, 3000);
  struct Formula {
    const char* nombre;
    Etr (*nueva)(double, double);
    Etr (*antes)(double, double);
  };
  for (const Formula& f : {Formula{"Turc", etr_turc, turc_pow}, Formula{"Coutagne", etr_coutagne, coutagne_pow}}) {
    const auto& [nombre, nueva, antes] = f;
    Diferencias d;
    for (int i = 0; i < kAños; ++i) {
      const double t = como_dato(temperatura(rng), rng), p = como_dato(lluvia(rng), rng);
      const Etr a = nueva(t, p), b = antes(t, p);
      const std::string que = std::string(nombre) + " T=" + platform::localeForm(t, '.') + " P=" + platform::localeForm(p, '.');
      d.comparar(std::to_string(a.aviso) + std::to_string(a.valido), std::to_string(b.aviso) + std::to_string(b.valido), que);
      d.comparar(platform::maskForm(a.etr, "#.##", '.'), platform::maskForm(b.etr, "#.##", '.'), que);
      d.comparar(platform::maskForm(p - a.etr, "#.##", '.'), platform::maskForm(p - b.etr, "#.##", '.'), que);
    }
    EXPECT_EQ(d.total, 0) << nombre << "\n" << d.primeras.str();
  }
}

// Monthly means of 0 to 40 °C around an annual mean, day-length factors of 0.7 to 1.4; the
// report prints I and a under their masks and the months and the year in number form, the
// ETP series file and "PROTOC.BAL" the months in point form, "BALAN.OUT" their sum.
TEST(Potencias, ThornthwaiteImprimeLoMismo) {
  std::mt19937_64 rng(102);
  std::uniform_real_distribution<double> media(0, 25), amplitud(0, 12), ruido(-3, 3), factor(0.7, 1.4);
  Diferencias d;
  int calculados = 0;
  for (int i = 0; i < kAños; ++i) {
    TablaMeses t{}, f{}, indices{}, etp{};
    const double m0 = media(rng), a0 = amplitud(rng);
    for (int m = 1; m <= 12; ++m) {
      t[m] = como_dato(std::min(40.0, std::max(0.0, m0 + a0 * std::cos((m - 10) * M_PI / 6) + ruido(rng))), rng);
      f[m] = como_dato(factor(rng), rng);
    }
    const AñoThornthwaite r = thornthwaite_año(t, f, indices, etp);
    const AñoPow antes = thornthwaite_pow(t, f);
    std::string que = "T=";
    for (int m = 1; m <= 12; ++m) que += platform::localeForm(t[m], '.') + " ";
    d.comparar(std::to_string(static_cast<int>(r.estado)), std::to_string(static_cast<int>(antes.r.estado)), que);
    if (r.estado != AñoThornthwaite::Estado::Correcto || antes.r.estado != r.estado) continue;
    ++calculados;
    d.comparar(platform::maskForm(r.indice, "####00.0000", '.'), platform::maskForm(antes.r.indice, "####00.0000", '.'), que);
    d.comparar(platform::maskForm(r.exponente, "####00.000000", '.'), platform::maskForm(antes.r.exponente, "####00.000000", '.'), que);
    d.comparar(platform::numberForm(r.anual, '.'), platform::numberForm(antes.r.anual, '.'), que);
    double suma = 0, suma_antes = 0;
    for (int m = 1; m <= 12; ++m) {
      d.comparar(platform::numberForm(etp[m], '.'), platform::numberForm(antes.etp[m], '.'), que);
      d.comparar(platform::pointForm(etp[m]), platform::pointForm(antes.etp[m]), que);
      suma += etp[m];
      suma_antes += antes.etp[m];
    }
    d.comparar(platform::pointForm(suma), platform::pointForm(suma_antes), que);
  }
  EXPECT_EQ(d.total, 0) << d.primeras.str();
  EXPECT_GT(calculados, kAños * 9 / 10);  // nearly every year within the method's range
}

}  // namespace
