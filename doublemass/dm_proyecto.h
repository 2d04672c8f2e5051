#pragma once
// The double-mass project file "*.dob": the marker line, then one line per box of the main
// window, each exactly as typed (an empty box gives an empty line), CR LF, Windows-1252.
//
//   PROYECTO DOBLES MASAS
//   series 1 .. series 9   (9 lines)
//   first year
//   last year
//   report path
//   report title
//   chart title

#include <string>

#include "common/proyecto_lineas.h"
#include "doublemass/dm_entradas.h"

namespace doblemasa {

// The file's bytes for `entradas`.
std::string texto_proyecto(const EntradasDobleMasa& entradas);

// Writes the project (replacing the file whole, never half of it); a box whose text the file
// cannot hold stops the save before anything is written (guardar_proyecto_lineas).
Guardado guardar_proyecto(const std::string& ruta, const EntradasDobleMasa& entradas);

using ::CargaProyecto;

// Reads a project into `entradas`, which is left untouched unless the result is `correcta`.
// Each box takes its line whole, so commas, quotes and leading blanks come back as saved;
// lines missing at the end give empty boxes.
CargaProyecto cargar_proyecto(const std::string& ruta, EntradasDobleMasa& entradas);

}  // namespace doblemasa
