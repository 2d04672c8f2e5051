/*
 * The rechazo_ functions only return an optional message. The comprobar_ and guardar_ wrappers
 * show that message through platform::messages() and return a bool. Project saves apply every key
 * in a ProfileEditor before one commit. Respaldo records each file's prior state and replays those
 * states in reverse.
 */
#include "common/escritura.h"

#include <unistd.h>

#include "common/common.h"
#include "platform/cp1252.h"
#include "platform/messages.h"
#include "platform/profile.h"
#include "platform/textfile.h"

namespace {

// No character means nothing to refuse.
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

std::optional<std::string> rechazo_de_informe(const platform::PrintWriter& w) {
  if (auto rechazo = rechazo_de_caracter(w.unwritable())) return rechazo;
  // An unwritable character is checked before non-finite numbers, so a report with both gets the
  // character's message.
  if (w.nonFinite()) return kErrorEnElCalculo;
  return std::nullopt;
}

bool comprobar_cp1252(std::string_view texto) { return mostrar(rechazo_cp1252(texto)); }

bool comprobar_informe(const platform::PrintWriter& w) { return mostrar(rechazo_de_informe(w)); }

bool guardar_informe(const platform::PrintWriter& w, const std::string& ruta) {
  if (!comprobar_informe(w)) return false;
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
  // Reached only after every key was accepted, so a failed commit is a file that cannot be
  // written.
  if (!editor.commit()) return {mensaje_escritura(ruta)};
  return {};  // written
}

void Respaldo::guardar(const std::string& ruta) {
  for (const Copia& c : copias_)
    if (c.ruta == ruta) return;
  // A file that exists but cannot be read has existia true and bytes nullopt, so restaurar leaves
  // it as it is.
  copias_.push_back({ruta, platform::fileId(ruta).has_value(), platform::readFileBytes(ruta)});
}

void Respaldo::restaurar() {
  // Last replaced first, so a path named twice ends as it was at the start.
  for (auto c = copias_.rbegin(); c != copias_.rend(); ++c) {
    // Saved bytes are written back. A file absent at the start is unlinked at its writeTarget. A
    // file that existed but could not be read gets neither.
    if (c->bytes)
      platform::writeFileBytes(c->ruta, *c->bytes);
    else if (!c->existia)
      ::unlink(platform::writeTarget(c->ruta).c_str());
  }
  // Cleared, so a second restaurar does nothing.
  copias_.clear();
}
