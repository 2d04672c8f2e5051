#pragma once
// The double-mass chart of one pair: the running sums of the first series across, those of
// the second upwards, one point per year of the analysis.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/chart.h"
#include "platform/numtext.h"

namespace doblemasa {

inline constexpr const char* kEjeX = "Acumulaciones primera serie";
inline constexpr const char* kEjeY = "Acumulaciones segunda serie";
inline constexpr int kMarcaSerie = 1;  // the marker style the chart asks for

// "Fichero 1:   norte.txt  Fichero 2:   sur.txt": the file names of the pair's series.
std::string nota_pareja(const std::string& ruta_a, const std::string& ruta_b);

// The chart of a pair: `acumulados_a` and `acumulados_b` hold the running sums of its two
// series, one per year from `primer_año`.
chart::Chart grafica_pareja(const std::string& titular, int16_t primer_año,
                            const std::vector<double>& acumulados_a,
                            const std::vector<double>& acumulados_b, const std::string& nota,
                            char separador = platform::decimalSeparator());

}  // namespace doblemasa
