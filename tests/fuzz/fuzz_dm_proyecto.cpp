// The double-mass project loader: any file loads or is refused, and what it loads saves to
// a text that loads back to itself.

#include "arnes.h"
#include "doublemass/dm_proyecto.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  doblemasa::EntradasDobleMasa entradas;
  if (doblemasa::cargar_proyecto(arnes::fichero("p.dob", arnes::bytes(data, size)), entradas) !=
      CargaProyecto::correcta)
    return 0;
  const std::string texto = doblemasa::texto_proyecto(entradas);
  // A box that holds the end-of-file mark (Ctrl-Z) alone as the last line comes back
  // empty: the mark ends the data. Such boxes are left out of the comparison.
  if (texto.find('\x1a') != std::string::npos) return 0;
  doblemasa::EntradasDobleMasa otra;
  arnes::exige(doblemasa::cargar_proyecto(arnes::fichero("q.dob", texto), otra) == CargaProyecto::correcta,
               "a saved project loads");
  arnes::exige(otra == entradas, "a loaded project saves and loads back the same");
  return 0;
}
