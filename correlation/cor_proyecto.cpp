#include "correlation/cor_proyecto.h"

#include <vector>

#include "correlation/cor_textos.h"
#include "platform/cp1252.h"
#include "platform/item_reader.h"
#include "platform/textfile.h"

namespace correlacion {
namespace {

// The boxes in file order, after the marker.
std::vector<std::string*> campos(EntradasCorrelacion& e) {
  std::vector<std::string*> c;
  for (std::string& s : e.series) c.push_back(&s);
  for (std::string* s : {&e.a_inicio, &e.a_fin, &e.resultados, &e.coeficiente, &e.titular}) c.push_back(s);
  return c;
}

}  // namespace

std::string texto_proyecto(const EntradasCorrelacion& entradas) {
  EntradasCorrelacion copia = entradas;
  for (char& c : copia.coeficiente)
    if (c == ',') c = '.';
  std::string texto = std::string(cor_textos::kMarcaProyecto) + "\r\n";
  for (const std::string* campo : campos(copia)) texto += *campo + "\r\n";
  return platform::utf8ToCp1252(texto);
}

bool guardar_proyecto(const std::string& ruta, const EntradasCorrelacion& entradas) {
  return platform::writeFileAtomic(ruta, texto_proyecto(entradas));
}

CargaProyecto cargar_proyecto(const std::string& ruta, EntradasCorrelacion& entradas) {
  const auto bytes = platform::readFileBytes(ruta);
  if (!bytes) return CargaProyecto::no_se_lee;
  platform::ItemReader lineas(*bytes);

  // The marker is the first item of the file, as any reader of items takes it.
  const auto primera = lineas.line();
  const auto marca = primera ? platform::ItemReader(platform::utf8ToCp1252(*primera)).text()
                             : std::nullopt;
  if (!marca || *marca != cor_textos::kMarcaProyecto) return CargaProyecto::no_es_proyecto;

  EntradasCorrelacion leidas;
  for (std::string* campo : campos(leidas)) *campo = lineas.line().value_or(std::string());
  entradas = leidas;
  return CargaProyecto::correcta;
}

}  // namespace correlacion
