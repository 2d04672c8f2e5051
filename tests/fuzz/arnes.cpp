/*
 * Supplies the fuzz harnesses' shared helpers. A folder private to the process is made lazily on
 * the first call to carpeta(), and fichero() and vaciar_carpeta() work inside it. separar() cuts
 * one fuzz input into named files. primer_año() turns an input's first number into a clamped
 * 16-bit year. sin_mensajes() mutes message boxes, and exige() aborts on a broken promise.
 */
#include "arnes.h"

#include <fcntl.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <filesystem>

#include "platform/item_reader.h"
#include "platform/messages.h"
#include "platform/testing/temp_dir.h"

namespace arnes {
namespace {

// Drops every message and answers every question false, i.e. No.
class Silencio : public platform::Messages {
 public:
  void message(const std::string&, const std::string&) override {}
  bool ask(const std::string&, const std::string&) override { return false; }
};

bool nombre_valido(std::string_view n) {
  // At most 64 characters, and never "." or "..". The allowed set has no '/', so every named file
  // lands directly inside the folder.
  if (n.empty() || n.size() > 64 || n == "." || n == "..") return false;
  for (char c : n)
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' ||
          c == '_' || c == '-'))
      return false;
  return true;
}

constexpr std::string_view kCorte = "--8<-- ";

// The first item of the text read as a number (blanks and line ends skipped), 0 when none.
double primer_numero(std::string_view texto) {
  platform::ItemReader lector(texto);
  return lector.number().value_or(0);
}

}  // namespace

const std::string& carpeta() {
  // Built once, on the first call. If making the folder throws, exige aborts with the promise
  // named, so the rethrow is never reached.
  static const platform::TempDir c = [] {
    const char* dada = std::getenv("BRISALDE_FUZZ_TMP");
    try {
      return platform::TempDir(dada && *dada ? std::filesystem::path(dada) : platform::TempDir::inMemory());
    } catch (const std::filesystem::filesystem_error&) {
      exige(false, "a temporary folder can be made");
      throw;
    }
  }();
  static const std::string ruta = c.str();
  return ruta;
}

std::string fichero(const std::string& nombre, std::string_view bytes) {
  const std::string ruta = carpeta() + "/" + nombre;
  // O_TRUNC empties a name reused from an earlier input. The loop resumes after partial writes,
  // and a write returning 0 or -1 aborts.
  const int fd = ::open(ruta.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  exige(fd >= 0, "the harness can write its input file");
  size_t hecho = 0;
  while (hecho < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + hecho, bytes.size() - hecho);
    exige(n > 0, "the harness can write its input file");
    hecho += static_cast<size_t>(n);
  }
  ::close(fd);
  return ruta;
}

void vaciar_carpeta() {
  std::error_code ec;
  // The error_code overloads make a failure to list or remove an entry pass silently instead of
  // throwing.
  for (const auto& e : std::filesystem::directory_iterator(carpeta(), ec))
    std::filesystem::remove_all(e.path(), ec);
}

Ficheros separar(std::string_view datos, const std::string& nombre_unico) {
  Ficheros f;
  // Lines go to the preamble until the first valid cut line, then to the latest file; lines keep
  // their line ends and cut lines are dropped. Example: "a\n--8<-- x.txt\r\nb" gives preamble
  // "a\n" and file x.txt holding "b".
  std::string* destino = &f.preambulo;
  bool alguno = false;
  size_t inicio = 0;
  while (inicio < datos.size()) {
    size_t fin = datos.find('\n', inicio);
    const size_t siguiente = fin == std::string_view::npos ? datos.size() : fin + 1;
    std::string_view linea = datos.substr(inicio, siguiente - inicio);
    std::string_view nombre = linea;
    while (!nombre.empty() && (nombre.back() == '\n' || nombre.back() == '\r')) nombre.remove_suffix(1);
    if (nombre.substr(0, kCorte.size()) == kCorte && nombre_valido(nombre.substr(kCorte.size()))) {
      f.ficheros.emplace_back(std::string(nombre.substr(kCorte.size())), std::string());
      destino = &f.ficheros.back().second;
      alguno = true;
    } else {
      destino->append(linea);
    }
    inicio = siguiente;
  }
  // With no cut line, the whole input becomes the single file.
  if (!alguno) {
    f.ficheros.emplace_back(nombre_unico, std::move(f.preambulo));
    f.preambulo.clear();
  }
  return f;
}

int16_t primer_año(std::string_view texto) {
  const double v = primer_numero(texto);
  // The negated tests also catch NaN, which becomes -32768. For example 40000 gives 32767, while
  // 1990.5 rounds to 1991.
  if (!(v > -32768) || !(v < 32767)) return v >= 32767 ? 32767 : -32768;
  return static_cast<int16_t>(std::lround(v));
}

void sin_mensajes() {
  // Static, so the pointer handed to setMessages stays valid for the whole process.
  static Silencio silencio;
  platform::setMessages(&silencio);
}

void exige(bool cumple, const char* promesa) {
  if (cumple) return;
  std::fputs((std::string("promesa incumplida: ") + promesa + "\n").c_str(), stderr);
  std::abort();
}

}  // namespace arnes
