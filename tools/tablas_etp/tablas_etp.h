#pragma once
// The day-length tables of the evapotranspiration engines, computed from the astronomical
// day length (sunrise to sunset of the sun's upper limb, with the standard refraction of
// 0.833 degrees) of a 365-day year:
//
// - "CORRETPT.DAT", Thornthwaite: per whole degree of latitude, the month's mean possible
//   daylight in units of 12 hours times the month's days over 30;
// - "corretpc.dat", Blaney-Criddle: per half degree, each month's share of the year's
//   daytime hours in percent, then the sum of the twelve printed shares.
//
// Records run October to September, one per line: the latitude, then the values with two
// decimals, separated by blanks, CR LF line ends (ASCII, so also Windows-1252).

#include <array>
#include <string>

namespace tablas_etp {

inline constexpr double kLatitudMinima = 27;
inline constexpr double kLatitudMaxima = 44;

// Possible daylight in hours on day `dia` of the year (1 = 1 January) at `latitud` degrees.
double horas_de_sol(double latitud, int dia);

// Total possible daylight of each month, October first (index 0), in hours.
std::array<double, 12> horas_mensuales(double latitud);

std::string tabla_thornthwaite();  // contents of "CORRETPT.DAT"
std::string tabla_blaney();        // contents of "corretpc.dat"

}  // namespace tablas_etp
