/*
 * Maps EntradasDobleMasa onto the shared line-based project format. campos lists pointers to the
 * fields in file order: the nine series, then the years, report and titles. Each public function
 * passes that list and the marker to the shared writer or reader.
 */
#include "doublemass/dm_proyecto.h"

#include <vector>

#include "doublemass/dm_textos.h"

namespace doblemasa {
namespace {

// The boxes in file order, after the marker (read-only when `e` is).
template <typename E>
auto campos(E& e) {
  // When E is const, &e.titular has type const std::string*, so one template serves both saving
  // and loading.
  std::vector<decltype(&e.titular)> c;
  for (auto& s : e.series) c.push_back(&s);
  for (auto* s : {&e.a_inicio, &e.a_fin, &e.informe, &e.titulo, &e.titular}) c.push_back(s);
  return c;
}

}  // namespace

std::string texto_proyecto(const EntradasDobleMasa& entradas) {
  return texto_proyecto_lineas(dm_textos::kMarcaProyecto, campos(entradas));
}

Guardado guardar_proyecto(const std::string& ruta, const EntradasDobleMasa& entradas) {
  return guardar_proyecto_lineas(ruta, dm_textos::kMarcaProyecto, campos(entradas));
}

CargaProyecto cargar_proyecto(const std::string& ruta, EntradasDobleMasa& entradas) {
  return cargar_proyecto_lineas(ruta, dm_textos::kMarcaProyecto, campos(entradas));
}

}  // namespace doblemasa
