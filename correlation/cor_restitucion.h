#pragma once
// The restitution of an incomplete station: every missing value (-1) of the restored
// station, up to the last year of the correlation, estimated from the base station through
// the correlation line of the last run.
//
// Restored station file, one line per record, CR LF:
//   " 1950 , 12.5, 3.25,-1, ..."   the year as a number, then "," and each value with a
//                                  decimal point and a sign blank (12 monthly, 1 annual).

#include <optional>
#include <string>

#include "correlation/cor_entradas.h"

namespace correlacion {

// The station of the last run whose path is exactly `texto` (the later one when a path
// stands twice), 0 when none.
int estacion_de(const EstadoCorrelacion& e, const std::string& texto);

// The restored value of a missing one: the line's estimate from the base value, rounded to
// two decimals. A base value that is missing too leaves the value missing (-1).
double estimar(double base, double v, double w);

// The year of the first record in which a missing value's estimate from the base station is
// no finite number (a base value too large for the line); nullopt when every one is finite.
std::optional<double> año_sin_estimacion(const EstadoCorrelacion& e, int esta_1, int esta_2);

// The file's bytes for base station `esta_1` and restored station `esta_2` (station
// numbers of the last run, different from each other).
std::string texto_restitucion(const EstadoCorrelacion& e, int esta_1, int esta_2);

}  // namespace correlacion
