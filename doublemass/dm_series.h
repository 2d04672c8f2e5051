#pragma once
// Reading an annual series file for a run: pairs of a year and a value, skipped up to the
// first year of the analysis, then taken by position for the years that follow.

#include <cstdint>
#include <string>
#include <vector>

namespace doblemasa {

enum class FalloSerie {
  ninguno,
  no_se_lee,       // the file cannot be opened
  sin_primer_año,  // no pair carries the first year
  incompleta,      // fewer values than years from the first year on
};

struct LecturaSerie {
  FalloSerie fallo = FalloSerie::ninguno;
  std::vector<double> valores;  // numero_años values when there is no fault
};

LecturaSerie leer_serie(const std::string& ruta, int16_t primer_año, int numero_años);

// The message for a fault of `ruta` (empty for FalloSerie::ninguno).
std::string mensaje_serie(FalloSerie fallo, const std::string& ruta, int16_t primer_año,
                          int numero_años);

}  // namespace doblemasa
