/*
 * Keeps the tool's single state as a function-local static, built on first use, plus helpers that
 * list its data files and clear its table.
 */
#include "distfit/mirtale_estado.h"

namespace mirtale {

EstadoMirtale& estado_mirtale() {
  static EstadoMirtale estado;
  return estado;
}

std::vector<std::string> ficheros_de_datos(const EstadoMirtale& estado, const std::string& proyecto) {
  return {estado.fichero_serie, estado.fichero_proyecto, proyecto};
}

void vaciar_datos(TablaDatos& datos) {
  for (fila_datos& f : datos) f = fila_datos{};
}

}  // namespace mirtale
