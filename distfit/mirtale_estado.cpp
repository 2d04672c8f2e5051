#include "distfit/mirtale_estado.h"

namespace mirtale {

EstadoMirtale& estado_mirtale() {
  static EstadoMirtale estado;
  return estado;
}

void vaciar_datos(TablaDatos& datos) {
  for (fila_datos& f : datos) f = fila_datos{};
}

}  // namespace mirtale
