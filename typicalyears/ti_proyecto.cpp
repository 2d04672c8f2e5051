#include "typicalyears/ti_proyecto.h"

#include <vector>

#include "platform/cp1252.h"
#include "platform/item_reader.h"
#include "platform/textfile.h"
#include "shell/common.h"
#include "typicalyears/ti_textos.h"

namespace tipo {
namespace {

// The boxes in file order, after the marker.
std::vector<std::string*> campos(EntradasTipo& e) {
  std::vector<std::string*> c;
  for (FilaEstacion& f : e.filas)
    for (std::string* s : {&f.series, &f.años, &f.inferior, &f.superior}) c.push_back(s);
  for (std::string* s : {&e.resultados, &e.balance, &e.informe}) c.push_back(s);
  return c;
}

}  // namespace

std::string texto_proyecto(const EntradasTipo& entradas) {
  EntradasTipo copia = entradas;
  for (FilaEstacion& f : copia.filas) {
    reemplazar_todo(f.inferior, ",", ".");
    reemplazar_todo(f.superior, ",", ".");
  }
  std::string texto = std::string(ti_textos::kMarcaProyecto) + "\r\n";
  for (const std::string* campo : campos(copia)) texto += *campo + "\r\n";
  return platform::utf8ToCp1252(texto);
}

bool guardar_proyecto(const std::string& ruta, const EntradasTipo& entradas) {
  return platform::writeFileAtomic(ruta, texto_proyecto(entradas));
}

CargaProyecto cargar_proyecto(const std::string& ruta, EntradasTipo& entradas) {
  const auto bytes = platform::readFileBytes(ruta);
  if (!bytes) return CargaProyecto::no_se_lee;
  platform::ItemReader lineas(*bytes);

  // The marker is the first item of the file, as any reader of items takes it.
  const auto primera = lineas.line();
  const auto marca = primera ? platform::ItemReader(platform::utf8ToCp1252(*primera)).text()
                             : std::nullopt;
  if (!marca || *marca != ti_textos::kMarcaProyecto) return CargaProyecto::no_es_proyecto;

  EntradasTipo leidas;
  for (std::string* campo : campos(leidas)) *campo = lineas.line().value_or(std::string());
  entradas = leidas;
  return CargaProyecto::correcta;
}

}  // namespace tipo
