/*
 * Keeps the last run's state as a function-local static, reads records with out-of-range positions
 * as 0, and steps through station pairs.
 */
#include "correlation/cor_entradas.h"

namespace correlacion {

double EstadoCorrelacion::datos_serie(int k, int m, int s) const {
  if (s < 1 || s >= static_cast<int>(datos.size())) return 0;
  const Registros& r = datos[static_cast<size_t>(s)];
  if (k < 1 || k >= static_cast<int>(r.size()) || m < 1 || m > kValorAnual) return 0;
  return r[static_cast<size_t>(k)][static_cast<size_t>(m)];
}

EstadoCorrelacion& estado() {
  static EstadoCorrelacion e;
  return e;
}

int total_parejas(int n) { return n * (n - 1) / 2; }

void siguiente_pareja(int& esta1, int& esta2, int n) {
  // For n = 3: (1, 3) becomes (2, 3), and (1, 2) becomes (1, 3).
  if (esta2 >= n) {
    ++esta1;
    esta2 = esta1 + 1;
  } else {
    ++esta2;
  }
}

}  // namespace correlacion
