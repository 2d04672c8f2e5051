/*
 * Implements the shared project and report commands around the window's one CommonDialog. The file
 * name is cleared before each show, so an earlier choice is never offered again. The filter is
 * switched to the project filter only while a project is chosen.
 */
#include "common/menus_herramienta.h"

#include "common/common.h"
#include "common/salidas.h"

bool elegir_proyecto(platform::CommonDialog& dialogo, const TextosMenus& textos, bool guardar) {
  dialogo.fileName.clear();
  dialogo.filter = textos.filtro_proyecto;
  const bool elegido = guardar ? dialogo.showSave() : dialogo.showOpen();
  // Restored whether or not a file was chosen, so the next dialog shows every file.
  dialogo.filter = textos.filtro_todos;
  return elegido;
}

bool carga_correcta(CargaProyecto carga, const std::string& ruta, const TextosMenus& textos) {
  switch (carga) {
    case CargaProyecto::correcta:
      return true;
    case CargaProyecto::no_es_proyecto:
      platform::desktop().message(textos.no_es_proyecto);
      break;
    case CargaProyecto::no_se_lee:
      platform::desktop().message(mensaje_lectura(ruta));
      break;
  }
  // Any load other than correcta ends here, after the user has been told.
  return false;
}

bool menu_guardar_proyecto(platform::CommonDialog& dialogo, const TextosMenus& textos,
                           const std::function<Guardado(const std::string& ruta)>& guardar,
                           const std::vector<std::string>& datos) {
  if (!elegir_proyecto(dialogo, textos, true)) return false;
  // A refused target returns false before guardar is called, so nothing is written.
  if (!comprobar_salida(dialogo.fileName, datos)) return false;
  const Guardado g = guardar(dialogo.fileName);
  // An empty mensaje means the project was written; any other text is shown as it stands.
  if (!g) platform::desktop().message(g.mensaje);
  return static_cast<bool>(g);
}

void menu_ver_informe(platform::CommonDialog& dialogo, const TextosMenus& textos) {
  dialogo.fileName.clear();
  dialogo.filter = textos.filtro_todos;
  // A cancelled dialog opens nothing.
  if (dialogo.showOpen()) abrir_en_visor(dialogo.fileName);
}
