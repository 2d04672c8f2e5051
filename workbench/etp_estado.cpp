/*
 * Keeps the workbench's one state in a function-local static and empties table rows within clamped
 * bounds.
 */
#include "workbench/etp_estado.h"

#include <algorithm>

namespace etp {

EstadoEtp& estado_etp() {
  static EstadoEtp estado;
  return estado;
}

void vaciar_filas(TablaSerie& tabla, int desde, int hasta) {
  // A range such as -5..900 is cut to rows 0..600 before any row is emptied.
  for (int i = std::max(desde, 0); i <= std::min(hasta, kFilasTabla - 1); ++i) tabla[static_cast<size_t>(i)] = {};
}

void vaciar_tablas(EstadoEtp& estado) {
  vaciar_filas(estado.tabla_temperaturas, 0, 500);
  vaciar_filas(estado.tabla_pluviometria, 0, 500);
  estado.fichero_temperaturas.clear();
  estado.fichero_pluviometria.clear();
}

}  // namespace etp
