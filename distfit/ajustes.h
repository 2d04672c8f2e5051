#pragma once
// The three distribution fits. Each reads the boxes of the fitting window (given as texts),
// the series table and its table file from the program's folder, writes its report at the
// path in `salida` and hands its chart data over in the state's arrays.
//
// A fit refuses, with one message, what it cannot compute: a missing or short table file, a
// report path that does not exist or that names a file the fit reads (the series and project
// files of the state, the window's project file, the program's own files), years to fit
// outside the loaded series, fewer than two years, values that are all equal... It then
// writes nothing and leaves the arrays as they were, and returns false. The report is
// written whole, at the end, so an earlier report stays as it was until then.

#include <array>
#include <string>

#include "distfit/mirtale_estado.h"

namespace mirtale {

// What the fits read of the window, as the boxes hold it.
struct EntradaAjuste {
  std::string primer;   // first year of the series
  std::string años;     // number of years of the series (bounds the years to fit)
  std::string primers;  // first year to fit
  std::string añoss;    // number of years to fit
  std::string salida;   // report path
  std::string Text1;    // station: the loaded series' file name
  std::string proyecto; // the window's project file, never written over by the report
  std::array<std::string, 7> periodo;  // Gumbel return periods
};

bool ajuste_gumbel(const EntradaAjuste& entrada, EstadoMirtale& estado);
bool ajuste_lognormal(const EntradaAjuste& entrada, EstadoMirtale& estado);
bool ajuste_goodrich(const EntradaAjuste& entrada, EstadoMirtale& estado);

// The Gamma function from the table of Γ(1.00) .. Γ(1.99) (tabla[1..100]): x and factor are
// changed for the caller, as the fit expects; factor starts at 1.
double gamma_tabla(const std::array<double, 101>& tabla, double& x, double& factor, double& resultado);

// The Goodrich law's rainfall value at the non-exceedance probability P.
double goodrich_inversa(double A, double P, double t, double M1, double GB);

}  // namespace mirtale
