#include "common/escritura.h"

#include "common/common.h"
#include "platform/cp1252.h"
#include "platform/messages.h"
#include "platform/profile.h"

namespace {

bool rehusar(std::optional<char32_t> c) {
  if (!c) return true;
  platform::messages().message(platform::outsideCp1252Message(*c));
  return false;
}

}  // namespace

bool comprobar_cp1252(std::string_view texto) { return rehusar(platform::firstCharOutsideCp1252(texto)); }

bool comprobar_cp1252(const platform::PrintWriter& w) { return rehusar(w.unwritable()); }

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
  if (const auto c = platform::firstCharOutsideCp1252(texto)) return platform::outsideCp1252Message(*c);
  if (texto.find_first_of("\r\n") != std::string_view::npos) return mensaje_salto_de_linea(texto);
  return std::nullopt;
}

Guardado guardar_perfil(const std::string& ruta, const std::vector<ClaveProyecto>& claves) {
  // Every key applied to the file's lines in memory, then the file written once, whole.
  platform::ProfileEditor editor(ruta);
  for (const ClaveProyecto& k : claves) {
    if (auto rechazo = rechazo_de_valor(k.valor)) return {std::move(*rechazo)};
    if (!editor.write(k.seccion, k.clave, k.valor)) return {mensaje_escritura(ruta)};
  }
  if (!editor.commit()) return {mensaje_escritura(ruta)};
  return {};  // written
}
