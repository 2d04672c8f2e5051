#pragma once
// The double-mass computation: the order of the pairs, the running sums of a pair and the
// report of a run.

#include <string>
#include <utility>
#include <vector>

#include "doublemass/dm_entradas.h"
#include "platform/numtext.h"
#include "platform/print_writer.h"

namespace doblemasa {

// valores[k][y]: the value of year y of the k-th used series.
using ValoresSeries = std::vector<std::vector<double>>;

// The number of pairs of c series, c(c - 1)/2.
int total_graficas(int cuantas_series);

// The pair after (a, b) among c series: (a, b + 1), or (a + 1, a + 2) once b is c - 1.
std::pair<int, int> siguiente_pareja(int a, int b, int cuantas_series);

// Running sums from the first year on.
std::vector<double> acumular(const std::vector<double>& valores);

// The report of a run (bytes(): what the file holds, Windows-1252, CR LF).
platform::PrintWriter texto_informe(const ProcesoDobleMasa& proceso, const ValoresSeries& valores,
                          char separador = platform::decimalSeparator());

}  // namespace doblemasa
