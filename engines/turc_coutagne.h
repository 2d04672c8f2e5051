#pragma once
// Turc and Coutagne real evapotranspiration from annual temperatures and rainfalls, read
// from "TURCOUTA.INP" and its two data files; writes only its report.

#include <string>

inline constexpr int kMaxAñosTurc = 50;

// The real evapotranspiration of one year. `aviso` when the formula does not hold for the
// values (ETR is then the rainfall); `valido` false when it has no value (a division by zero).
struct Etr {
  double etr = 0;
  bool aviso = false;
  bool valido = true;
};
Etr etr_turc(double t, double p);
Etr etr_coutagne(double t, double p);

// The engine. The report is written only by a run that completes (true); a run that fails
// has shown its message and left the report as it was.
bool calculo_turc_coutagne();
