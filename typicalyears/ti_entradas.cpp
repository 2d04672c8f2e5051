/*
 * Lists, in row order, the indices of the rows whose series box holds any text.
 */
#include "typicalyears/ti_entradas.h"

namespace tipo {

std::vector<int> series_usadas(const EntradasTipo& entradas) {
  std::vector<int> usadas;
  for (int i = 0; i < kMaxEstaciones; ++i)
    if (!entradas.filas[i].series.empty()) usadas.push_back(i);
  return usadas;
}

}  // namespace tipo
