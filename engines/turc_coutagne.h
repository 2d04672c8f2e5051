#pragma once
// Turc and Coutagne real evapotranspiration from annual temperatures and rainfalls, read
// from "TURCOUTA.INP" and its two data files; writes only its report.

#include <cmath>
#include <string>

inline constexpr int kMaxAñosTurc = 50;

// The real evapotranspiration of one year. `aviso` when the formula does not hold for the
// values (ETR is then the rainfall); `valido` false when it has no value (a division by zero,
// an overflow), and then the rest means nothing. Inline and without branches, so that a loop
// over the years costs what the formula costs.
struct Etr {
  double etr = 0;
  bool aviso = false;
  bool valido = true;
  // Which value of the year is too large for the formula (a power or a square that is no
  // finite number), so that its result would mean nothing; `valido` is then false.
  enum class Exceso { ninguno, temperatura, lluvia } exceso = Exceso::ninguno;
};

inline Etr etr_turc(double t, double p) {
  // Powers by multiplication: std::pow would cost more than the rest of the year.
  const double l = 300 + 25 * t + 0.05 * (t * t * t);
  const double etr = p / std::sqrt(0.9 + (p * p) / (l * l));
  const bool aviso = etr > p;
  const double valor = aviso ? p : etr;
  const Etr::Exceso exceso = !std::isfinite(l * l) ? Etr::Exceso::temperatura
                             : !std::isfinite(p * p) ? Etr::Exceso::lluvia
                                                     : Etr::Exceso::ninguno;
  return {valor, aviso, l != 0 && std::isfinite(valor) && exceso == Etr::Exceso::ninguno, exceso};
}

inline Etr etr_coutagne(double t, double p) {
  const double divisor = 0.8 + 0.14 * t;
  const double lambda = 1 / divisor;
  const double pm = p / 1000;
  const bool aviso = pm < 1 / (8 * lambda) || pm > 1 / (2 * lambda);
  const double valor = aviso ? p : 1000 * (pm - lambda * (pm * pm));
  const Etr::Exceso exceso = !std::isfinite(divisor) ? Etr::Exceso::temperatura
                             : !aviso && !std::isfinite(pm * pm) ? Etr::Exceso::lluvia
                                                                 : Etr::Exceso::ninguno;
  return {valor, aviso, divisor != 0 && std::isfinite(valor) && exceso == Etr::Exceso::ninguno, exceso};
}

// The engine. The report is written only by a run that completes (true); a run that fails
// has shown its message and left the report as it was.
bool calculo_turc_coutagne();
