#pragma once
// Reading an annual series file (pairs of year and value) into the series table.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "distfit/mirtale_estado.h"

namespace mirtale {

struct SerieAnual {
  int16_t primer = 0;  // the first item, as a whole number
  std::vector<std::pair<double, double>> pares;  // (year, value)
};

enum class LecturaSerie { Correcta, NoLegible, NoValida };

// Reads the file whole. NoValida: empty, a first item that is not a 16-bit whole number, a
// last pair without its value, or more pairs than the table's 501 rows.
LecturaSerie leer_serie_anual(const std::string& ruta, SerieAnual& serie);

// Puts the series into the table, which is emptied first: row k gets the k-th pair, the
// year and the value in the locale's form.
void poner_serie(const SerieAnual& serie, TablaDatos& datos);

}  // namespace mirtale
