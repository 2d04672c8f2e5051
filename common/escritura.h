#pragma once
// What the tools write into their Windows-1252 files: every text passes the one check of
// the characters that the code page lacks (platform::firstCharOutsideCp1252) before anything
// is written, so that no character of the user's is ever written as "?"; a project's values
// must also hold no line break, since each takes one line. Files are written whole.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/print_writer.h"

// The one check of a text that goes into a Windows-1252 file (a report, a project, an
// engine's input): the message that names its first character that the code page lacks
// ("El carácter "Δ" (U+0394) no existe en Windows-1252 y no se puede escribir"); nullopt
// when it has none.
std::optional<std::string> rechazo_cp1252(std::string_view texto);
// The check with its message: false, after telling the user, when the text is refused.
bool comprobar_cp1252(std::string_view texto);

// The general message of a calculation that went wrong.
inline constexpr const char* kErrorEnElCalculo = "Error en el calculo";

// Why what a writer was given may not be saved: rechazo_cp1252 of its texts, or, as a last
// guard behind each run's own checks, a number that is no finite number (never written as
// "Infinity" or "NaN"), kErrorEnElCalculo. nullopt when it may be saved.
std::optional<std::string> rechazo_de_informe(const platform::PrintWriter& w);
// The check with its message, as comprobar_cp1252.
bool comprobar_informe(const platform::PrintWriter& w);

// Writes a report built by `w`: refused by comprobar_informe before anything is written, and
// told when the file cannot be written (mensaje_escritura). False then.
bool guardar_informe(const platform::PrintWriter& w, const std::string& ruta);

// The message of a value that holds a line break: "El texto "<texto>" tiene un salto de
// línea y no se puede escribir".
std::string mensaje_salto_de_linea(std::string_view texto);
// Why `texto` cannot be a value of a project file, which takes one line per value: the
// message of its first character that Windows-1252 lacks, or of a line break. nullopt
// when it can be written.
std::optional<std::string> rechazo_de_valor(std::string_view texto);

// What a project save did: written when `mensaje` is empty; else it tells why nothing was
// written: a value refused (rechazo_de_valor) or a file that cannot be written
// (mensaje_escritura).
struct Guardado {
  std::string mensaje;
  explicit operator bool() const { return mensaje.empty(); }
};

// One key of an initialisation file, as the file takes it.
struct ClaveProyecto {
  const char* seccion;
  std::string clave, valor;
};
// Writes the keys, in order, into the initialisation file `ruta` by the rules of single
// writes (platform/profile.h), in one atomic write. A refused value stops the save before
// anything is written.
Guardado guardar_perfil(const std::string& ruta, const std::vector<ClaveProyecto>& claves);

// The content files had before a run replaced them, to put back when the run fails: each
// file's bytes, or that there was no file.
class Respaldo {
 public:
  // Remembers the file as it is now; a file already remembered keeps its first state.
  void guardar(const std::string& ruta);
  // Puts every remembered file back (a file that did not exist is removed, through its
  // links, never the link itself; one that could not be read is left) and forgets them.
  void restaurar();

 private:
  struct Copia {
    std::string ruta;
    bool existia;
    std::optional<std::string> bytes;  // nullopt when there was no file to read
  };
  std::vector<Copia> copias_;
};
