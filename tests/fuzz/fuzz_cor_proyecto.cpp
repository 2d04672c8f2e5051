// The correlation project loader: any file loads or is refused, and what it loads saves to
// a text that loads and saves again to the same text (the coefficient's "," is saved as ".").

#include "arnes.h"
#include "correlation/cor_proyecto.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  correlacion::EntradasCorrelacion entradas;
  if (correlacion::cargar_proyecto(arnes::fichero("p.cor", arnes::bytes(data, size)), entradas) !=
      CargaProyecto::correcta)
    return 0;
  const std::string texto = correlacion::texto_proyecto(entradas);
  // A box that holds the end-of-file mark (Ctrl-Z) alone as the last line comes back
  // empty: the mark ends the data. Such boxes are left out of the comparison.
  if (texto.find('\x1a') != std::string::npos) return 0;
  correlacion::EntradasCorrelacion otra;
  arnes::exige(correlacion::cargar_proyecto(arnes::fichero("q.cor", texto), otra) == CargaProyecto::correcta,
               "a saved project loads");
  arnes::exige(correlacion::texto_proyecto(otra) == texto, "a saved project loads and saves back the same");
  return 0;
}
