#include "common/escritura.h"

#include "common/common.h"
#include "platform/cp1252.h"
#include "platform/messages.h"
#include "platform/profile.h"

namespace {

std::optional<std::string> rechazo_de_caracter(std::optional<char32_t> c) {
  if (!c) return std::nullopt;
  return platform::outsideCp1252Message(*c);
}

bool mostrar(const std::optional<std::string>& rechazo) {
  if (!rechazo) return true;
  platform::messages().message(*rechazo);
  return false;
}

}  // namespace

std::optional<std::string> rechazo_cp1252(std::string_view texto) {
  return rechazo_de_caracter(platform::firstCharOutsideCp1252(texto));
}

std::optional<std::string> rechazo_cp1252(const platform::PrintWriter& w) { return rechazo_de_caracter(w.unwritable()); }

bool comprobar_cp1252(std::string_view texto) { return mostrar(rechazo_cp1252(texto)); }

bool comprobar_cp1252(const platform::PrintWriter& w) { return mostrar(rechazo_cp1252(w)); }

bool guardar_informe(const platform::PrintWriter& w, const std::string& ruta) {
  if (!comprobar_cp1252(w)) return false;
  if (w.save(ruta)) return true;
  platform::messages().message(mensaje_escritura(ruta));
  return false;
}

std::string mensaje_salto_de_linea(std::string_view texto) {
  return "El texto \"" + std::string(texto) + "\" tiene un salto de línea y no se puede escribir";
}

std::optional<std::string> rechazo_de_valor(std::string_view texto) {
  if (auto rechazo = rechazo_cp1252(texto)) return rechazo;
  if (texto.find_first_of("\r\n") != std::string_view::npos) return mensaje_salto_de_linea(texto);
  return std::nullopt;
}

Guardado guardar_perfil(const std::string& ruta, const std::vector<ClaveProyecto>& claves) {
  // Every key applied to the file's lines in memory, then the file written once, whole. The
  // editor refuses every value that rechazo_de_valor refuses: only a refused key is asked
  // which message it takes.
  platform::ProfileEditor editor(ruta);
  for (const ClaveProyecto& k : claves)
    if (!editor.write(k.seccion, k.clave, k.valor))
      return {rechazo_de_valor(k.valor).value_or(mensaje_escritura(ruta))};
  if (!editor.commit()) return {mensaje_escritura(ruta)};
  return {};  // written
}
