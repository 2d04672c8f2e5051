// The registry file: any file is either damaged, and then every call answers 1009 and the
// file keeps its bytes, or read whole; then a change is written, and a second store reading
// the file finds the same tree as the store that wrote it.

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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes = arnes::bytes(data, size);
  const std::string ruta = arnes::fichero("registry.txt", bytes);
  RegistryStore a(ruta);
  RegKey clave = 0;
  if (a.damaged()) {
    arnes::exige(a.createKey(reg::kCurrentUser, "Fuzz", clave) == reg::kBadDatabase, "a damaged file answers 1009");
    arnes::exige(a.setValue(reg::kCurrentUser, "Fuzz", reg::kString, "x") == reg::kBadDatabase,
                 "a damaged file answers 1009");
    arnes::exige(platform::readFileBytes(ruta) == std::string(bytes), "a damaged file is never written");
    return 0;
  }
  todo(a);
  arnes::exige(a.createKey(reg::kCurrentUser, "Fuzz\\Clave", clave) == reg::kSuccess, "a key can be made");
  arnes::exige(a.setValueEx(clave, "v", 0, reg::kBinary, std::string("\x01\0%\"", 4)) == reg::kSuccess,
               "a value can be written");
  a.closeKey(clave);
  arnes::exige(a.saveKey(reg::kCurrentUser, arnes::carpeta() + "/guardada.txt") == reg::kSuccess,
               "a key can be saved");
  RegistryStore b(ruta);
  arnes::exige(!b.damaged(), "what a store writes reads back");
  arnes::exige(todo(a) == todo(b), "what a store writes reads back the same");
  return 0;
}
