// The per-year computations over 10,000 synthetic years, each beside a plain loop of its
// own formula written here ("<name>/nucleo" and "<name>/bucle"; the summary at the end of
// the run gives their ratio). Both store what the engines keep of each year.

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "carpeta_bench.h"
#include "distfit/ajuste_comun.h"
#include "engines/balance.h"
#include "engines/blaney.h"
#include "engines/datos_etp.h"
#include "engines/thornthwaite.h"
#include "engines/turc_coutagne.h"

namespace {

using banco::lluvia;
using banco::temperatura;

// Each benchmark iteration covers this many years, and `por_año` reports the rate per year.
constexpr int kAños = 10000;

// The inputs shared by every benchmark here, with months at indexes 1 to 12.
struct Años {
  std::vector<TablaMeses> t, p;
  std::vector<double> t_anual, p_anual;
  TablaMeses factor{};  // day-length factors of a mid latitude
  // Years run from 0 to 9999; they are indexes, not calendar years.
  Años() : t(kAños), p(kAños), t_anual(kAños), p_anual(kAños) {
    for (int y = 0; y < kAños; ++y) {
      for (int m = 1; m <= 12; ++m) {
        t[y][m] = temperatura(y, m);
        p[y][m] = lluvia(y, m);
        // `t_anual` is the mean of the twelve months and `p_anual` their total; both build on
        // vectors that start at zero.
        t_anual[y] += t[y][m] / 12;
        p_anual[y] += p[y][m];
      }
    }
    // Factor 1.15 at m = 10 and 0.65 at m = 4.
    for (int m = 1; m <= 12; ++m) factor[m] = 0.9 + 0.25 * std::cos((m - 10) * M_PI / 6);
  }
};
// Built on the first call and shared by every benchmark.
const Años& años() {
  static const Años a;
  return a;
}

// Items are iterations × 10,000, so the rate shown is years per second.
void por_año(benchmark::State& estado) { estado.SetItemsProcessed(estado.iterations() * kAños); }

// Thornthwaite: twelve heat indexes, the exponent, twelve monthly ETP rounded to 0.1 and the
// annual figure rounded after every month.
void Thornthwaite_nucleo(benchmark::State& estado) {
  const Años& a = años();
  // The outputs are allocated before the timed loop, so both versions time only the computation.
  std::vector<TablaMeses> etp(kAños), indices(kAños);
  std::vector<double> anual(kAños);
  for (auto _ : estado) {
    for (int y = 0; y < kAños; ++y) {
      const AñoThornthwaite r = thornthwaite_año(a.t[y], a.factor, indices[y], etp[y]);
      anual[y] = r.anual;
    }
    benchmark::DoNotOptimize(anual.data());
    benchmark::DoNotOptimize(etp.data());
  }
  por_año(estado);
}
BENCHMARK(Thornthwaite_nucleo)->Name("Thornthwaite/nucleo");

void Thornthwaite_bucle(benchmark::State& estado) {
  const Años& a = años();
  std::vector<TablaMeses> etp(kAños), indices(kAños);
  std::vector<double> anual(kAños);
  for (auto _ : estado) {
    for (int y = 0; y < kAños; ++y) {
      const TablaMeses& t = a.t[y];
      double I = 0;
      for (int m = 1; m <= 12; ++m) I += indices[y][m] = std::pow(t[m] / 5, 1.514);
      // A cubic in I; at I = 100 it gives 0.675 − 0.771 + 1.792 + 0.492 ≈ 2.19.
      const double e = 6.75E-07 * I * I * I - 7.71E-05 * I * I + 0.01792 * I + 0.49239;
      double suma = 0;
      for (int m = 1; m <= 12; ++m) {
        const double v = 16 * std::pow(10 * t[m] / I, e) * a.factor[m];
        // The running total is rounded to 0.1 after every month, half up. For example, 10.0 + 3.26
        // gives floor(132.6 + 0.5)/10 = 13.3. Each month is stored rounded from its own unrounded
        // value.
        suma = std::floor(10 * (suma + v) + 0.5) / 10;
        etp[y][m] = std::floor(10 * v + 0.5) / 10;
      }
      anual[y] = suma;
    }
    benchmark::DoNotOptimize(anual.data());
    benchmark::DoNotOptimize(etp.data());
  }
  por_año(estado);
}
BENCHMARK(Thornthwaite_bucle)->Name("Thornthwaite/bucle");

// Blaney-Criddle: twenty crops a month.
void Blaney_nucleo(benchmark::State& estado) {
  const Años& a = años();
  // Zone 3's coefficients, with 5 for every crop, the same as CULTIVO.INP in the engine
  // benchmarks.
  const TablaCultivos k = coeficientes_zona(3);
  std::array<double, kCultivos + 1> q{};
  q.fill(5);
  std::vector<std::array<double, 14>> etp(kAños);
  for (auto _ : estado) {
    // Months go at indexes 1 to 12 and the annual total at 13, as the loop below stores them.
    for (int y = 0; y < kAños; ++y) etp[y] = blaney_año(a.t[y], k, a.factor, q);
    benchmark::DoNotOptimize(etp.data());
  }
  por_año(estado);
}
BENCHMARK(Blaney_nucleo)->Name("Blaney/nucleo");

void Blaney_bucle(benchmark::State& estado) {
  const Años& a = años();
  const TablaCultivos k = coeficientes_zona(3);
  std::array<double, kCultivos + 1> q{};
  q.fill(5);
  std::vector<std::array<double, 14>> etp(kAños);
  for (auto _ : estado) {
    for (int y = 0; y < kAños; ++y) {
      double anual = 0;
      for (int m = 1; m <= 12; ++m) {
        double suma = 0;
        for (int c = 1; c <= kCultivos; ++c)
          suma += std::fabs(q[c] * ((0.457 * a.t[y][m] + 8.13) * (k[c][m] * a.factor[m])) / 100);
        anual += etp[y][m] = suma;
      }
      etp[y][13] = anual;
    }
    benchmark::DoNotOptimize(etp.data());
  }
  por_año(estado);
}
BENCHMARK(Blaney_bucle)->Name("Blaney/bucle");

// Turc and Coutagne: one annual figure and its warning, by the engine's formula and by the
// plain one below.
template <Etr (*formula)(double, double)>
void Etr_anual(benchmark::State& estado) {
  // The formula is a template argument, so each of the four versions is a separate function.
  const Años& a = años();
  std::vector<double> etr(kAños);
  std::vector<char> aviso(kAños);
  for (auto _ : estado) {
    for (int y = 0; y < kAños; ++y) {
      const Etr r = formula(a.t_anual[y], a.p_anual[y]);
      etr[y] = r.etr;
      aviso[y] = r.aviso;
    }
    benchmark::DoNotOptimize(etr.data());
    benchmark::DoNotOptimize(aviso.data());
  }
  por_año(estado);
}

Etr turc_simple(double t, double p) {
  // L = 300 + 25t + 0.05t³; at t = 10, L = 600.
  const double l = 300 + 25 * t + 0.05 * (t * t * t);
  // With P = L = 600, ETR = 600/√1.9 ≈ 435. It can exceed P only when P² < 0.1L²; then P is
  // returned and the warning is set.
  const double v = p / std::sqrt(0.9 + (p * p) / (l * l));
  return {v > p ? p : v, v > p};
}

Etr coutagne_simple(double t, double p) {
  // λ = 1/(0.8 + 0.14t), with P in metres. The formula holds only for P between 1/(8λ) and 1/(2λ);
  // outside that range P is returned with the warning set.
  const double lambda = 1 / (0.8 + 0.14 * t);
  const double pm = p / 1000;
  const bool fuera = pm < 1 / (8 * lambda) || pm > 1 / (2 * lambda);
  // At t = 10, λ ≈ 0.4545 and the range is 0.275 to 1.1 m. P = 0.6 m gives 1000·(0.6 −
  // 0.4545·0.36) ≈ 436.
  return {fuera ? p : 1000 * (pm - lambda * (pm * pm)), fuera};
}

BENCHMARK(Etr_anual<etr_turc>)->Name("Turc/nucleo");
BENCHMARK(Etr_anual<etr_coutagne>)->Name("Coutagne/nucleo");
BENCHMARK(Etr_anual<turc_simple>)->Name("Turc/bucle");
BENCHMARK(Etr_anual<coutagne_simple>)->Name("Coutagne/bucle");

// The water balance of a year with a capacity of 100 mm, the reserve carried over.
TablaMeses etp_tipo() {
  TablaMeses e{};
  // 15 mm at m = 4, rising to 135 mm at m = 10.
  for (int m = 1; m <= 12; ++m) e[m] = 15 + 60 * (1 - std::cos((m - 4) * M_PI / 6));
  return e;
}

void Balance_nucleo(benchmark::State& estado) {
  const Años& a = años();
  const TablaMeses e = etp_tipo();
  std::vector<AñoBalance> r(kAños);
  for (auto _ : estado) {
    // Every iteration starts dry, so each does the same work; each year then begins with the
    // reserve the last one ended with.
    double reserva = 0;
    for (int y = 0; y < kAños; ++y) {
      r[y] = balance_año(a.p[y], e, 100, reserva);
      reserva = r[y].reserva[13];
    }
    benchmark::DoNotOptimize(r.data());
  }
  por_año(estado);
}
BENCHMARK(Balance_nucleo)->Name("Balance/nucleo");

void Balance_bucle(benchmark::State& estado) {
  const Años& a = años();
  const TablaMeses e = etp_tipo();
  const double h = 100;
  std::vector<AñoBalance> r(kAños);
  for (auto _ : estado) {
    double reserva = 0;
    for (int y = 0; y < kAños; ++y) {
      AñoBalance& b = r[y];
      b.reserva[1] = reserva;
      b.suma_excesos = b.suma_deficits = 0;
      double total = 0;
      for (int m = 1; m <= 12; ++m) {
        // D is the water after the month. Over capacity, the reserve holds h and the rest is
        // surplus: P = 80, E = 30, R = 90 gives D = 140, so reserve 100 and surplus 40. When E ≥ R
        // + P, ETR is R + P and the reserve empties: P = 20, E = 100, R = 30 gives ETR 50 and x =
        // −50. Otherwise the reserve becomes D, or stays R when P equals E.
        const double P = a.p[y][m], E = e[m], R = b.reserva[m], D = P + R - E;
        double etr = E, x = 0, sigue = D;
        if (P > E && D > h) sigue = h, x = D - h;
        if (P < E && E >= R + P) etr = R + P, sigue = 0, x = E == R + P ? 0 : D;
        if (P == E) sigue = R;
        b.balance[m] = D;
        b.etr[m] = etr;
        b.reserva[m + 1] = sigue;
        b.exceso[m] = x;
        (x > 0 ? b.suma_excesos : b.suma_deficits) += x;
        total += etr;
      }
      // Index 13 holds the year's ETR.
      b.etr[13] = total;
      reserva = b.reserva[13];
    }
    benchmark::DoNotOptimize(r.data());
  }
  por_año(estado);
}
BENCHMARK(Balance_bucle)->Name("Balance/bucle");

// The moments the three fits start from, over 10,000 annual values.
void Momentos_nucleo(benchmark::State& estado) {
  const std::vector<double>& v = años().p_anual;
  for (auto _ : estado) benchmark::DoNotOptimize(mirtale::momentos(v));
  por_año(estado);
}
BENCHMARK(Momentos_nucleo)->Name("Momentos/nucleo");

void Momentos_bucle(benchmark::State& estado) {
  const std::vector<double>& v = años().p_anual;
  for (auto _ : estado) {
    double suma = 0, cuadrados = 0;
    for (double x : v) {
      suma += x;
      cuadrados += x * x;
    }
    const double media = suma / kAños;
    // Mean, then the spread as √(mean of squares − mean²), dividing by n.
    mirtale::Momentos m{media, std::sqrt(cuadrados / kAños - media * media)};
    benchmark::DoNotOptimize(m);
  }
  por_año(estado);
}
BENCHMARK(Momentos_bucle)->Name("Momentos/bucle");

}  // namespace
