#include "typicalyears/ti_proyecto.h"

#include <vector>

#include "common/common.h"
#include "typicalyears/ti_textos.h"

namespace tipo {
namespace {

// The boxes in file order, after the marker (read-only when `e` is).
template <typename E>
auto campos(E& e) {
  std::vector<decltype(&e.informe)> c;
  for (auto& f : e.filas)
    for (auto* s : {&f.series, &f.años, &f.inferior, &f.superior}) c.push_back(s);
  for (auto* s : {&e.resultados, &e.balance, &e.informe}) c.push_back(s);
  return c;
}

// The boxes as the file holds them: the limits with a point.
EntradasTipo en_fichero(EntradasTipo e) {
  for (FilaEstacion& f : e.filas) {
    reemplazar_todo(f.inferior, ",", ".");
    reemplazar_todo(f.superior, ",", ".");
  }
  return e;
}

}  // namespace

std::string texto_proyecto(const EntradasTipo& entradas) {
  const EntradasTipo copia = en_fichero(entradas);
  return texto_proyecto_lineas(ti_textos::kMarcaProyecto, campos(copia));
}

Guardado guardar_proyecto(const std::string& ruta, const EntradasTipo& entradas) {
  const EntradasTipo copia = en_fichero(entradas);
  return guardar_proyecto_lineas(ruta, ti_textos::kMarcaProyecto, campos(copia));
}

CargaProyecto cargar_proyecto(const std::string& ruta, EntradasTipo& entradas) {
  return cargar_proyecto_lineas(ruta, ti_textos::kMarcaProyecto, campos(entradas));
}

}  // namespace tipo
