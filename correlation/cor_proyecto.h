#pragma once
// The correlation project file "*.cor": the marker line, then one line per box of the main
// window, CR LF, Windows-1252; an empty box gives an empty line.
//
//   PROYECTO VELDORAN
//   series 1 .. series 9   (9 lines)
//   first year
//   last year
//   report path
//   admissible coefficient, every "," written as "."
//   chart title

#include <string>

#include "common/proyecto_lineas.h"
#include "correlation/cor_entradas.h"

namespace correlacion {

// The file's bytes for `entradas`.
std::string texto_proyecto(const EntradasCorrelacion& entradas);

// Writes the project (replacing the file whole, never half of it); a box whose text the file
// cannot hold stops the save before anything is written (guardar_proyecto_lineas).
Guardado guardar_proyecto(const std::string& ruta, const EntradasCorrelacion& entradas);

using ::CargaProyecto;

// Reads a project into `entradas`, which is left untouched unless the result is `correcta`.
// Each box takes its line whole, so commas, quotes and leading blanks come back as saved;
// lines missing at the end give empty boxes.
CargaProyecto cargar_proyecto(const std::string& ruta, EntradasCorrelacion& entradas);

}  // namespace correlacion
