// The typical-years project loader: any file loads or is refused, and what it loads saves
// to a text that loads and saves again to the same text (a limit's "," is saved as ".").

#include "arnes.h"
#include "typicalyears/ti_proyecto.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  tipo::EntradasTipo entradas;
  if (tipo::cargar_proyecto(arnes::fichero("p.tip", arnes::bytes(data, size)), entradas) !=
      CargaProyecto::correcta)
    return 0;
  const std::string texto = tipo::texto_proyecto(entradas);
  // A box that holds the end-of-file mark (Ctrl-Z) alone as the last line comes back
  // empty: the mark ends the data. Such boxes are left out of the comparison.
  if (texto.find('\x1a') != std::string::npos) return 0;
  tipo::EntradasTipo otra;
  arnes::exige(tipo::cargar_proyecto(arnes::fichero("q.tip", texto), otra) == CargaProyecto::correcta,
               "a saved project loads");
  arnes::exige(tipo::texto_proyecto(otra) == texto, "a saved project loads and saves back the same");
  return 0;
}
