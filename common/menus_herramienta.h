#pragma once
// The project and report commands the tools' main windows share, through the window's one
// file dialog: Abrir Proyecto, Guardar Proyecto and Visualizar Informe. Each tool gives
// its filters, its texts and its project functions.

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/desktop.h"
#include "common/proyecto_lineas.h"

// A tool's filters and the text of a file that is not its project.
struct TextosMenus {
  const char* filtro_proyecto;
  const char* filtro_todos;
  const char* no_es_proyecto;
};

// Asks for a project file to open (or to save) with the project filter; the every-file
// filter comes back after. True when a file was chosen.
bool elegir_proyecto(platform::CommonDialog& dialogo, const TextosMenus& textos, bool guardar);

// Tells why `ruta` was not loaded; true when it was.
bool carga_correcta(CargaProyecto carga, const std::string& ruta, const TextosMenus& textos);

// Abrir Proyecto: the chosen file is read with `cargar` and, when it is a project, its boxes
// go to the window through `poner`; otherwise the window stays as it was. True when a
// project was loaded (the dialog's file name is its path).
template <typename Entradas>
bool menu_abrir_proyecto(platform::CommonDialog& dialogo, const TextosMenus& textos,
                         CargaProyecto (*cargar)(const std::string&, Entradas&),
                         const std::type_identity_t<std::function<void(const Entradas&)>>& poner) {
  if (!elegir_proyecto(dialogo, textos, false)) return false;
  Entradas e;
  if (!carga_correcta(cargar(dialogo.fileName, e), dialogo.fileName, textos)) return false;
  poner(e);
  return true;
}

// Guardar Proyecto: `guardar` writes the window's boxes to the chosen file; a save that
// wrote nothing tells why (a text the file cannot hold, a file that cannot be written).
// The project is never written over one of `datos` (the series files its boxes name) nor
// over a file of the program (common/salidas.h). True when the project was written (the
// dialog's file name is its path).
bool menu_guardar_proyecto(platform::CommonDialog& dialogo, const TextosMenus& textos,
                           const std::function<Guardado(const std::string& ruta)>& guardar,
                           const std::vector<std::string>& datos);

// The same with the tool's project writer and the boxes as `leer` gives them; `ficheros`
// names the series files of the boxes.
template <typename Entradas>
bool menu_guardar_proyecto(platform::CommonDialog& dialogo, const TextosMenus& textos,
                           Guardado (*guardar)(const std::string&, const Entradas&),
                           const std::type_identity_t<std::function<Entradas()>>& leer,
                           std::vector<std::string> (*ficheros)(const Entradas&)) {
  const Entradas e = leer();
  return menu_guardar_proyecto(
      dialogo, textos, [&](const std::string& ruta) { return guardar(ruta, e); }, ficheros(e));
}

// Visualizar Informe: a file chosen with the every-file filter opens in the viewer.
void menu_ver_informe(platform::CommonDialog& dialogo, const TextosMenus& textos);
