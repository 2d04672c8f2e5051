/*
 * Computes the two day-length tables. horas_de_sol gives one day's daylight from the latitude and
 * the solar declination, and horas_mensuales adds it over each month's days, October first. Each
 * table function then turns those twelve sums into factors or percentages for every latitude step
 * and formats them through registro into CR LF lines.
 */
#include "tools/tablas_etp/tablas_etp.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/numtext.h"

namespace tablas_etp {
namespace {

// Days of each month, October first, and the day of the year each one starts on.
constexpr std::array<int, 12> kDias = {31, 30, 31, 31, 28, 31, 30, 31, 30, 31, 31, 30};
// With kDias this makes a 365-day year, with October starting on day 274.
constexpr std::array<int, 12> kPrimerDia = {274, 305, 335, 1, 32, 60, 91, 121, 152, 182, 213, 244};

std::string dos_decimales(double v) { return platform::maskForm(v, "0.00", '.'); }

std::string registro(double latitud, const std::array<double, 12>& valores, bool con_suma) {
  std::string linea = platform::localeForm(latitud, '.');
  double suma = 0;
  for (double v : valores) {
    const std::string texto = dos_decimales(v);
    linea += ' ' + texto;
    // The sum adds the printed two-decimal values back from their text, so the last column equals
    // the sum of the shares as shown rather than of the unrounded ones.
    suma += platform::leadingNumber(texto);
  }
  if (con_suma) linea += ' ' + dos_decimales(suma);
  return linea + "\r\n";
}

}  // namespace

double horas_de_sol(double latitud, int dia) {
  constexpr double pi = std::numbers::pi;
  const double phi = latitud * pi / 180;
  // Solar declination (FAO-56 form).
  const double delta = 0.409 * std::sin(2 * pi * dia / 365 - 1.39);
  // Sunrise and sunset with the sun's upper limb on the horizon, refraction included.
  const double altura = -0.833 * pi / 180;
  const double x = (std::sin(altura) - std::sin(phi) * std::sin(delta)) /
                   (std::cos(phi) * std::cos(delta));
  // The clamp keeps acos defined whatever x comes out as; x = 0 gives 24/π·π/2 = 12 hours.
  return 24 / pi * std::acos(std::clamp(x, -1.0, 1.0));
}

std::array<double, 12> horas_mensuales(double latitud) {
  std::array<double, 12> horas{};
  for (int m = 0; m < 12; ++m)
    for (int d = 0; d < kDias[m]; ++d) horas[m] += horas_de_sol(latitud, kPrimerDia[m] + d);
  return horas;
}

std::string tabla_thornthwaite() {
  std::string tabla;
  // Steps of 1 and 0.5 are exact in binary, so both loops reach 44 itself: 18 records here and 35
  // in tabla_blaney.
  for (double lat = kLatitudMinima; lat <= kLatitudMaxima; lat += 1) {
    const auto horas = horas_mensuales(lat);
    std::array<double, 12> factor{};
    // The expression reduces to horas/360: a 31-day month of 372 hours gives 372/31/12 = 1.00,
    // times 31/30, about 1.03.
    for (int m = 0; m < 12; ++m) factor[m] = horas[m] / kDias[m] / 12 * kDias[m] / 30;
    tabla += registro(lat, factor, false);
  }
  return tabla;
}

std::string tabla_blaney() {
  std::string tabla;
  for (double lat = kLatitudMinima; lat <= kLatitudMaxima; lat += 0.5) {
    const auto horas = horas_mensuales(lat);
    double año = 0;
    for (double h : horas) año += h;
    std::array<double, 12> porcentaje{};
    for (int m = 0; m < 12; ++m) porcentaje[m] = 100 * horas[m] / año;
    tabla += registro(lat, porcentaje, true);
  }
  return tabla;
}

}  // namespace tablas_etp
