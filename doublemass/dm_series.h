#pragma once
// Reading an annual series file for a run: pairs of a year and a value, skipped up to the
// first year of the analysis, then one pair for each year that follows, in order.

#include <cstdint>
#include <string>
#include <vector>

namespace doblemasa {

enum class FalloSerie {
  ninguno,
  no_se_lee,       // the file cannot be opened
  sin_primer_año,  // no pair carries the first year
  incompleta,      // fewer values than years from the first year on
  falta_año,       // a later pair carries another year than the one expected there
  valor_excesivo,  // the running sum from the first year is no finite number from año_esperado on
};

struct LecturaSerie {
  FalloSerie fallo = FalloSerie::ninguno;
  std::vector<double> valores;  // numero_años values when there is no fault
  int año_esperado = 0;         // falta_año: the year the pair should carry; valor_excesivo: the year
};

// A pair after the first year that carries another year than the next one (a gap, a repeat
// or a year out of order) is a fault: taken by position it would shift every later value.
// So is a value with which the series' running sum, which the report and the charts show,
// is no finite number.
LecturaSerie leer_serie(const std::string& ruta, int16_t primer_año, int numero_años);

// The message for the fault of a reading of `ruta` (empty without a fault).
std::string mensaje_serie(const LecturaSerie& lectura, const std::string& ruta, int16_t primer_año,
                          int numero_años);

}  // namespace doblemasa
