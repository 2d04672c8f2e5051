#pragma once
// The correlation of a run: the orthogonal (major-axis) line of every pair of stations,
// with iterative rejection of the points outside the guarantee bands, and the report.

#include <optional>
#include <string>
#include <vector>

#include "correlation/cor_lectura.h"
#include "platform/print_writer.h"

namespace correlacion {

// One pass of the fit over the points (x, y).
struct Ajuste {
  int n = 0;
  double mx = 0, my = 0;
  double s2x = 0, s2y = 0, sxy = 0;
  double landa1 = 0, landa2 = 0;
  double r = 0, v = 0, w = 0, sigma = 0;
  // False when the points give no line: fewer than two, a station without spread, no
  // covariance (the line, or the same line solved for x, would be vertical).
  bool valido = false;
  // True when a mean, a moment or an eigenvalue is no finite number: values too large for
  // the sums and squares (the fit is then not valid either).
  bool excesivo = false;
};
Ajuste ajustar(const std::vector<double>& x, const std::vector<double>& y);

// The vertical distance from the line to each guarantee band: 2σ measured at right angles.
double banda(const Ajuste& a);

struct Correlacion {
  std::optional<Fallo> fallo;
  platform::PrintWriter informe;  // the report
};

// Fits every pair of `estado`, fills its pair matrices and admissible coefficient and
// returns the report. A pair without a line stops the run with its message.
Correlacion correlacionar(EstadoCorrelacion& estado, const Ejecucion& ejecucion,
                          char separador = platform::decimalSeparator());

}  // namespace correlacion
