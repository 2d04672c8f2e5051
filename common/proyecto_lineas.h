#pragma once
// The tools' project files: a marker line, then one line per box of the main window, each
// exactly as typed (an empty box gives an empty line), CR LF, Windows-1252. Each tool names
// its marker and its boxes in file order.

#include <string>
#include <string_view>
#include <vector>

#include "common/escritura.h"

enum class CargaProyecto { correcta, no_se_lee, no_es_proyecto };

// The file's bytes: `marca`, then each of `campos` on a line of its own.
std::string texto_proyecto_lineas(std::string_view marca, const std::vector<const std::string*>& campos);

// Writes the project (replacing the file whole, never half of it). A box whose text the
// file cannot hold (rechazo_de_valor) stops the save before anything is written.
Guardado guardar_proyecto_lineas(const std::string& ruta, std::string_view marca,
                             const std::vector<const std::string*>& campos);

// Reads a project whose first item is `marca`: each of `campos` takes its line whole, so
// commas, quotes and leading blanks come back as saved, and lines missing at the end give
// empty boxes. The boxes are left untouched unless the result is `correcta`.
CargaProyecto cargar_proyecto_lineas(const std::string& ruta, std::string_view marca,
                                     const std::vector<std::string*>& campos);
