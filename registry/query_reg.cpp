/*
 * Implements cQueryReg over a RegistryStore. Most high-level methods split a textual key path into
 * a root and a sub-path with ResolveRootKey, open the key, read or write through the store, and
 * close it. The API-named methods pass their arguments straight to the store. Readers go through
 * leerValor and convert the raw bytes by type: DWORDs are decoded little-endian, texts lose their
 * NULs, and anything else becomes a byte array or hex text. EnumKeys and EnumValues fill a vector
 * whose first element is an empty placeholder. ShellFolders caches its collection in colFolders,
 * which GetFolder fills on first use.
 */
#include "query_reg.h"

#include <charconv>

#include "platform/cp1252.h"
#include "platform/numtext.h"

namespace reg = platform::reg;

namespace {

const char kHex[] = "0123456789ABCDEF";

// 24 chars hold any int64_t: the longest, the minimum value, takes 20 characters with its sign.
std::string decimal(int64_t n) {
  char buf[24];
  auto r = std::to_chars(buf, buf + sizeof buf, n);
  return std::string(buf, r.ptr);
}

// Reads up to four bytes little-endian; missing bytes count as zero. For example "\xFF\x01" gives
// 0x01FF = 511, and an empty string gives 0.
int32_t dwordOf(const std::string& data) {
  uint32_t n = 0;
  for (size_t i = 0; i < 4 && i < data.size(); ++i)
    n |= static_cast<uint32_t>(static_cast<unsigned char>(data[i])) << (8 * i);
  return static_cast<int32_t>(n);
}

// "0x000000FF (255)".
std::string dwordText(int32_t n) {
  const uint32_t u = static_cast<uint32_t>(n);
  std::string text = "0x";
  for (int shift = 28; shift >= 0; shift -= 4) text += kHex[(u >> shift) & 15];
  return text + " (" + decimal(n) + ")";
}

// Two digits per byte, each followed by a blank; `padded` false drops a leading zero.
std::string hexBytes(std::string_view data, bool padded) {
  std::string text;
  for (unsigned char b : data) {
    if (padded || b >= 16) text += kHex[b >> 4];
    text += kHex[b & 15];
    text += ' ';
  }
  return text;
}

// SetReg's binary branch drops this last element again, so an array read by GetReg or GetRegBinary
// can be written back unchanged.
cQueryReg::Bytes withSpare(std::string_view data) {
  cQueryReg::Bytes bytes(data.begin(), data.end());
  bytes.push_back(0);
  return bytes;
}

// A stored text without its terminating NUL (a text stored without one stays whole).
std::string withoutNul(std::string data) {
  if (!data.empty() && data.back() == '\0') data.pop_back();
  return data;
}

// Trims blanks only, not tabs: "  a b  " gives "a b", and an all-blank text gives "".
std::string trimmed(const std::string& s) {
  const size_t a = s.find_first_not_of(' ');
  if (a == std::string::npos) return {};
  return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

// True when the path names no key below its root.
bool isEmptyPath(const std::string& path) { return path.find_first_not_of('\\') == std::string::npos; }

// ".txt" from "txt"; nullopt for an empty extension.
std::optional<std::string> extension(const std::string& sExt) {
  // "txt" and ".txt" both give ".txt". A name that already holds a dot anywhere, such as "tar.gz",
  // is kept as given.
  if (sExt.empty() || sExt == ".") return std::nullopt;
  return sExt.find('.') == std::string::npos ? "." + sExt : sExt;
}

// Both paths carry a full root name, which ResolveRootKey splits off whatever hKey EnumValues
// passes.
constexpr const char* kShellFolders =
    "HKEY_USERS\\.Default\\Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders";
constexpr const char* kCurrentVersion = "HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Windows\\CurrentVersion";

}  // namespace

// ---- ColeccionCarpetas ----------------------------------------------------------------

bool ColeccionCarpetas::Add(std::string item, std::string key) {
  // The name is the second argument; the duplicate test ignores letter case, so "Desktop" after
  // "DESKTOP" is refused.
  if (Item(key)) return false;
  entradas_.emplace_back(std::move(key), std::move(item));
  return true;
}

std::optional<std::string> ColeccionCarpetas::Item(std::string_view key) const {
  // Linear search in insertion order; the first name that matches wins.
  for (const auto& [name, path] : entradas_)
    if (platform::sameNameCp1252(name, key)) return path;
  return std::nullopt;
}

std::optional<std::string> ColeccionCarpetas::Item(int index) const {
  // 1-based, as the header says: 0, a negative index or one past Count give nullopt.
  if (index < 1 || index > Count()) return std::nullopt;
  return entradas_[static_cast<size_t>(index - 1)].second;
}

// ---- cQueryReg --------------------------------------------------------------------------

cQueryReg::cQueryReg(platform::RegistryStore& store) : store_(store) {}  // Class_Initialize
cQueryReg::~cQueryReg() = default;                                        // Class_Terminate

const std::vector<cQueryReg::Operacion>& cQueryReg::interfaz() {
  // The order of this table is the order of the published interface; QueryRegBase and DeleteKey
  // carry empty help texts.
  static const std::vector<Operacion> table = {
      {"GetRegDWord", "Obtener un valor DWORD de una entrada del registro"},
      {"GetReg", "Obtener un valor, de cualquier tipo, de una entrada del registro"},
      {"GetRegBinary", "Obtener un valor BINARY de una entrada del registro"},
      {"GetRegString", "Obtener un valor STRING de una entrada del registro"},
      {"QueryRegBase", ""},
      {"OpenKeyEx",
       "Abre una clave del registro, en phkResult devuelve el handle de la clave abierta y se "
       "usará para los siguientes accesos."},
      {"OpenKeyQuery", "Llama a la función del API RegOpenKeyEx"},
      {"EnumValueString", "Llama a la función del API RegEnumValue"},
      {"EnumValue", "Llama a la función del API RegEnumValue"},
      {"CloseKey", "Cierra la clave abierta anteriormente"},
      {"QueryInfoKey", "Llama a la función del API RegQueryInfoKey"},
      {"EnumKeyEx", "Llama a la función del API RegEnumKeyEx"},
      {"ShellFolders", "Devolverá las claves de la clave Shell Folders"},
      {"GetFolder", "Devuelve el directorio de la clave indicada"},
      {"RegSetValue2", "Llama a la función del API RegSetValueEx"},
      {"AsociarExt",
       "Asociar una extensión a un programa o añadir comandos a extensiones ya existentes"},
      {"DeleteKeyWin95",
       "Borra claves del registro, sólo para Windows 95, no funciona en NT ni en Windows 98"},
      {"DesasociarExt", "Desasociar una extensión, borrar las entradas que haya en el registro"},
      {"SetReg", "Asignar un valor de cualquier tipo"},
      {"DeleteKey", ""},
      {"EnumKeys", "Enumera todas las subclaves de la clave indicada"},
      {"EnumValues", "Enumera todos los valores de la clave indicada"},
      {"RegSaveKey",
       "Guarda en un fichero el contenido de una clave con sus subclaves y datos, el formato no "
       "es el habitual de RegEdit"},
  };
  return table;
}

// Strips the root from sKey in place and returns it. "HKEY_LOCAL_MACHINE\Software" gives the local
// machine root with sKey "Software". "HKEY_CURRENT_USER" alone leaves sKey empty, naming the root
// itself.
cQueryReg::RegKey cQueryReg::ResolveRootKey(std::string& sKey, RegKey hKey) {
  std::string name;
  if (sKey.rfind("HKEY_", 0) == 0) {
    const size_t slash = sKey.find('\\');
    name = sKey.substr(0, slash);
    sKey = slash == std::string::npos ? std::string() : sKey.substr(slash + 1);
  } else {
    // Short forms match only with their backslash. "HKCU\X" gives the current user root with sKey
    // "X", but a bare "HKCU" falls through unchanged to the hKey rule below.
    static const std::pair<const char*, RegKey> kShort[] = {
        {"HKCR\\", reg::kClassesRoot},   {"HKCU\\", reg::kCurrentUser},
        {"HKLM\\", reg::kLocalMachine},  {"HKU\\", reg::kUsers},
        {"HKCC\\", reg::kCurrentConfig}, {"HKDD\\", reg::kDynData},
        {"HKPD\\", reg::kPerformanceData}};
    for (const auto& [prefix, root] : kShort) {
      if (sKey.rfind(prefix, 0) == 0) {
        sKey.erase(0, std::string_view(prefix).size());
        return root;
      }
    }
    // No root in the text: the caller's hKey when it is a root, otherwise HKEY_CLASSES_ROOT.
    return reg::isRoot(hKey) ? hKey : reg::kClassesRoot;
  }
  // Walks the root constants by increment from kClassesRoot to kDynData and compares their names;
  // an unknown HKEY_ name falls back to HKEY_CLASSES_ROOT.
  for (RegKey root = reg::kClassesRoot; root <= reg::kDynData; ++root)
    if (reg::rootName(root) == name) return root;
  return reg::kClassesRoot;
}

std::string cQueryReg::StripNulls(const std::string& text, bool multi) {
  // Single text: cut at the first NUL, so "abc\0xyz" gives "abc".
  if (!multi) return text.substr(0, text.find('\0'));
  // Multi-string: "a\0b\0\0" loses its last NUL and the inner ones become blanks, giving "a b ".
  // Text with no NUL at all comes back whole.
  const size_t last = text.rfind('\0');
  if (last == std::string::npos) return text;
  std::string out = text.substr(0, last);
  for (char& c : out)
    if (c == '\0') c = ' ';
  return out;
}

bool cQueryReg::leerValor(const std::string& sKey, const std::string& sValue, RegKey hKey,
                          uint32_t& type, std::string& data) {
  std::string path = sKey;
  const RegKey root = ResolveRootKey(path, hKey);
  RegKey key = 0;
  if (store_.openKeyEx(root, path, reg::kRead, key) != reg::kSuccess) return false;
  // First the type and length, then the value in a buffer of that length.
  uint32_t size = 0;
  bool ok = store_.queryValueEx(key, sValue, 0, &type, nullptr, &size) == reg::kSuccess;
  if (ok) ok = store_.queryValueEx(key, sValue, 0, &type, &data, &size) == reg::kSuccess;
  store_.closeKey(key);
  // Clearing on failure lets callers fall through to their empty-data results without checking
  // which step failed.
  if (!ok) data.clear();
  return ok;
}

cQueryReg::Valor cQueryReg::GetRegDWord(const std::string& sKey, const std::string& sValue,
                                        RegKey hKey, bool bAsString) {
  uint32_t type = 0;
  std::string data;
  int32_t n = 0;
  // A missing value or one of another type gives 0, which with bAsString reads "0x00000000 (0)".
  if (leerValor(sKey, sValue, hKey, type, data) && type == reg::kDword) n = dwordOf(data);
  if (bAsString) return dwordText(n);
  return n;
}

cQueryReg::Valor cQueryReg::GetReg(const std::string& sKey, const std::string& sValue,
                                   RegKey hKey, bool bAsString) {
  uint32_t type = 0;
  std::string data;
  if (leerValor(sKey, sValue, hKey, type, data)) {
    switch (type) {
      case reg::kString:
      case reg::kExpandString:
        // REG_EXPAND_SZ comes back as stored; nothing here expands the variables in it.
        return withoutNul(data);
      case reg::kDword:
        if (bAsString) return dwordText(dwordOf(data));
        return dwordOf(data);
      case reg::kMultiString:
        return StripNulls(data, true);
      default:
        break;
    }
  }
  // Failure also lands here with empty data: the text form gives "" and the array form a single 0
  // element.
  if (bAsString) return hexBytes(data, true);
  return withSpare(data);
}

cQueryReg::Valor cQueryReg::GetRegBinary(const std::string& sKey, const std::string& sValue,
                                         RegKey hKey, bool bAsString) {
  uint32_t type = 0;
  std::string data;
  // Any type other than REG_BINARY reads as empty. The text form is unpadded, unlike GetReg's.
  if (!leerValor(sKey, sValue, hKey, type, data) || type != reg::kBinary) data.clear();
  if (bAsString) return hexBytes(data, false);
  return withSpare(data);
}

std::string cQueryReg::GetRegString(const std::string& sKey, const std::string& sValue,
                                    RegKey hKey) {
  uint32_t type = 0;
  std::string data;
  // Only REG_SZ is accepted here; REG_EXPAND_SZ gives "" although GetReg returns it.
  if (!leerValor(sKey, sValue, hKey, type, data) || type != reg::kString || data.empty()) return {};
  return withoutNul(data);
}

std::string cQueryReg::QueryRegBase(const std::string& sValue, RegKey hKey) {
  std::string data;
  // Initial room of 300 for the value. A non-root hKey falls back to HKEY_CLASSES_ROOT, as in
  // ResolveRootKey. AsociarExt and DesasociarExt call it with an extension such as ".txt" to get
  // the program identifier it names.
  uint32_t size = 300;
  const RegKey root = reg::isRoot(hKey) ? hKey : reg::kClassesRoot;
  if (store_.queryValue(root, sValue, &data, &size) != reg::kSuccess) return {};
  return withoutNul(data);
}

// ulOptions is ignored.
cQueryReg::RegStatus cQueryReg::OpenKeyEx(RegKey hKey, const std::string& lpSubKey, uint32_t,
                                          uint32_t samDesired, RegKey& phkResult) {
  return store_.openKeyEx(hKey, lpSubKey, samDesired, phkResult);
}

cQueryReg::RegStatus cQueryReg::OpenKeyQuery(RegKey hKey, const std::string& lpSubKey, uint32_t,
                                             uint32_t, RegKey& phkResult) {
  // Options and samDesired are ignored; the key is always opened for querying only.
  return store_.openKeyEx(hKey, lpSubKey, reg::kQueryValue, phkResult);
}

cQueryReg::RegStatus cQueryReg::EnumValueString(RegKey hKey, uint32_t dwIndex,
                                                std::string& lpValueName,
                                                uint32_t& lpcbValueName, uint32_t lpReserved,
                                                uint32_t& lpType, std::string& lpData,
                                                uint32_t& lpcbData) {
  return store_.enumValue(hKey, dwIndex, lpValueName, lpcbValueName, lpReserved, &lpType, &lpData,
                          &lpcbData);
}

cQueryReg::RegStatus cQueryReg::EnumValue(RegKey hKey, uint32_t dwIndex, std::string& lpValueName,
                                          uint32_t& lpcbValueName, uint32_t lpReserved,
                                          uint32_t& lpType, Bytes& lpData, uint32_t& lpcbData) {
  std::string data;
  const RegStatus st = store_.enumValue(hKey, dwIndex, lpValueName, lpcbValueName, lpReserved,
                                        &lpType, &data, &lpcbData);
  // The array holds exactly the bytes read, without the extra 0 that withSpare adds, and is left
  // untouched on failure.
  if (st == reg::kSuccess) lpData.assign(data.begin(), data.end());
  return st;
}

cQueryReg::RegStatus cQueryReg::CloseKey(RegKey hKey) { return store_.closeKey(hKey); }

cQueryReg::RegStatus cQueryReg::QueryInfoKey(RegKey hKey, uint32_t& lpcbMaxValueNameLen) {
  platform::RegKeyInfo info;
  const RegStatus st = store_.queryInfoKey(hKey, info);
  // Only the longest value name is passed out; the rest of the key's information is dropped.
  if (st == reg::kSuccess) lpcbMaxValueNameLen = info.maxValueNameLen;
  return st;
}

cQueryReg::RegStatus cQueryReg::EnumKeyEx(RegKey hKey, uint32_t dwIndex, std::string& lpName,
                                          uint32_t& lpcbName) {
  return store_.enumKeyEx(hKey, dwIndex, lpName, lpcbName);
}

ColeccionCarpetas cQueryReg::ShellFolders(bool bSoloClaves) {
  // Rebuilt from scratch on each call. Because Add refuses a held name, the first source that
  // supplies a name wins.
  colFolders = ColeccionCarpetas();
  ColeccionCarpetas nombres;
  auto add = [&](const std::string& name, const std::string& path) {
    if (colFolders.Add(path, name)) nombres.Add(name, name);
  };
  std::vector<std::string> pairs;
  // EnumValues leaves an empty element first and then name, value pairs, so names sit at odd
  // indexes from 1.
  if (EnumValues(pairs, kShellFolders))
    for (size_t i = 1; i + 1 < pairs.size(); i += 2) add(pairs[i], pairs[i + 1]);
  if (EnumValues(pairs, kCurrentVersion))
    for (size_t i = 1; i + 1 < pairs.size(); i += 2)
      if (pairs[i + 1].find(":\\") != std::string::npos) add(pairs[i], pairs[i + 1]);
  // These two always add an entry unless the name is already held, so colFolders is never empty
  // after this call.
  add("WindowsDir", store_.windowsDirectory());
  add("SystemDir", store_.systemDirectory());
  return bSoloClaves ? nombres : colFolders;
}

std::string cQueryReg::GetFolder(std::string_view vIndex) {
  // Filled lazily on first use; after that the cached collection is reused even if the registry
  // changes.
  if (colFolders.Count() == 0) ShellFolders();
  return colFolders.Item(vIndex).value_or("");
}

std::string cQueryReg::GetFolder(int vIndex) {
  if (colFolders.Count() == 0) ShellFolders();
  return colFolders.Item(vIndex).value_or("");
}

cQueryReg::RegStatus cQueryReg::RegSetValue2(RegKey hKey, const std::string& lpSubKey, uint32_t,
                                             std::string& lpData, uint32_t) {
  // dwType and cbData are ignored: lpData is written as REG_SZ under the name lpSubKey, as it is,
  // without the NUL that SetReg appends.
  return store_.setValueEx(hKey, lpSubKey, 0, reg::kString, lpData);
}

void cQueryReg::AsociarExt(std::string sExt, std::string sExe, std::string sCommand, bool bDefault,
                           std::string sProgId, std::string sDescription) {
  sExt = trimmed(sExt);
  sExe = trimmed(sExe);
  sCommand = trimmed(sCommand);
  sProgId = trimmed(sProgId);
  sDescription = trimmed(sDescription);

  const auto ext = extension(sExt);
  if (!ext) return;
  const std::string& e = *ext;

  std::string programa;
  if (!sExe.empty()) {
    // A path given in quotes is the path inside them, and the command keeps them.
    const bool entreComillas = sExe.size() > 1 && sExe.front() == '"' && sExe.back() == '"';
    std::string ruta = entreComillas ? sExe.substr(1, sExe.size() - 2) : sExe;
    if (!ruta.empty()) {
      // For example, sExe C:\Program Files\App\app gains ".exe" and, having a blank, is quoted, so
      // the command becomes "C:\Program Files\App\app.exe" "%1".
      if (ruta.find('.') == std::string::npos) ruta += ".exe";
      // A path with blanks is one argument of the command only between quotes.
      if (entreComillas || ruta.find(' ') != std::string::npos) ruta = "\"" + ruta + "\"";
      programa = ruta + " ";
    }
  }
  // Defaults for ".txt": identifier "progID.txt", described as "Descripción de progID.txt".
  if (sProgId.empty()) sProgId = "progID" + e;
  if (sDescription.empty()) sDescription = "Descripción de " + sProgId;

  const std::string& mostrado = sCommand;
  std::string verbo = sCommand;
  // Only the first '&' is dropped: "&Abrir" gives the verb "Abrir", while the captioned text keeps
  // its accelerator mark.
  if (const size_t amp = verbo.find('&'); amp != std::string::npos) verbo.erase(amp, 1);

  // An extension that already names an identifier keeps it, and the commands are added to that
  // identifier instead.
  if (QueryRegBase(e).empty()) {
    store_.setValue(reg::kClassesRoot, e, reg::kString, sProgId);
    store_.setValue(reg::kClassesRoot, sProgId, reg::kString, sDescription);
  }
  // Read back rather than reusing sProgId, so an existing identifier is honoured and a failed
  // write stops here.
  const std::string progId = QueryRegBase(e);
  if (progId.empty()) return;

  RegKey shell = 0;
  if (store_.createKey(reg::kLocalMachine, "Software\\Classes\\" + progId + "\\shell", shell) !=
      reg::kSuccess)
    return;
  // Nothing extra is written for "open". Without a program, only the caption and the default verb
  // are written.
  if (verbo != "open") store_.setValue(shell, verbo, reg::kString, mostrado);
  if (!programa.empty())
    store_.setValue(shell, verbo + "\\command", reg::kString, programa + "\"%1\"");
  if (bDefault) store_.setValue(shell, "", reg::kString, verbo);
  store_.closeKey(shell);
}

cQueryReg::RegStatus cQueryReg::DeleteKeyWin95(RegKey hKey, const std::string& szKey) {
  // Deletes one key with no descent into subkeys; DeleteKeyTree is the recursive form.
  return store_.deleteKey(hKey, szKey);
}

bool cQueryReg::extensionNombra(const std::string& progId) {
  std::vector<std::string> keys;
  if (!EnumKeys(keys, "HKEY_CLASSES_ROOT")) return false;
  // An extension key holds a "." (AsociarExt puts none in front of "tar.gz"); the
  // identifier's own key does not count.
  for (size_t i = 1; i < keys.size(); ++i)
    if (keys[i].find('.') != std::string::npos && !platform::sameNameCp1252(keys[i], progId) &&
        platform::sameNameCp1252(QueryRegBase(keys[i]), progId))
      return true;
  return false;
}

void cQueryReg::DesasociarExt(const std::string& sExt) {
  const auto ext = extension(sExt);
  if (!ext) return;
  // Read before the extension key is deleted, since the identifier is unreachable afterwards.
  // Deleting the extension first also keeps extensionNombra from counting it.
  const std::string progId = QueryRegBase(*ext);
  if (progId.empty()) return;
  DeleteKeyTree(reg::kClassesRoot, *ext);
  // Another extension may still open its files with the same program.
  if (!extensionNombra(progId)) DeleteKeyTree(reg::kClassesRoot, progId);
}

cQueryReg::RegStatus cQueryReg::SetReg(const std::string& sKey, const std::string& sName,
                                       const Valor& vValue, RegKey hKey, uint32_t RegDataType,
                                       bool bCreateKey) {
  // The data first: a value that does not convert to the type, or a type this method does
  // not write, is refused before any key is opened or made.
  std::string data;
  switch (RegDataType) {
    case reg::kString:
      // A monostate value is refused for every type. An integer is written in decimal and a double
      // in the locale's form.
      if (const auto* s = std::get_if<std::string>(&vValue))
        data = *s;
      else if (const auto* i = std::get_if<int32_t>(&vValue))
        data = decimal(*i);
      else if (const auto* d = std::get_if<double>(&vValue))
        data = platform::localeForm(*d);
      else
        return reg::kInvalidParameter;
      // String data is stored with its terminating NUL.
      data += '\0';
      break;
    case reg::kBinary: {
      const auto* b = std::get_if<Bytes>(&vValue);
      // An array needs at least its spare element; that last element is not written.
      if (b == nullptr || b->empty()) return reg::kInvalidParameter;
      data.assign(b->begin(), b->end() - 1);
      break;
    }
    case reg::kDword: {
      std::optional<int32_t> n;
      // A string counts only when strictLocaleNumber reads all of it as a number.
      if (const auto* i = std::get_if<int32_t>(&vValue))
        n = *i;
      else if (const auto* d = std::get_if<double>(&vValue))
        n = platform::roundToInt32(*d);
      else if (const auto* s = std::get_if<std::string>(&vValue))
        if (auto v = platform::strictLocaleNumber(*s)) n = platform::roundToInt32(*v);
      if (!n) return reg::kInvalidParameter;
      const uint32_t u = static_cast<uint32_t>(*n);
      // Little-endian: 258 is stored as the bytes 02 01 00 00.
      for (int k = 0; k < 4; ++k) data += static_cast<char>((u >> (8 * k)) & 0xFF);
      break;
    }
    default:
      return reg::kInvalidParameter;
  }

  std::string path = sKey;
  const RegKey root = ResolveRootKey(path, hKey);
  RegKey key = 0;
  RegStatus st = store_.openKeyEx(root, path, reg::kWrite, key);
  // Opening for write comes first; with bCreateKey a missing key is made instead.
  if (st != reg::kSuccess && bCreateKey) st = store_.createKey(root, path, key);
  if (st != reg::kSuccess) return st;
  st = store_.setValueEx(key, sName, 0, RegDataType, data);
  store_.closeKey(key);
  return st;
}

cQueryReg::RegStatus cQueryReg::DeleteKey(const std::string& sKey, const std::string& sValue,
                                          RegKey hKey) {
  std::string path = sKey;
  const RegKey root = ResolveRootKey(path, hKey);
  // A non-empty sValue removes only that value. Otherwise the whole key and its subkeys are
  // deleted, through DeleteKeyTree.
  if (!sValue.empty()) {
    RegKey key = 0;
    RegStatus st = store_.openKeyEx(root, path, reg::kWrite, key);
    if (st != reg::kSuccess) return st;
    st = store_.deleteValue(key, sValue);
    store_.closeKey(key);
    return st;
  }
  return DeleteKeyTree(root, path);
}

cQueryReg::RegStatus cQueryReg::DeleteKeyTree(RegKey hKey, const std::string& sKey) {
  // A whole root is never deleted.
  if (isEmptyPath(sKey)) return reg::kInvalidParameter;
  RegKey key = 0;
  RegStatus st = store_.openKeyEx(hKey, sKey, reg::kAllAccess, key);
  if (st != reg::kSuccess) return st;
  // Predefined keys are refused even when opened through a path.
  if (store_.isPredefinedKey(key)) {
    store_.closeKey(key);
    return reg::kAccessDenied;
  }
  platform::RegKeyInfo info;
  st = store_.queryInfoKey(key, info);
  if (st != reg::kSuccess) {
    store_.closeKey(key);
    return st;
  }
  // Walks from the last index down, so deleting a subkey does not shift the indexes still to
  // visit. The +1 leaves room for the terminator.
  for (uint32_t i = info.subKeys; i-- > 0;) {
    std::string name;
    uint32_t size = info.maxSubKeyLen + 1;
    if (store_.enumKeyEx(key, i, name, size) == reg::kSuccess && !name.empty())
      DeleteKeyTree(hKey, sKey + "\\" + name);
  }
  // The key is closed before deleting itself.
  store_.closeKey(key);
  return store_.deleteKey(hKey, sKey);
}

bool cQueryReg::EnumKeys(std::vector<std::string>& colKeys, const std::string& sKey) {
  // Index 0 is an empty placeholder, so the names start at 1.
  colKeys.assign(1, std::string());
  std::string path = sKey;
  const RegKey root = ResolveRootKey(path, 0);
  RegKey key = 0;
  if (store_.openKeyEx(root, path, reg::kRead, key) != reg::kSuccess) return false;
  platform::RegKeyInfo info;
  store_.queryInfoKey(key, info);
  for (uint32_t i = 0; i <= info.subKeys; ++i) {
    std::string name;
    uint32_t size = info.maxSubKeyLen + 1;
    const RegStatus st = store_.enumKeyEx(key, i, name, size);
    // Names returned with more data are kept too.
    if (st == reg::kSuccess || st == reg::kMoreData) colKeys.push_back(name);
  }
  CloseKey(key);
  return true;
}

bool cQueryReg::EnumValues(std::vector<std::string>& colKeys, const std::string& sKey) {
  colKeys.assign(1, std::string());
  std::string path = sKey;
  const RegKey root = ResolveRootKey(path, 0);
  RegKey key = 0;
  if (store_.openKeyEx(root, path, reg::kRead, key) != reg::kSuccess) return false;
  platform::RegKeyInfo info;
  if (store_.queryInfoKey(key, info) == reg::kInvalidParameter) {
    CloseKey(key);
    return false;
  }
  // Output layout: "", name1, text1, name2, text2, and so on. A value that fails to enumerate or
  // convert adds neither its name nor its text.
  for (uint32_t i = 0; i <= info.values; ++i) {
    // The type first, with no room for the name.
    std::string name;
    uint32_t nameSize = 0;
    uint32_t type = 0;
    // With no room for the name, a kMoreData result is expected and still yields the type.
    RegStatus st = store_.enumValue(key, i, name, nameSize, 0, &type, nullptr, nullptr);
    if (st != reg::kSuccess && st != reg::kMoreData) continue;
    nameSize = info.maxValueNameLen + 1;
    std::string data;
    uint32_t dataSize = info.maxValueLen;
    st = store_.enumValue(key, i, name, nameSize, 0, &type, &data, &dataSize);
    if (st != reg::kSuccess) continue;
    std::string text;
    switch (type) {
      case reg::kString:
      case reg::kExpandString:
      case reg::kMultiString:
        text = StripNulls(data, type == reg::kMultiString);
        break;
      case reg::kDword:
        text = decimal(dwordOf(data));
        break;
      default:
        // Other types print as padded hex, zero-filled to the longest value's length, so they
        // share one width. When no value has data they are skipped.
        if (info.maxValueLen == 0) continue;
        data.resize(info.maxValueLen, '\0');
        text = hexBytes(data, true);
        break;
    }
    // The name is cut at its first NUL.
    colKeys.push_back(StripNulls(name, false));
    colKeys.push_back(text);
  }
  CloseKey(key);
  return true;
}

cQueryReg::RegStatus cQueryReg::RegSaveKey(const std::string& sKey, const std::string& lpFile) {
  std::string path = sKey;
  // A path without a root name is taken under HKEY_CURRENT_USER.
  const RegKey root = ResolveRootKey(path, reg::kCurrentUser);
  RegKey key = 0;
  // The key is opened with an access mask of 0.
  RegStatus st = store_.openKeyEx(root, path, 0, key);
  if (st != reg::kSuccess) return st;
  st = store_.saveKey(key, lpFile);
  store_.closeKey(key);
  return st;
}
