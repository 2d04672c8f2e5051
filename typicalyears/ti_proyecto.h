#pragma once
// The typical-years project file "*.tip": 40 lines, CR LF, Windows-1252, each the text of
// one box (an empty box gives an empty line):
//
//   PROYECTO TIPO
//   for each row 0 to 8: series, years, lower limit, upper limit   (36 lines)
//   report path
//   balance-file path
//   report title
//
// The limits are written with every "," turned into ".".

#include <string>

#include "common/proyecto_lineas.h"
#include "typicalyears/ti_entradas.h"

namespace tipo {

// The file's bytes for `entradas`.
std::string texto_proyecto(const EntradasTipo& entradas);

// Writes the project (replacing the file whole, never half of it); a box whose text the file
// cannot hold stops the save before anything is written (guardar_proyecto_lineas).
Guardado guardar_proyecto(const std::string& ruta, const EntradasTipo& entradas);

using ::CargaProyecto;

// Reads a project into `entradas`, which is left untouched unless the result is `correcta`.
// Each box takes its line whole, so commas, quotes and leading blanks come back as saved;
// lines missing at the end give empty boxes.
CargaProyecto cargar_proyecto(const std::string& ruta, EntradasTipo& entradas);

}  // namespace tipo
