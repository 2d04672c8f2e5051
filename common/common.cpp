/*
 * Defines the program-wide globals and the shared helpers. The file checks reset error_fichero,
 * set it to -1 on failure and tell the user. Paths are split at their last backslash or slash.
 * Replace-all is built on the 1-based reemplazar_en. The viewer is started as a separate program,
 * given an absolute path, and any failure is reported through the desktop's message.
 */
#include "common/common.h"

#include <algorithm>
#include <filesystem>

#include "platform/desktop.h"
#include "platform/numtext.h"
#include "platform/program_folder.h"
#include "platform/textfile.h"

int16_t error_fichero = 0;
int16_t error_calculo = 0;
std::string path_inicial;
std::string path_programa;
std::string path_mirtale;
std::array<std::string, 13> meses;
std::string separador_decimal;
std::string fichero_ayuda;

namespace {

// Both separators count, so Windows-style and POSIX paths split alike.
size_t ultimo_separador(const std::string& ruta) { return ruta.find_last_of("\\/"); }

}  // namespace

std::string mensaje_lectura(const std::string& nombre) {
  return "No se puede abrir " + nombre + " para lectura.\r\nCompruebe que existe el fichero y el path es correcto.";
}

std::string mensaje_escritura(const std::string& nombre) { return platform::cannotWriteMessage(nombre); }

std::string mensaje_falta_año(const std::string& nombre, const std::string& año) {
  return "El fichero " + nombre + " no contiene el año " + año + ".";
}

std::string mensaje_valor_excesivo(const std::string& nombre, const std::string& año) {
  return "El fichero " + nombre + " tiene en el año " + año + " un valor demasiado grande para el cálculo.";
}

std::string mensaje_resultado_excesivo(const std::string& nombre) {
  return "Los valores del fichero " + nombre + " dan un resultado demasiado grande para el cálculo.";
}

void comprobar_lectura(const std::string& nombre) {
  // Reset first, so a passing check clears the -1 left by an earlier failure.
  error_fichero = 0;
  if (!platform::canReadFile(nombre)) {
    error_fichero = -1;
    platform::messages().message(mensaje_lectura(nombre));
  }
}

void comprobar_escritura(const std::string& nombre) {
  error_fichero = 0;
  // Proves the path writable without creating or emptying anything under its name: a run
  // refused after the check leaves its outputs as they were, at every moment.
  if (!platform::probeWritable(nombre)) {
    error_fichero = -1;
    platform::messages().message(mensaje_escritura(nombre));
  }
}

std::string nombre_fichero(const std::string& ruta) {
  const size_t p = ultimo_separador(ruta);
  // With no separator the whole text is the name: "C:\a\b.txt" gives "b.txt"; "b.txt" stays
  // "b.txt".
  return p == std::string::npos ? ruta : ruta.substr(p + 1);
}

std::string carpeta_fichero(const std::string& ruta) {
  const size_t p = ultimo_separador(ruta);
  // The folder keeps its final separator: "a/b.txt" gives "a/"; a bare name gives an empty folder.
  return p == std::string::npos ? std::string() : ruta.substr(0, p + 1);
}

std::string reemplazar_en(const std::string& s, int pos, const std::string& nuevo, int n) {
  // pos is clamped, so 0 or a negative acts as 1 and a position past the end appends. Example:
  // "abcdef", pos 3, n 2, nuevo "X" gives start 2, count 2, and the result "abXef".
  const size_t start = pos < 1 ? 0 : std::min(static_cast<size_t>(pos - 1), s.size());
  // A negative n removes nothing and only inserts; n is capped at what remains after start.
  const size_t count = n < 0 ? 0 : std::min(static_cast<size_t>(n), s.size() - start);
  return s.substr(0, start) + nuevo + s.substr(start + count);
}

std::string reemplazar_todo(std::string& texto, const std::string& buscar, const std::string& nuevo) {
  if (buscar.empty()) return texto;
  // Search on after each replacement, so the loop ends whatever the replacement holds.
  size_t from = 0;
  size_t p;
  while ((p = texto.find(buscar, from)) != std::string::npos) {
    // The 0-based find position becomes reemplazar_en's 1-based position.
    texto = reemplazar_en(texto, static_cast<int>(p) + 1, nuevo, static_cast<int>(buscar.size()));
    // Continues after the inserted text. Example: "aa", buscar "a", nuevo "aa": p=0 gives "aaa"
    // with from=2; p=2 gives "aaaa" with from=4; then the search finds nothing and stops.
    from = p + nuevo.size();
  }
  return texto;
}

void llenar_meses_y_separador() {
  separador_decimal = std::string(1, platform::decimalSeparator());
  // Index 0 is left empty so that month numbers 1 to 12 index the array directly.
  meses = {"",      "Octubre", "Noviembre", "Diciembre", "Enero",  "Febrero",
           "Marzo", "Abril",   "Mayo",      "Junio",     "Julio",  "Agosto", "Septiembre"};
}

std::string carpeta_programa() {
  std::string carpeta = platform::programFolder();
  while (carpeta.size() > 1 && carpeta.back() == '/') carpeta.pop_back();
  return carpeta;
}

std::string programa_visor() { return platform::programFolder() + "brisalde-visor"; }

std::string mensaje_visor() { return "No se puede iniciar el visor de textos " + programa_visor(); }

bool abrir_en_visor(const std::string& ruta) {
  // Always an absolute path: a name such as "-reverse" would be taken for an option.
  std::error_code ec;
  std::string absoluta = std::filesystem::absolute(ruta, ec).lexically_normal().string();
  // If the path cannot be made absolute, or comes out empty, the given path is passed unchanged.
  if (ec || absoluta.empty()) absoluta = ruta;
  if (platform::desktop().startProgram(programa_visor(), {absoluta})) return true;
  platform::desktop().message(mensaje_visor());
  return false;
}
