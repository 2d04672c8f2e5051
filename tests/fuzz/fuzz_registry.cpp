// The registry file: any file is either damaged, and then every call answers 1009 and the
// file keeps its bytes, or read whole. A byte-order mark, CR LF line ends, a blank line at
// the end or the end line added to a version 1 file change neither; a file read whole reads
// the same with a blank line more and as version 1 wrote it (no end line). A change is
// written in the current version, and a second store reading the file finds the same tree
// as the store that wrote it.

#include "arnes.h"
#include "platform/registry_store.h"
#include "platform/textfile.h"

namespace {

namespace reg = platform::reg;
using platform::RegistryStore;
using platform::RegKey;

// The key's values and subkeys, as text, every handle closed again.
std::string arbol(RegistryStore& s, RegKey key, int profundidad) {
  std::string out;
  platform::RegKeyInfo info;
  arnes::exige(s.queryInfoKey(key, info) == reg::kSuccess, "an open key tells its sizes");
  for (uint32_t i = 0;; ++i) {
    std::string nombre, datos;
    uint32_t tamaño_nombre = info.maxValueNameLen + 1, tamaño = info.maxValueLen, tipo = 0;
    const auto st = s.enumValue(key, i, nombre, tamaño_nombre, 0, &tipo, &datos, &tamaño);
    if (st == reg::kNoMoreItems) break;
    arnes::exige(st == reg::kSuccess, "a value fits the room its key announced");
    out += "\"" + nombre + "\"=" + std::to_string(tipo) + ":" + datos + "\n";
  }
  if (profundidad > 64) return out;
  for (uint32_t i = 0;; ++i) {
    std::string nombre;
    uint32_t tamaño = info.maxSubKeyLen + 1;
    const auto st = s.enumKeyEx(key, i, nombre, tamaño);
    if (st == reg::kNoMoreItems) break;
    arnes::exige(st == reg::kSuccess, "a subkey name fits the room its key announced");
    RegKey sub = 0;
    arnes::exige(s.openKeyEx(key, nombre, reg::kRead, sub) == reg::kSuccess, "a listed subkey opens");
    out += "[" + nombre + "]\n" + arbol(s, sub, profundidad + 1) + "[/]\n";
    s.closeKey(sub);
  }
  return out;
}

std::string todo(RegistryStore& s) {
  std::string out;
  for (RegKey raiz = reg::kClassesRoot; raiz <= reg::kDynData; ++raiz)
    out += reg::rootName(raiz) + "\n" + arbol(s, raiz, 0);
  return out;
}

constexpr std::string_view kBom = "\xEF\xBB\xBF";
constexpr std::string_view kCabecera = "Brisalde registry 2";

// Forms of a file that read as it does, whole or damaged: with one byte-order mark more or
// less, with CR LF line ends, without a blank line at its end, and a version 1 file with
// an end line.
std::vector<std::string> iguales(const std::string& texto) {
  std::vector<std::string> out;
  if (texto.empty()) return out;  // an empty file is the empty registry, nothing more
  if (!texto.starts_with(kBom)) out.push_back(std::string(kBom) + texto);
  const std::string sin_bom = texto.substr(texto.starts_with(kBom) ? kBom.size() : 0);
  if (sin_bom.size() < texto.size() && !sin_bom.empty() && !sin_bom.starts_with(kBom)) out.push_back(sin_bom);
  if (texto.find('\r') == std::string::npos) {
    std::string crlf;
    for (char c : texto) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    out.push_back(crlf);
  }
  if (texto.size() >= 2 && texto.ends_with("\n") && texto[texto.size() - 2] == '\n')
    out.push_back(texto.substr(0, texto.size() - 1));
  // A version 1 file of whole lines, and the same with the end line that later ones carry.
  const bool version1 =
      sin_bom.starts_with("Brisalde registry 1\n") || sin_bom.starts_with("Brisalde registry 1\r\n");
  if (version1 && texto.ends_with("\n") && texto.find("\n[fin]") == std::string::npos)
    out.push_back(texto + "[fin]\n");
  return out;
}

// Forms of a file read whole that read the same: with a blank line more at its end, and as
// version 1 wrote it, without the end line (the first line "[fin]") where there is one.
std::vector<std::string> variantes(const std::string& texto) {
  std::vector<std::string> out;
  if (texto.empty()) return out;
  out.push_back(texto + "\n");
  const size_t cabecera = texto.starts_with(kBom) ? kBom.size() : 0;
  const size_t fin = texto.find("\n[fin]");
  if (fin != std::string::npos) {
    std::string v1 = texto.substr(0, fin + 1);
    v1[cabecera + kCabecera.size() - 1] = '1';
    out.push_back(v1);
  }
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes = arnes::bytes(data, size);
  const std::string ruta = arnes::fichero("registry.txt", bytes);
  RegistryStore a(ruta);
  const std::string leido = a.damaged() ? std::string() : todo(a);
  for (const std::string& otra : iguales(std::string(bytes))) {
    RegistryStore v(arnes::fichero("variante.txt", otra));
    arnes::exige(v.damaged() == a.damaged() && (a.damaged() || todo(v) == leido),
                 "a byte-order mark, CR LF, a blank line or version 1's end line change nothing");
  }
  RegKey clave = 0;
  if (a.damaged()) {
    arnes::exige(a.createKey(reg::kCurrentUser, "Fuzz", clave) == reg::kBadDatabase, "a damaged file answers 1009");
    arnes::exige(a.setValue(reg::kCurrentUser, "Fuzz", reg::kString, "x") == reg::kBadDatabase,
                 "a damaged file answers 1009");
    arnes::exige(platform::readFileBytes(ruta) == std::string(bytes), "a damaged file is never written");
    return 0;
  }
  for (const std::string& otra : variantes(std::string(bytes))) {
    RegistryStore v(arnes::fichero("variante.txt", otra));
    arnes::exige(!v.damaged() && todo(v) == leido, "a blank line more or version 1 reads the same");
  }
  arnes::exige(a.createKey(reg::kCurrentUser, "Fuzz\\Clave", clave) == reg::kSuccess, "a key can be made");
  arnes::exige(a.setValueEx(clave, "v", 0, reg::kBinary, std::string("\x01\0%\"", 4)) == reg::kSuccess,
               "a value can be written");
  a.closeKey(clave);
  arnes::exige(a.saveKey(reg::kCurrentUser, arnes::carpeta() + "/guardada.txt") == reg::kSuccess,
               "a key can be saved");
  const std::string escrito = platform::readFileBytes(ruta).value_or("");
  arnes::exige(escrito.starts_with(std::string(kCabecera) + "\n") && escrito.ends_with("\n[fin]\n"),
               "a change writes the current version with its end line");
  RegistryStore b(ruta);
  arnes::exige(!b.damaged(), "what a store writes reads back");
  arnes::exige(todo(a) == todo(b), "what a store writes reads back the same");
  return 0;
}
