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

enum class LecturaSerie { Correcta, NoLegible, NoValida, FaltaAño };

// Reads the file whole; `serie` changes only when it is read correctly. NoValida: empty, a
// first item that is not a 16-bit whole number, a last pair without its value, or more
// pairs than the table's 501 rows. FaltaAño: a pair whose year is not the first item plus
// its place (a gap, a repeat or a year out of order), since the table takes the years by
// position; `año_esperado` then gets the year that should stand there.
LecturaSerie leer_serie_anual(const std::string& ruta, SerieAnual& serie, int* año_esperado = nullptr);

// Puts the series into the table, which is emptied first: row k gets the k-th pair, the
// year and the value in the locale's form.
void poner_serie(const SerieAnual& serie, TablaDatos& datos);

}  // namespace mirtale
