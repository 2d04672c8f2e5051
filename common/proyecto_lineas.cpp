/*
 * Writes and reads the project files that hold one line per box. The text is the marker followed
 * by one CR LF line per field, converted from UTF-8 to Windows-1252. A save checks every field
 * with rechazo_de_valor before writing atomically. A load compares the first item with the marker,
 * then takes one whole line per field.
 */
#include "common/proyecto_lineas.h"

#include "common/common.h"
#include "platform/cp1252.h"
#include "platform/item_reader.h"
#include "platform/textfile.h"

std::string texto_proyecto_lineas(std::string_view marca, const std::vector<const std::string*>& campos) {
  std::string texto = std::string(marca) + "\r\n";
  for (const std::string* campo : campos) texto += *campo + "\r\n";
  return platform::utf8ToCp1252(texto);
}

Guardado guardar_proyecto_lineas(const std::string& ruta, std::string_view marca,
                                 const std::vector<const std::string*>& campos) {
  for (const std::string* campo : campos)
    if (auto rechazo = rechazo_de_valor(*campo)) return {std::move(*rechazo)};
  if (!platform::writeFileAtomic(ruta, texto_proyecto_lineas(marca, campos))) return {mensaje_escritura(ruta)};
  return {};  // written
}

CargaProyecto cargar_proyecto_lineas(const std::string& ruta, std::string_view marca,
                                     const std::vector<std::string*>& campos) {
  const auto bytes = platform::readFileBytes(ruta);
  if (!bytes) return CargaProyecto::no_se_lee;
  platform::ItemReader lineas(*bytes);

  // The marker is the first item of the file, as any reader of items takes it.
  const auto primera = lineas.line();
  const auto marca_leida = primera ? platform::ItemReader(platform::utf8ToCp1252(*primera)).text()
                                   : std::nullopt;
  // A file that cannot be read and one whose first item is not the marker give different results,
  // and neither touches the fields.
  if (!marca_leida || *marca_leida != marca) return CargaProyecto::no_es_proyecto;

  std::vector<std::string> leidas;
  // Every line is gathered into a local vector first, so the fields are assigned only once the
  // load can no longer fail; a file with too few lines yields empty strings for the rest.
  for (size_t i = 0; i < campos.size(); ++i) leidas.push_back(lineas.line().value_or(std::string()));
  for (size_t i = 0; i < campos.size(); ++i) *campos[i] = std::move(leidas[i]);
  return CargaProyecto::correcta;
}
