#include "correlation/cor_proyecto.h"

#include <vector>

#include "correlation/cor_textos.h"

namespace correlacion {
namespace {

// The boxes in file order, after the marker (read-only when `e` is).
template <typename E>
auto campos(E& e) {
  std::vector<decltype(&e.titular)> c;
  for (auto& s : e.series) c.push_back(&s);
  for (auto* s : {&e.a_inicio, &e.a_fin, &e.resultados, &e.coeficiente, &e.titular}) c.push_back(s);
  return c;
}

// The boxes as the file holds them: the coefficient with a point.
EntradasCorrelacion en_fichero(EntradasCorrelacion e) {
  for (char& c : e.coeficiente)
    if (c == ',') c = '.';
  return e;
}

}  // namespace

std::string texto_proyecto(const EntradasCorrelacion& entradas) {
  const EntradasCorrelacion copia = en_fichero(entradas);
  return texto_proyecto_lineas(cor_textos::kMarcaProyecto, campos(copia));
}

Guardado guardar_proyecto(const std::string& ruta, const EntradasCorrelacion& entradas) {
  const EntradasCorrelacion copia = en_fichero(entradas);
  return guardar_proyecto_lineas(ruta, cor_textos::kMarcaProyecto, campos(copia));
}

CargaProyecto cargar_proyecto(const std::string& ruta, EntradasCorrelacion& entradas) {
  return cargar_proyecto_lineas(ruta, cor_textos::kMarcaProyecto, campos(entradas));
}

}  // namespace correlacion
