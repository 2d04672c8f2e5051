// The registry layer: keys and typed values kept in one text file, handles with their
// rights, status codes, damaged and cut files, failed writes, several stores and processes
// on one file, and what the system presents.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>

#include "platform/registry_store.h"
#include "platform/registry_system.h"
#include "platform/textfile.h"
#include "platform/testing/temp_dir.h"

using platform::RegistryStore;
using platform::RegKey;
using platform::RegKeyInfo;
using platform::RegStatus;
namespace reg = platform::reg;

namespace {

// Test fixture that bundles a temporary folder, the registry file path inside it, the presented
// system keys and the store under test. Members initialize in declaration order, so dir must stay
// above file, whose initializer calls dir.file().
struct Registro {
  platform::TempDir dir;
  // The conf/brisalde folders do not exist at first. load() creates them, and the missing-file
  // test relies on nothing being there until a change is written.
  std::string file = dir.file("conf/brisalde/registry.txt");
  // Tests that fill system.keys call reload() afterwards, so the store built next is constructed
  // with those keys.
  platform::RegSystem system;
  std::unique_ptr<RegistryStore> store;

  // Building the store here means every test starts with a store over a file that does not exist
  // yet.
  Registro() { reload(); }
  // Replaces the store with a fresh one over the same file. Tests use this to prove that what they
  // check comes from the file alone and not from memory left by earlier calls.
  void reload() { store = std::make_unique<RegistryStore>(file, system); }

  // createKey creates every missing key along the path, or opens the key when it already exists. A
  // failure is a non-fatal expectation that names the path, and the 0 handle is then returned. The
  // caller owns the handle and must close it.
  RegKey create(RegKey root, const std::string& path) {
    RegKey key = 0;
    EXPECT_EQ(store->createKey(root, path, key), reg::kSuccess) << path;
    return key;
  }
  // Creates the key path first so the write has a parent. Reserved is passed as 0, since any other
  // value is refused as invalid. Only the status of the write is returned, and a createKey failure
  // shows up through create's own expectation.
  RegStatus set(RegKey root, const std::string& path, const std::string& name, uint32_t type,
                const std::string& data) {
    const RegKey key = create(root, path);
    const RegStatus st = store->setValueEx(key, name, 0, type, data);
    store->closeKey(key);
    return st;
  }
  // The value's data, or "status N" when it cannot be read.
  std::string get(RegKey root, const std::string& path, const std::string& name,
                  uint32_t* type = nullptr) {
    // Opening with read rights alone is enough for a query. A refused open returns early as
    // "status N", so callers compare one string for both data and errors; a missing key or value
    // prints as "status 2".
    RegKey key = 0;
    RegStatus st = store->openKeyEx(root, path, reg::kRead, key);
    if (st != reg::kSuccess) return "status " + std::to_string(st);
    std::string data;
    // A 1 MiB (1048576-byte) capacity is more than any test value needs, so kMoreData never
    // appears here.
    uint32_t size = 1 << 20;
    // A null type pointer is passed through, and the store then does not report the type.
    st = store->queryValueEx(key, name, 0, type, &data, &size);
    store->closeKey(key);
    return st == reg::kSuccess ? data : "status " + std::to_string(st);
  }
  std::string fileText() const { return platform::readFileBytes(file).value_or("<none>"); }
  // Puts `text` in place of the file and loads it.
  void load(const std::string& text) {
    std::filesystem::create_directories(std::filesystem::path(file).parent_path());
    // Writes the bytes exactly as given, with no line-end conversion, so byte-order marks and CR
    // LF reach the store unchanged.
    ASSERT_TRUE(platform::writeFileBytes(file, text));
    reload();
  }
};

// A single NUL byte. Values of string type carry their terminating NUL in the data the store
// returns, while their sz lines in the file show the text without it.
const std::string kNul(1, '\0');
// The UTF-8 byte-order mark. The reader accepts one at the very start of the file.
const std::string kBom = "\xEF\xBB\xBF";

// The text with every LF made CR LF.
std::string crlf(const std::string& text) {
  std::string out;
  // Each "\n" becomes "\r\n". For example, "a\nb" becomes "a\r\nb"; a "\r" already in the text is
  // left alone.
  for (char c : text) out += c == '\n' ? std::string("\r\n") : std::string(1, c);
  return out;
}

// A file as the version before the end line wrote it, byte for byte: the header
// "Brisalde registry 1", the roots in their order, subkeys in name order (letter case aside),
// a key's line only where it has values or no subkeys, its values in the order they were
// made, every line ended by LF, and no end line.
const std::string kVersion1 =
    "Brisalde registry 1\n"
    "[HKEY_CURRENT_USER\\Software\\Brisalde]\n"
    "\"Texto\"=sz:\"hola %22mundo%22 al 100%25\"\n"
    "\"Ruta\"=expand_sz:\"%25HOME%25\\datos\"\n"
    "\"Numero\"=dword:FFFFFFFF\n"
    "\"Datos\"=hex(3):01,0A,FF\n"
    "\"Lista\"=hex(7):61,00,62,00,00\n"
    "\"Ninguno\"=hex(0):\n"
    "\"Raro\"=hex(74565):7F,80\n"
    "\"Sin NUL\"=hex(1):61,62\n"
    "\"Corto\"=hex(4):01,02\n"
    "\"\"=sz:\"por defecto\"\n"
    "\"Dos líneas\"=sz:\"uno%0D%0Ados%09tres\"\n"
    "[HKEY_CURRENT_USER\\Software\\Brisalde\\Vacía]\n"
    "[HKEY_CURRENT_USER\\Software\\Brisalde\\Ventana%25]\n"
    "\"Ancho\"=dword:00000320\n"
    "[HKEY_LOCAL_MACHINE\\Software\\Classes\\.bri]\n"
    "\"\"=sz:\"Brisalde.Proyecto\"\n"
    "[HKEY_USERS\\.Default\\Software\\X]\n"
    "\"v\"=dword:00000001\n"
    "[HKEY_CURRENT_CONFIG]\n"
    "\"Raíz\"=sz:\"r\"\n";

}  // namespace

// The first write creates the file, and the exact bytes are compared. Version 2 writes the header
// "Brisalde registry 2" and closes the file with the end line "[fin]".
TEST(RegistryStore, EveryTypeIsWrittenToTheFileAndReadBack) {
  Registro r;
  const std::string key = "Software\\Brisalde";
  // Passed with its NUL but written as sz:"hola", so the writer drops exactly one trailing NUL,
  // and reading adds it back.
  r.set(reg::kCurrentUser, key, "Texto", reg::kString, "hola" + kNul);
  r.set(reg::kCurrentUser, key, "Ruta", reg::kExpandString, "%HOME%\\x" + kNul);
  // The four bytes FF 00 00 00 are written as dword:000000FF. The dword is read little-endian and
  // shown as eight hex digits.
  r.set(reg::kCurrentUser, key, "Numero", reg::kDword, std::string("\xFF\0\0\0", 4));
  r.set(reg::kCurrentUser, key, "Datos", reg::kBinary, "\x01\x0A\xFF");
  r.set(reg::kCurrentUser, key, "Lista", reg::kMultiString, std::string("a\0b\0\0", 5));
  r.set(reg::kCurrentUser, key, "", reg::kString, "por defecto" + kNul);
  // Vacia gets no values and no subkeys, which is why it still has its own bracket line. Software
  // has only subkeys and no values, so it gets no line.
  r.store->closeKey(r.create(reg::kCurrentUser, key + "\\Vacia"));

  // The "%" of %HOME% is written as %25, and the backslash in the value stays literal. Binary and
  // multi-string data are written as comma-separated hex pairs under their type number.
  EXPECT_EQ(r.fileText(),
            "Brisalde registry 2\n"
            "[HKEY_CURRENT_USER\\Software\\Brisalde]\n"
            "\"Texto\"=sz:\"hola\"\n"
            "\"Ruta\"=expand_sz:\"%25HOME%25\\x\"\n"
            "\"Numero\"=dword:000000FF\n"
            "\"Datos\"=hex(3):01,0A,FF\n"
            "\"Lista\"=hex(7):61,00,62,00,00\n"
            "\"\"=sz:\"por defecto\"\n"
            "[HKEY_CURRENT_USER\\Software\\Brisalde\\Vacia]\n"
            "[fin]\n");

  // Reading through a fresh store shows the file alone carries every type and byte.
  r.reload();
  struct Case {
    const char* name;
    uint32_t type;
    std::string data;
  };
  const Case cases[] = {
      {"Texto", reg::kString, "hola" + kNul},
      {"Ruta", reg::kExpandString, "%HOME%\\x" + kNul},
      {"Numero", reg::kDword, std::string("\xFF\0\0\0", 4)},
      {"Datos", reg::kBinary, "\x01\x0A\xFF"},
      {"Lista", reg::kMultiString, std::string("a\0b\0\0", 5)},
      {"", reg::kString, "por defecto" + kNul},
  };
  for (const Case& c : cases) {
    uint32_t type = 0;
    EXPECT_EQ(r.get(reg::kCurrentUser, key, c.name, &type), c.data) << c.name;
    EXPECT_EQ(type, c.type) << c.name;
  }
  // The bracket line with no values is enough to recreate an empty key.
  RegKey empty = 0;
  EXPECT_EQ(r.store->openKeyEx(reg::kCurrentUser, key + "\\Vacia", reg::kRead, empty), reg::kSuccess);
}

// Quotes, percent signs, CR LF, tabs, brackets, backslashes in value names, and embedded or
// missing NULs must all come back byte for byte, with the same type.
TEST(RegistryStore, AwkwardNamesAndDataSurviveTheFile) {
  Registro r;
  struct Case {
    std::string path, name;
    uint32_t type;
    std::string data;
  };
  const Case cases[] = {
      {"A\\Con \"comillas\" y %", "nombre \"raro\" %41", reg::kString, "línea 1\r\nlínea 2\t%" + kNul},
      {"A\\[corchetes]", "barra\\invertida", reg::kString, "C:\\Archivos de programa" + kNul},
      {"A\\Vacío", "sin fin", reg::kString, "texto sin NUL"},
      {"A\\Vacío", "dentro", reg::kString, std::string("a\0b", 3) + kNul},
      {"A\\Vacío", "corto", reg::kDword, "\x01\x02"},
      {"A\\Vacío", "nada", reg::kBinary, ""},
      {"A\\Vacío", "tipo raro", 0x12345, "\x7F\x80"},
  };
  for (const Case& c : cases) EXPECT_EQ(r.set(reg::kLocalMachine, c.path, c.name, c.type, c.data), reg::kSuccess);
  r.reload();
  // The writer must produce a file its own reader accepts. Otherwise every later call would answer
  // kBadDatabase.
  ASSERT_FALSE(r.store->damaged());
  for (const Case& c : cases) {
    uint32_t type = 0;
    EXPECT_EQ(r.get(reg::kLocalMachine, c.path, c.name, &type), c.data) << c.name;
    EXPECT_EQ(type, c.type) << c.name;
  }
}

// Keys and values match without regard to letter case, but each keeps the spelling it was first
// made with.
TEST(RegistryStore, NamesMatchWithoutLetterCaseAndKeepTheirOwn) {
  Registro r;
  r.set(reg::kCurrentUser, "Software\\Mixto", "Valor", reg::kString, "1" + kNul);
  // Lands in the same key and overwrites the same value. The data becomes "2", while the names
  // keep their first spelling.
  r.set(reg::kCurrentUser, "SOFTWARE\\mixto", "VALOR", reg::kString, "2" + kNul);
  EXPECT_EQ(r.get(reg::kCurrentUser, "software\\MIXTO", "valor"), "2" + kNul);
  RegKey key = 0;
  ASSERT_EQ(r.store->openKeyEx(reg::kCurrentUser, "software", reg::kRead, key), reg::kSuccess);
  std::string name;
  uint32_t size = 100;
  // Subkey 0 of Software is the one key created. A size of 100 leaves room, and it comes back as
  // 5, the length of "Mixto" without any terminator.
  EXPECT_EQ(r.store->enumKeyEx(key, 0, name, size), reg::kSuccess);
  EXPECT_EQ(name, "Mixto");
  EXPECT_EQ(size, 5u);
}

// Case folding also covers accented capitals such as Ó and Ñ. The file keeps the first spelling,
// "Año", even though the second write used "AÑO".
TEST(RegistryStore, AccentedNamesMatchWithoutLetterCaseAndListInThatOrder) {
  Registro r;
  r.set(reg::kCurrentUser, "Software\\Configuración", "Año", reg::kString, "1" + kNul);
  r.set(reg::kCurrentUser, "SOFTWARE\\CONFIGURACIÓN", "AÑO", reg::kString, "2" + kNul);
  EXPECT_EQ(r.get(reg::kCurrentUser, "software\\configuración", "año"), "2" + kNul);
  EXPECT_EQ(r.fileText(), "Brisalde registry 2\n[HKEY_CURRENT_USER\\Software\\Configuración]\n\"Año\"=sz:\"2\"\n[fin]\n");
  RegKey key = 0;
  // kSetValue is the only right deleteValue needs here.
  ASSERT_EQ(r.store->openKeyEx(reg::kCurrentUser, "SOFTWARE\\CONFIGURACIÓN", reg::kSetValue, key), reg::kSuccess);
  EXPECT_EQ(r.store->deleteValue(key, "AÑO"), reg::kSuccess);
  r.store->closeKey(key);
  // Succeeds because the key has no subkeys left. Its parent Software is not removed, so it still
  // appears in the listing below.
  EXPECT_EQ(r.store->deleteKey(reg::kCurrentUser, "SOFTWARE\\CONFIGURACIÓN"), reg::kSuccess);

  // "ÁRBOL" matches the existing "Árbol", so createKey opens that key rather than making a second
  // one.
  for (const char* name : {"ñu", "Ñandú", "Árbol", "Zeta", "ábaco", "ÁRBOL"}) r.store->closeKey(r.create(reg::kCurrentUser, name));
  std::vector<std::string> listed;
  for (uint32_t i = 0;; ++i) {
    std::string name;
    uint32_t size = 100;
    if (r.store->enumKeyEx(reg::kCurrentUser, i, name, size) != reg::kSuccess) break;
    listed.push_back(name);
  }
  // Keys list case-insensitively. The unaccented names Software and Zeta come before every
  // accented first letter, then ábaco, Árbol, Ñandú and ñu follow; ábaco precedes Árbol because b
  // sorts before r.
  EXPECT_EQ(listed, (std::vector<std::string>{"Software", "Zeta", "ábaco", "Árbol", "Ñandú", "ñu"}));
}

// A file may hold names that differ only in accented case. The reader folds them into one entry,
// where the later data wins but the first spelling is kept. The file is not marked damaged.
TEST(RegistryStore, AFileWithNamesThatDifferOnlyInAccentedCaseReadsThemAsOne) {
  Registro r;
  r.load("Brisalde registry 2\n"
         "[HKEY_CURRENT_USER\\Música]\n"
         "\"Año\"=sz:\"1\"\n"
         "\"AÑO\"=sz:\"2\"\n"
         "[HKEY_CURRENT_USER\\MÚSICA]\n"
         "\"Otro\"=sz:\"3\"\n"
         "[fin]\n");
  ASSERT_FALSE(r.store->damaged());
  EXPECT_EQ(r.get(reg::kCurrentUser, "MÚSICA", "año"), "2" + kNul);
  EXPECT_EQ(r.get(reg::kCurrentUser, "música", "OTRO"), "3" + kNul);
  RegKeyInfo info;
  ASSERT_EQ(r.store->queryInfoKey(reg::kCurrentUser, info), reg::kSuccess);
  // Música and MÚSICA count as one subkey of the root.
  EXPECT_EQ(info.subKeys, 1u);
  // Any change rewrites the whole file, so the merged form replaces the duplicates: Otro now sits
  // under Música, and only the "2" of Año remains.
  r.set(reg::kCurrentUser, "Otra", "v", reg::kString, "4" + kNul);
  EXPECT_EQ(r.fileText(),
            "Brisalde registry 2\n"
            "[HKEY_CURRENT_USER\\Música]\n"
            "\"Año\"=sz:\"2\"\n"
            "\"Otro\"=sz:\"3\"\n"
            "[HKEY_CURRENT_USER\\Otra]\n"
            "\"v\"=sz:\"4\"\n"
            "[fin]\n");
}

// Classes root and Software\Classes under the local-machine root are the same keys, seen from
// either side.
TEST(RegistryStore, ClassesRootShowsTheMachineClasses) {
  Registro r;
  // The short setValue form writes the default value of the subkey ".txt". It stores the text with
  // a NUL added, which is why the read expects one.
  EXPECT_EQ(r.store->setValue(reg::kClassesRoot, ".txt", reg::kString, "progID.txt"), reg::kSuccess);
  EXPECT_EQ(r.get(reg::kLocalMachine, "Software\\Classes\\.txt", ""), "progID.txt" + kNul);
  r.set(reg::kLocalMachine, "Software\\Classes\\progID.txt\\shell", "", reg::kString, "open" + kNul);
  EXPECT_EQ(r.get(reg::kClassesRoot, "progID.txt\\shell", ""), "open" + kNul);
}

// Each operation is tried on a fresh handle to K opened with the listed rights. A denied call must
// leave the data as it was.
TEST(RegistryStore, HandlesAnswerOnlyForTheirRights) {
  Registro r;
  r.set(reg::kCurrentUser, "K", "v", reg::kString, "x" + kNul);
  r.store->closeKey(r.create(reg::kCurrentUser, "K\\Sub"));

  struct Case {
    const char* what;
    uint32_t access;
    RegStatus expected;
  };
  using Op = std::function<RegStatus(RegistryStore&, RegKey)>;
  // createKey on an existing subkey opens it, so read rights are enough; making a new subkey needs
  // write rights. saveKey succeeds even on a handle opened with no rights.
  const std::vector<std::pair<Case, Op>> cases = {
      {{"read refuses a value write", reg::kRead, reg::kAccessDenied},
       [](RegistryStore& s, RegKey k) { return s.setValueEx(k, "w", 0, reg::kString, "y"); }},
      {{"read refuses a value deletion", reg::kRead, reg::kAccessDenied},
       [](RegistryStore& s, RegKey k) { return s.deleteValue(k, "v"); }},
      {{"read refuses a new subkey", reg::kRead, reg::kAccessDenied},
       [](RegistryStore& s, RegKey k) { RegKey n; return s.createKey(k, "Nueva", n); }},
      {{"read opens an existing subkey", reg::kRead, reg::kSuccess},
       [](RegistryStore& s, RegKey k) { RegKey n; return s.createKey(k, "Sub", n); }},
      {{"write refuses a query", reg::kWrite, reg::kAccessDenied},
       [](RegistryStore& s, RegKey k) { uint32_t t; return s.queryValueEx(k, "v", 0, &t, nullptr, nullptr); }},
      {{"write sets a value", reg::kWrite, reg::kSuccess},
       [](RegistryStore& s, RegKey k) { return s.setValueEx(k, "w", 0, reg::kString, "y"); }},
      {{"query-value refuses listing subkeys", reg::kQueryValue, reg::kAccessDenied},
       [](RegistryStore& s, RegKey k) { std::string n; uint32_t z = 9; return s.enumKeyEx(k, 0, n, z); }},
      {{"no rights still saves", 0, reg::kSuccess},
       [&r](RegistryStore& s, RegKey k) { return s.saveKey(k, r.dir.file("k.txt")); }},
  };
  // The handle is closed after each case, and a failed close is reported against that case.
  for (const auto& [c, op] : cases) {
    RegKey key = 0;
    ASSERT_EQ(r.store->openKeyEx(reg::kCurrentUser, "K", c.access, key), reg::kSuccess) << c.what;
    EXPECT_EQ(op(*r.store, key), c.expected) << c.what;
    EXPECT_EQ(r.store->closeKey(key), reg::kSuccess) << c.what;
  }
  // The denied deletion did not remove v.
  EXPECT_EQ(r.get(reg::kCurrentUser, "K", "v"), "x" + kNul);
}

// The status codes the store returns for short buffers, bad parameters, missing items, protected
// keys and stale handles.
TEST(RegistryStore, StatusCodes) {
  Registro r;
  r.set(reg::kCurrentUser, "K", "v", reg::kString, "abcdef" + kNul);
  r.store->closeKey(r.create(reg::kCurrentUser, "K\\Sub"));
  RegKey key = r.create(reg::kCurrentUser, "K");

  RegKey other = 0;
  EXPECT_EQ(r.store->openKeyEx(reg::kCurrentUser, "Falta", reg::kRead, other), reg::kFileNotFound);
  EXPECT_EQ(r.get(reg::kCurrentUser, "K", "falta"), "status 2");
  std::string data;
  // The data is "abcdef" plus its NUL, 7 bytes. A capacity of 3 gives kMoreData and sets size to
  // the 7 bytes needed.
  uint32_t size = 3;
  EXPECT_EQ(r.store->queryValueEx(key, "v", 0, nullptr, &data, &size), reg::kMoreData);
  EXPECT_EQ(size, 7u);
  // A null data pointer turns the call into a size query. It succeeds and still reports 7.
  size = 0;
  EXPECT_EQ(r.store->queryValueEx(key, "v", 0, nullptr, nullptr, &size), reg::kSuccess);
  EXPECT_EQ(size, 7u);
  // Any non-zero reserved argument is refused.
  EXPECT_EQ(r.store->queryValueEx(key, "v", 1, nullptr, nullptr, &size), reg::kInvalidParameter);
  std::string name;
  // A name capacity of 2 counts a terminator: "Sub" needs 4, so only the single character "S" is
  // returned together with kMoreData.
  uint32_t nameSize = 2;
  EXPECT_EQ(r.store->enumKeyEx(key, 0, name, nameSize), reg::kMoreData);
  EXPECT_EQ(name, "S");
  // K has just one subkey, so index 1 ends the listing.
  EXPECT_EQ(r.store->enumKeyEx(key, 1, name, nameSize), reg::kNoMoreItems);
  // A key with a subkey cannot be deleted, and neither can a root or the Software\Classes key. A
  // missing key gives kFileNotFound.
  EXPECT_EQ(r.store->deleteKey(reg::kCurrentUser, "K"), reg::kAccessDenied);  // has a subkey
  EXPECT_EQ(r.store->deleteKey(reg::kCurrentUser, ""), reg::kAccessDenied);   // a root
  EXPECT_EQ(r.store->deleteKey(reg::kLocalMachine, "Software\\Classes"), reg::kAccessDenied);
  EXPECT_EQ(r.store->deleteKey(reg::kCurrentUser, "K\\Falta"), reg::kFileNotFound);
  // The short setValue form refuses kDword.
  EXPECT_EQ(r.store->setValue(reg::kCurrentUser, "K", reg::kDword, "1"), reg::kInvalidParameter);
  // A number that was never handed out is an invalid handle.
  EXPECT_EQ(r.store->closeKey(0x4321), reg::kInvalidHandle);

  // The sub handle stays open while its key is deleted through another handle. Calls on it then
  // give kKeyDeleted, it closes once, and a second close is an invalid handle.
  RegKey sub = r.create(reg::kCurrentUser, "K\\Sub");
  EXPECT_EQ(r.store->deleteKey(key, "Sub"), reg::kSuccess);
  EXPECT_EQ(r.store->setValueEx(sub, "x", 0, reg::kString, "y"), reg::kKeyDeleted);
  EXPECT_EQ(r.store->closeKey(sub), reg::kSuccess);
  EXPECT_EQ(r.store->closeKey(sub), reg::kInvalidHandle);
  EXPECT_EQ(r.store->closeKey(key), reg::kSuccess);
}

// When the write of the file fails, the call returns kCantWrite, the file keeps its old bytes, and
// the store rolls its memory back to match.
TEST(RegistryStore, AFailedWriteLeavesTheOldFileAndUndoesTheChange) {
  Registro r;
  r.set(reg::kCurrentUser, "K", "v", reg::kString, "viejo" + kNul);
  const std::string before = r.fileText();

  // The new file is written beside the old one, then the "crash" comes before the rename.
  bool fail = true;
  // The third constructor argument replaces how the file is written. While fail is set, it drops
  // the new bytes beside the file and reports failure, acting as a crash between writing and
  // renaming.
  RegistryStore store(r.file, {}, [&](const std::string& path, std::string_view bytes) {
    if (!fail) return platform::writeFileAtomic(path, bytes);
    platform::writeFileBytes(path + ".tmp-crash", bytes);
    return false;
  });
  RegKey key = 0;
  ASSERT_EQ(store.openKeyEx(reg::kCurrentUser, "K", reg::kAllAccess, key), reg::kSuccess);
  // Changing an existing value, adding one, deleting one and creating a key all fail the same way.
  EXPECT_EQ(store.setValueEx(key, "v", 0, reg::kString, "nuevo" + kNul), reg::kCantWrite);
  EXPECT_EQ(store.setValueEx(key, "w", 0, reg::kString, "otro" + kNul), reg::kCantWrite);
  EXPECT_EQ(store.deleteValue(key, "v"), reg::kCantWrite);
  RegKey made = 0;
  EXPECT_EQ(store.createKey(key, "Nueva", made), reg::kCantWrite);
  EXPECT_EQ(r.fileText(), before);

  // The store still holds what the file holds.
  std::string data;
  uint32_t size = 100;
  EXPECT_EQ(store.queryValueEx(key, "v", 0, nullptr, &data, &size), reg::kSuccess);
  EXPECT_EQ(data, "viejo" + kNul);
  EXPECT_EQ(store.queryValueEx(key, "w", 0, nullptr, nullptr, &size), reg::kFileNotFound);
  EXPECT_EQ(store.openKeyEx(key, "Nueva", reg::kRead, made), reg::kFileNotFound);

  // With the real atomic write back, the same change succeeds, and a fresh store reads it from the
  // file.
  fail = false;
  EXPECT_EQ(store.setValueEx(key, "v", 0, reg::kString, "nuevo" + kNul), reg::kSuccess);
  store.closeKey(key);
  r.reload();
  EXPECT_EQ(r.get(reg::kCurrentUser, "K", "v"), "nuevo" + kNul);
}

// A file the reader refuses is marked damaged. The file stays byte for byte as found, and calls
// that create, write or open answer kBadDatabase.
TEST(RegistryStore, ADamagedFileIsNeverOverwritten) {
  // The faults in order: no header, a value before any key line, an unknown root, a dword of two
  // hex digits, a bad hex digit, a percent sign without two hex digits, an empty path part, an
  // escaped backslash inside a key name, a key after the end line, and two end lines.
  std::vector<std::string> damaged = {
      "no es un registro\n[fin]\n",
      "Brisalde registry 1\n\"v\"=sz:\"sin clave\"\n[fin]\n",
      "Brisalde registry 1\n[HKEY_INVENTADA\\K]\n[fin]\n",
      "Brisalde registry 1\n[HKEY_CURRENT_USER\\K]\n\"v\"=dword:12\n[fin]\n",
      "Brisalde registry 1\n[HKEY_CURRENT_USER\\K]\n\"v\"=hex(3):0G\n[fin]\n",
      "Brisalde registry 1\n[HKEY_CURRENT_USER\\K]\n\"v\"=sz:\"%4\"\n[fin]\n",
      "Brisalde registry 1\n[HKEY_CURRENT_USER\\K\\\\L]\n[fin]\n",
      "Brisalde registry 1\n[HKEY_CURRENT_USER\\K%5CL]\n[fin]\n",
      // The end line is the last one.
      "Brisalde registry 1\n[fin]\n[HKEY_CURRENT_USER\\K]\n",
      "Brisalde registry 1\n[HKEY_CURRENT_USER\\K]\n[fin]\n[fin]\n",
  };
  // The same faults in the current version.
  for (size_t i = 1, n = damaged.size(); i < n; ++i)
    damaged.push_back("Brisalde registry 2" + damaged[i].substr(19));
  // v2 has no end line. In version 2 that counts as a cut file, even with a byte-order mark or CR
  // LF added.
  const std::string v2 = "Brisalde registry 2\n[HKEY_CURRENT_USER\\K]\n\"v\"=sz:\"x\"\n";
  // After the end line only blank lines may follow: text, a space-only line, a space after [fin]
  // or a key line there are refused. Also refused: two marks or a mark other than UTF-8, an
  // unknown version 3, and version 1 files whose last line lacks its LF.
  const std::vector<std::string> more = {
      // No end line.
      v2,
      kBom + v2,
      crlf(v2),
      // After the end line only blank lines.
      v2 + "[fin]\nx\n",
      v2 + "[fin]\n \n",
      v2 + "[fin] \n",
      v2 + "[fin]\n\n[HKEY_CURRENT_USER\\L]\n",
      "Brisalde registry 1\n[HKEY_CURRENT_USER\\K]\n[fin]\n\nx",
      // One byte-order mark, at the start.
      kBom + kBom + v2 + "[fin]\n",
      "\xFF\xFE" + v2 + "[fin]\n",
      // A version this program does not know: written by a later one.
      "Brisalde registry 3\n[HKEY_CURRENT_USER\\K]\n\"v\"=sz:\"x\"\n[fin]\n",
      "Brisalde registry 3\n",
      // A version 1 file whose last line lost its end.
      "Brisalde registry 1",
      "Brisalde registry 1\n[HKEY_CURRENT_USER\\K]\n\"v\"=hex(3):01,0A",
  };
  // The version 2 copies are built from the second entry on, because the first has no header to
  // replace. substr(19) drops exactly "Brisalde registry 1", whose 19 characters are swapped for
  // the version 2 header.
  damaged.insert(damaged.end(), more.begin(), more.end());
  // Every damaged text gets a new fixture, so nothing from the previous file carries over.
  for (const std::string& text : damaged) {
    Registro r;
    std::filesystem::create_directories(std::filesystem::path(r.file).parent_path());
    ASSERT_TRUE(platform::writeFileBytes(r.file, text));
    r.reload();
    EXPECT_TRUE(r.store->damaged()) << text;
    RegKey key = 0;
    EXPECT_EQ(r.store->createKey(reg::kCurrentUser, "K", key), reg::kBadDatabase) << text;
    EXPECT_EQ(r.store->setValue(reg::kCurrentUser, "K", reg::kString, "x"), reg::kBadDatabase) << text;
    // Even opening a root is refused, so reads fail as well as writes.
    EXPECT_EQ(r.store->openKeyEx(reg::kCurrentUser, "", reg::kRead, key), reg::kBadDatabase) << text;
    EXPECT_EQ(r.fileText(), text);
  }
  // A folder where the file should be is no registry file either.
  Registro r;
  std::filesystem::create_directories(r.file);
  r.reload();
  EXPECT_TRUE(r.store->damaged());
}

// A version 2 file cut at any line end is missing its end line. It must be refused and left
// exactly as cut.
TEST(RegistryStore, AFileCutAtALineEndIsDamagedAndKeptAsItIs) {
  Registro r;
  r.set(reg::kCurrentUser, "Software\\A", "v", reg::kString, "uno" + kNul);
  r.set(reg::kCurrentUser, "Software\\B", "w", reg::kDword, std::string("\x02\0\0\0", 4));
  const std::string whole = r.fileText();
  // The written file ends with "[fin]\n", 6 bytes.
  ASSERT_EQ(whole.substr(whole.size() - 6), "[fin]\n");
  // Every cut at a line end short of the end line, the header alone included.
  for (size_t end = whole.find('\n'); end + 1 < whole.size(); end = whole.find('\n', end + 1)) {
    const std::string cut = whole.substr(0, end + 1);
    ASSERT_TRUE(platform::writeFileBytes(r.file, cut));
    r.reload();
    EXPECT_TRUE(r.store->damaged()) << cut;
    RegKey key = 0;
    EXPECT_EQ(r.store->createKey(reg::kCurrentUser, "Software\\C", key), reg::kBadDatabase) << cut;
    EXPECT_EQ(r.store->setValue(reg::kCurrentUser, "Software\\A", reg::kString, "dos"), reg::kBadDatabase) << cut;
    // get opens first, so it returns the open's status, which is kBadDatabase for a damaged file.
    EXPECT_EQ(r.get(reg::kCurrentUser, "Software\\A", "v"), "status 1009") << cut;
    EXPECT_EQ(r.fileText(), cut);
  }
  // Whole, with LF or CR LF line ends, it reads again.
  std::string crlf;
  for (char c : whole) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  for (const std::string& text : {whole, crlf}) {
    ASSERT_TRUE(platform::writeFileBytes(r.file, text));
    r.reload();
    EXPECT_FALSE(r.store->damaged());
    EXPECT_EQ(r.get(reg::kCurrentUser, "Software\\A", "v"), "uno" + kNul);
  }
}

// A version 1 file reads without being rewritten. Its next change writes the whole file in version
// 2, with the same lines except the header, the changed value, the new value and the end line.
TEST(RegistryStore, AFileOfThePreviousVersionReadsAndItsNextChangeRewritesItInTheNewOne) {
  struct Case {
    RegKey root;
    std::string path, name;
    uint32_t type;
    std::string data;
  };
  const std::string key = "Software\\Brisalde";
  // How version 1 encodes each value. %22 is a quote and %25 a percent sign. hex(0) is kNone, and
  // hex(74565) is the type 0x12345, since 74565 = 65536 + 8192 + 768 + 64 + 5. A hex(1) string
  // lacks its NUL, and hex(4) holds a two-byte dword.
  std::vector<Case> cases = {
      {reg::kCurrentUser, key, "Texto", reg::kString, "hola \"mundo\" al 100%" + kNul},
      {reg::kCurrentUser, key, "Ruta", reg::kExpandString, "%HOME%\\datos" + kNul},
      {reg::kCurrentUser, key, "Numero", reg::kDword, "\xFF\xFF\xFF\xFF"},
      {reg::kCurrentUser, key, "Datos", reg::kBinary, "\x01\x0A\xFF"},
      {reg::kCurrentUser, key, "Lista", reg::kMultiString, std::string("a\0b\0\0", 5)},
      {reg::kCurrentUser, key, "Ninguno", reg::kNone, ""},
      {reg::kCurrentUser, key, "Raro", 0x12345, "\x7F\x80"},
      {reg::kCurrentUser, key, "Sin NUL", reg::kString, "ab"},
      {reg::kCurrentUser, key, "Corto", reg::kDword, "\x01\x02"},
      {reg::kCurrentUser, key, "", reg::kString, "por defecto" + kNul},
      {reg::kCurrentUser, key, "Dos líneas", reg::kString, "uno\r\ndos\ttres" + kNul},
      {reg::kCurrentUser, key + "\\Ventana%", "Ancho", reg::kDword, std::string("\x20\x03\0\0", 4)},
      {reg::kClassesRoot, ".bri", "", reg::kString, "Brisalde.Proyecto" + kNul},
      {reg::kUsers, ".Default\\Software\\X", "v", reg::kDword, std::string("\x01\0\0\0", 4)},
      {reg::kCurrentConfig, "", "Raíz", reg::kString, "r" + kNul},
  };
  // ASSERT inside the lambda leaves only the lambda, so the test goes on to its next step even if
  // the store is damaged.
  auto expectEveryValue = [&](Registro& r, const char* when) {
    ASSERT_FALSE(r.store->damaged()) << when;
    for (const Case& c : cases) {
      uint32_t type = 0;
      EXPECT_EQ(r.get(c.root, c.path, c.name, &type), c.data) << when << ": " << c.name;
      EXPECT_EQ(type, c.type) << when << ": " << c.name;
    }
    RegKey empty = 0;
    // Vacía has a bracket line and nothing else, and must still open.
    EXPECT_EQ(r.store->openKeyEx(reg::kCurrentUser, key + "\\Vacía", reg::kRead, empty), reg::kSuccess) << when;
    r.store->closeKey(empty);
  };

  Registro r;
  r.load(kVersion1);
  expectEveryValue(r, "as it was");
  // A read must never write the file, even when its version is old.
  EXPECT_EQ(r.fileText(), kVersion1);  // reading writes nothing

  // A change and a new value: the file is written whole in the new version.
  EXPECT_EQ(r.set(reg::kCurrentUser, key, "Numero", reg::kDword, std::string("\x02\0\0\0", 4)), reg::kSuccess);
  EXPECT_EQ(r.set(reg::kCurrentUser, key, "Nuevo", reg::kString, "sí" + kNul), reg::kSuccess);
  cases[2].data = std::string("\x02\0\0\0", 4);
  cases.push_back({reg::kCurrentUser, key, "Nuevo", reg::kString, "sí" + kNul});
  std::string expected = kVersion1;
  // Both headers are 19 characters long, so the replacement keeps every later offset.
  expected.replace(0, 19, "Brisalde registry 2");
  const std::string numero = "\"Numero\"=dword:FFFFFFFF\n";
  expected.replace(expected.find(numero), numero.size(), "\"Numero\"=dword:00000002\n");
  const std::string lineas = "\"Dos líneas\"=sz:\"uno%0D%0Ados%09tres\"\n";
  expected.insert(expected.find(lineas) + lineas.size(), "\"Nuevo\"=sz:\"sí\"\n");
  // Version 2 needs the end line, so the rewrite adds it.
  expected += "[fin]\n";
  EXPECT_EQ(r.fileText(), expected);
  expectEveryValue(r, "changed");
  // A fresh store must read the rewritten file the same way.
  r.reload();
  expectEveryValue(r, "read again");
}

TEST(RegistryStore, AFileOfThePreviousVersionCutWithinALineIsDamaged) {
  // That version wrote no end line, so a cut at a line end reads as what it holds; but it
  // ended every line, so a last line without its end was cut.
  Registro r;
  // For each line, three cuts are taken: its middle, just before its LF and just after it. For the
  // header "Brisalde registry 1\n", at offsets 0 to 19, they are 9, 19 and 20.
  std::vector<size_t> cuts;  // within each line, before its LF, and after it
  // The loop stops when no LF is left, so the cuts cover every line of kVersion1, which ends in
  // LF.
  for (size_t start = 0, end; (end = kVersion1.find('\n', start)) != std::string::npos; start = end + 1)
    cuts.insert(cuts.end(), {start + (end - start) / 2, end, end + 1});
  for (const size_t n : cuts) {
    const std::string cut = kVersion1.substr(0, n);
    r.load(cut);
    // The smallest cut is 9 bytes, so cut is never empty here.
    const bool atLineEnd = cut.back() == '\n';
    // A cut right after an LF is an ordinary shorter version 1 file. The header alone, for
    // example, is an empty registry. Any other cut is damaged.
    ASSERT_EQ(r.store->damaged(), !atLineEnd) << cut;
    if (atLineEnd) continue;
    EXPECT_EQ(r.store->setValue(reg::kCurrentUser, "Software\\Brisalde", reg::kString, "x"), reg::kBadDatabase);
    EXPECT_EQ(r.fileText(), cut);
  }
}

// Each accepted file reads and is left untouched until a change. The first change rewrites it in
// version 2 with LF line ends, no mark, no blank lines and one end line.
TEST(RegistryStore, AByteOrderMarkCrLfAndBlankLinesAfterTheEndLineAreAccepted) {
  const std::string body = "[HKEY_CURRENT_USER\\K]\n\"v\"=sz:\"x\"\n";
  const std::string v2 = "Brisalde registry 2\n" + body;
  const std::string v1 = "Brisalde registry 1\n" + body;
  const std::vector<std::string> accepted = {
      v2 + "[fin]\n",
      v2 + "[fin]",
      kBom + v2 + "[fin]\n",
      crlf(v2 + "[fin]\n"),
      crlf(v2 + "[fin]"),
      v2 + "[fin]\n\n\n",
      v2 + "[fin]\r\n\r\n\n",
      kBom + crlf(v2 + "[fin]\n\n"),
      v1,
      v1 + "\n\n",
      crlf(v1),
      kBom + v1,
      // The end line that version 1 files carried before the version changed.
      v1 + "[fin]\n",
      kBom + v1 + "[fin]\n",
      crlf(v1 + "[fin]\n\n"),
  };
  for (const std::string& text : accepted) {
    Registro r;
    r.load(text);
    // A refused file fails the case and skips the rest, so later expectations do not pile up
    // against a store that answers kBadDatabase.
    if (r.store->damaged()) {
      ADD_FAILURE() << "damaged: " << text;
      continue;
    }
    EXPECT_EQ(r.get(reg::kCurrentUser, "K", "v"), "x" + kNul) << text;
    EXPECT_EQ(r.fileText(), text);
    EXPECT_EQ(r.set(reg::kCurrentUser, "K", "w", reg::kString, "y" + kNul), reg::kSuccess) << text;
    // Every variant reduces to the same bytes once rewritten.
    EXPECT_EQ(r.fileText(), "Brisalde registry 2\n" + body + "\"w\"=sz:\"y\"\n[fin]\n") << text;
  }
}

// Each call works on the file as it is at that moment, so two stores over one file see each
// other's changes.
TEST(RegistryStore, EveryCallSeesTheFileAsItIsNow) {
  Registro r;
  r.set(reg::kCurrentUser, "K", "v", reg::kString, "uno" + kNul);
  // A second store over the same file, built without the fixture's system keys.
  RegistryStore other(r.file);
  RegKey key = 0;
  ASSERT_EQ(other.openKeyEx(reg::kCurrentUser, "K", reg::kAllAccess, key), reg::kSuccess);

  // Each store's change lands on top of the other's.
  r.set(reg::kCurrentUser, "K", "w", reg::kString, "dos" + kNul);
  std::string data;
  uint32_t size = 100;
  // The handle was opened before w existed, and it still sees w.
  EXPECT_EQ(other.queryValueEx(key, "w", 0, nullptr, &data, &size), reg::kSuccess);
  EXPECT_EQ(data, "dos" + kNul);
  EXPECT_EQ(other.setValueEx(key, "x", 0, reg::kString, "tres" + kNul), reg::kSuccess);
  // other's write kept v, which was written through the first store, so a write adds to what the
  // file holds at that moment.
  EXPECT_EQ(r.get(reg::kCurrentUser, "K", "v"), "uno" + kNul);
  EXPECT_EQ(r.get(reg::kCurrentUser, "K", "x"), "tres" + kNul);

  // A key that one store deletes is gone for the other's handle.
  EXPECT_EQ(r.store->deleteKey(reg::kCurrentUser, "K"), reg::kSuccess);
  // The handle outlives its key, and writes through it answer kKeyDeleted.
  EXPECT_EQ(other.setValueEx(key, "y", 0, reg::kString, "cuatro" + kNul), reg::kKeyDeleted);

  // A file cut short meanwhile is refused and left alone; once whole again it serves.
  r.set(reg::kCurrentUser, "L", "v", reg::kString, "cinco" + kNul);
  const std::string whole = r.fileText();
  // Dropping the 6 bytes of "[fin]\n" leaves a version 2 file without its end line.
  const std::string cut = whole.substr(0, whole.size() - 6);
  ASSERT_TRUE(platform::writeFileBytes(r.file, cut));
  RegKey made = 0;
  EXPECT_EQ(other.createKey(reg::kCurrentUser, "M", made), reg::kBadDatabase);
  // other loaded a whole file, and this call alone marks it damaged.
  EXPECT_TRUE(other.damaged());
  EXPECT_EQ(r.fileText(), cut);
  ASSERT_TRUE(platform::writeFileBytes(r.file, whole));
  // The damage does not stick: once the file is whole again, the same store serves calls.
  EXPECT_EQ(other.createKey(reg::kCurrentUser, "M", made), reg::kSuccess);
  EXPECT_EQ(r.get(reg::kCurrentUser, "L", "v"), "cinco" + kNul);
}

// Two children write 200 values each through the same key concurrently. Each store must pick up
// the other's writes from the file, so none is lost.
TEST(RegistryStore, TwoProcessesChangingTheFileAtOnceLoseNothing) {
  Registro r;
  // Both children start from this store as it is now, with this handle.
  const RegKey key = r.create(reg::kCurrentUser, "Software\\Carrera");
  constexpr int kCambios = 200;
  auto nombre = [](int hijo, int i) { return "h" + std::to_string(hijo) + "_" + std::to_string(i); };

  int salida[2];
  ASSERT_EQ(::pipe(salida), 0);
  std::vector<pid_t> hijos;
  for (int hijo = 0; hijo < 2; ++hijo) {
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      ::close(salida[1]);
      // Each child closes its own copy of the write end first. read returns at end of file only
      // when every copy, including the parent's, is closed, so neither child starts before the
      // parent releases both.
      char c;
      (void)!::read(salida[0], &c, 1);  // both start together
      // Any failed write makes the child exit with status 1. _exit skips atexit handlers and stdio
      // flushing, so the child's copy of the test program never runs its shutdown.
      int fallos = 0;
      for (int i = 0; i < kCambios; ++i) {
        const std::string n = nombre(hijo, i);
        if (r.store->setValueEx(key, n, 0, reg::kString, n + kNul) != reg::kSuccess) ++fallos;
      }
      ::_exit(fallos == 0 ? 0 : 1);
    }
    hijos.push_back(pid);
  }
  ::close(salida[0]);
  ::close(salida[1]);  // releases both
  // Each child must end normally with status 0, meaning all 200 of its writes succeeded.
  for (const pid_t pid : hijos) {
    int estado = 0;
    ASSERT_EQ(::waitpid(pid, &estado, 0), pid);
    EXPECT_TRUE(WIFEXITED(estado) && WEXITSTATUS(estado) == 0) << "a change failed";
  }

  // The parent's store, loaded before either child wrote, and a fresh one see every change.
  for (int pasada = 0; pasada < 2; ++pasada) {
    // The first pass uses the parent's store, loaded before either child wrote. reload() at the
    // end makes the second pass a fresh store.
    RegKeyInfo info;
    RegKey k = 0;
    ASSERT_EQ(r.store->openKeyEx(reg::kCurrentUser, "Software\\Carrera", reg::kRead, k), reg::kSuccess);
    ASSERT_EQ(r.store->queryInfoKey(k, info), reg::kSuccess);
    // 2 × 200 = 400 values: none was lost or doubled.
    EXPECT_EQ(info.values, 2u * kCambios);
    for (int hijo = 0; hijo < 2; ++hijo)
      for (int i = 0; i < kCambios; ++i)
        ASSERT_EQ(r.get(reg::kCurrentUser, "Software\\Carrera", nombre(hijo, i)), nombre(hijo, i) + kNul);
    r.store->closeKey(k);
    r.reload();
  }
}

// A missing file is an empty, undamaged registry, and the first change creates it.
TEST(RegistryStore, AMissingOrEmptyFileIsAnEmptyRegistry) {
  Registro r;
  EXPECT_FALSE(r.store->damaged());
  EXPECT_FALSE(std::filesystem::exists(r.file));  // nothing written until a change
  // An empty file is likewise an empty registry, not a cut one.
  ASSERT_TRUE(platform::writeFileBytes(r.dir.file("vacio.txt"), ""));
  RegistryStore empty(r.dir.file("vacio.txt"));
  EXPECT_FALSE(empty.damaged());
  RegKey key = 0;
  EXPECT_EQ(empty.createKey(reg::kCurrentUser, "K", key), reg::kSuccess);
  // The first change writes a complete version 2 file with its end line.
  EXPECT_EQ(*platform::readFileBytes(r.dir.file("vacio.txt")), "Brisalde registry 2\n[HKEY_CURRENT_USER\\K]\n[fin]\n");
}

// Keys presented by the system can be read but not changed, and they are never written to the
// file.
TEST(RegistryStore, PresentedKeysAreReadOnlyAndStayOutOfTheFile) {
  Registro r;
  // Each presented key is a root, a path and its name-data pairs. reload() is needed before the
  // store shows them.
  r.system.keys.push_back({reg::kUsers, platform::kShellFoldersKey, {{"Desktop", "/home/u/Escritorio"}}});
  r.system.keys.push_back({reg::kLocalMachine, platform::kSysInfoKey, {{"PATH", "/usr/bin/hardinfo"}}});
  r.reload();
  // Value names of presented keys match without letter case, and the data comes back with a NUL
  // added.
  EXPECT_EQ(r.get(reg::kUsers, platform::kShellFoldersKey, "desktop"), "/home/u/Escritorio" + kNul);
  EXPECT_EQ(r.get(reg::kLocalMachine, "software\\microsoft\\shared tools\\msinfo", "PATH"),
            "/usr/bin/hardinfo" + kNul);

  RegKey key = 0;
  // Opening a presented key with either of these rights is refused.
  EXPECT_EQ(r.store->openKeyEx(reg::kLocalMachine, platform::kSysInfoKey, 0x2003F, key), reg::kAccessDenied);
  EXPECT_EQ(r.store->openKeyEx(reg::kLocalMachine, platform::kSysInfoKey, reg::kWrite, key), reg::kAccessDenied);
  // createKey merely opens the existing presented key. Writing a value under it, adding a subkey,
  // or deleting it or a parent is refused.
  ASSERT_EQ(r.store->createKey(reg::kLocalMachine, platform::kSysInfoKey, key), reg::kSuccess);
  EXPECT_EQ(r.store->setValueEx(key, "PATH", 0, reg::kString, "x"), reg::kAccessDenied);
  EXPECT_EQ(r.store->createKey(key, "Debajo", key), reg::kAccessDenied);
  EXPECT_EQ(r.store->deleteKey(reg::kLocalMachine, platform::kSysInfoKey), reg::kAccessDenied);
  EXPECT_EQ(r.store->deleteKey(reg::kLocalMachine, "SOFTWARE\\Microsoft\\Shared Tools"), reg::kAccessDenied);

  // Only the user's own keys reach the file, also when they sit beside presented ones.
  r.set(reg::kLocalMachine, "SOFTWARE\\Microsoft\\Otra", "v", reg::kString, "1" + kNul);
  EXPECT_EQ(r.fileText(), "Brisalde registry 2\n[HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Otra]\n\"v\"=sz:\"1\"\n[fin]\n");
}

// Values a user stored under a path before it was presented stay in the file. They show beside the
// system's values, and on a shared name the system's data is shown instead.
TEST(RegistryStore, APresentedKeyShowsAndKeepsTheValuesStoredUnderIt) {
  // Written on a run that does not present the key (no system monitor on the PATH).
  Registro r;
  r.set(reg::kLocalMachine, platform::kSysInfoKey, "Mío", reg::kString, "propio" + kNul);
  r.set(reg::kLocalMachine, platform::kSysInfoKey, "PATH", reg::kString, "/opt/mio" + kNul);
  // An empty binary value is written as hex(3): with no digits.
  r.set(reg::kUsers, platform::kShellFoldersKey, "Vacío", reg::kBinary, "");
  const std::string stored =
      "[HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Shared Tools\\MSINFO]\n"
      "\"Mío\"=sz:\"propio\"\n"
      "\"PATH\"=sz:\"/opt/mio\"\n"
      "[HKEY_USERS\\.Default\\Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders]\n"
      "\"Vacío\"=hex(3):\n";
  ASSERT_EQ(r.fileText(), "Brisalde registry 2\n" + stored + "[fin]\n");

  // A run that presents both keys shows the user's values beside the system's; where both
  // have a name, the system's.
  r.system.keys.push_back({reg::kUsers, platform::kShellFoldersKey, {{"Desktop", "/home/u/Escritorio"}}});
  r.system.keys.push_back({reg::kLocalMachine, platform::kSysInfoKey, {{"PATH", "/usr/bin/hardinfo"}}});
  // The reload picks up the presented keys just added.
  r.reload();
  EXPECT_EQ(r.get(reg::kLocalMachine, platform::kSysInfoKey, "Mío"), "propio" + kNul);
  EXPECT_EQ(r.get(reg::kLocalMachine, platform::kSysInfoKey, "PATH"), "/usr/bin/hardinfo" + kNul);
  // Empty data reads back as an empty string, not as a status.
  EXPECT_EQ(r.get(reg::kUsers, platform::kShellFoldersKey, "Vacío"), "");
  EXPECT_EQ(r.get(reg::kUsers, platform::kShellFoldersKey, "Desktop"), "/home/u/Escritorio" + kNul);
  RegKey key = 0;
  ASSERT_EQ(r.store->openKeyEx(reg::kLocalMachine, platform::kSysInfoKey, reg::kRead, key), reg::kSuccess);
  RegKeyInfo info;
  ASSERT_EQ(r.store->queryInfoKey(key, info), reg::kSuccess);
  // Mío and PATH count once each, even though PATH exists both in the file and in the system.
  EXPECT_EQ(info.values, 2u);
  r.store->closeKey(key);

  // An unrelated change keeps them in the file as they were written.
  r.set(reg::kCurrentUser, "Software\\Otra", "v", reg::kString, "1" + kNul);
  EXPECT_EQ(r.fileText(),
            "Brisalde registry 2\n[HKEY_CURRENT_USER\\Software\\Otra]\n\"v\"=sz:\"1\"\n" + stored + "[fin]\n");

  // And a run that presents nothing finds them unchanged.
  r.system.keys.clear();
  r.reload();
  EXPECT_EQ(r.get(reg::kLocalMachine, platform::kSysInfoKey, "PATH"), "/opt/mio" + kNul);
  EXPECT_EQ(r.get(reg::kUsers, platform::kShellFoldersKey, "Desktop"), "status 2");
}

// saveKey writes the key and its subtree to another file, replacing what was there. It refuses the
// registry file itself.
TEST(RegistryStore, SaveKeyWritesTheSubtreeSafely) {
  Registro r;
  r.set(reg::kCurrentUser, "Software\\B", "v", reg::kDword, std::string("\x02\0\0\0", 4));
  r.set(reg::kCurrentUser, "Software\\B\\C", "", reg::kString, "c" + kNul);
  r.store->closeKey(r.create(reg::kCurrentUser, "Software\\B\\C\\D"));
  RegKey key = 0;
  // saveKey needs no rights on the handle.
  ASSERT_EQ(r.store->openKeyEx(reg::kCurrentUser, "Software\\B", 0, key), reg::kSuccess);

  const std::string out = r.dir.file("salida.txt");
  ASSERT_TRUE(platform::writeFileBytes(out, "lo que hubiera"));
  EXPECT_EQ(r.store->saveKey(key, out), reg::kSuccess);
  // The saved file has its own header, full key paths, a line for the empty D key, and no end
  // line.
  EXPECT_EQ(*platform::readFileBytes(out),
            "Brisalde registry key 1\n"
            "[HKEY_CURRENT_USER\\Software\\B]\n"
            "\"v\"=dword:00000002\n"
            "[HKEY_CURRENT_USER\\Software\\B\\C]\n"
            "\"\"=sz:\"c\"\n"
            "[HKEY_CURRENT_USER\\Software\\B\\C\\D]\n");

  // A missing folder and a path that is a folder both give kWriteFault.
  EXPECT_EQ(r.store->saveKey(key, r.dir.file("falta/salida.txt")), reg::kWriteFault);
  EXPECT_EQ(r.store->saveKey(key, r.dir.str()), reg::kWriteFault);
  const std::string registryBefore = r.fileText();
  // The registry file is refused, with kAccessDenied rather than a write fault, and is left as it
  // was.
  EXPECT_EQ(r.store->saveKey(key, r.file), reg::kAccessDenied);
  EXPECT_EQ(r.fileText(), registryBefore);
  r.store->closeKey(key);
}

// saveKey must refuse the registry file and its .lock file under any path that reaches them,
// whether or not they exist yet.
TEST(RegistryStore, SaveKeyNeverWritesTheRegistryFileNorItsLockByAnyName) {
  // For a new user, before the first change has made either file, and after it.
  for (const bool made : {false, true}) {
    SCOPED_TRACE(made ? "files made" : "files not made yet");
    Registro r;
    const std::string folder = r.dir.file("conf/brisalde");
    // The lock file sits beside the registry file with ".lock" added, and the first change creates
    // both.
    const std::string lock = r.file + ".lock";
    std::filesystem::create_directories(folder);
    if (made) r.set(reg::kCurrentUser, "Software\\B", "v", reg::kString, "1" + kNul);
    ASSERT_EQ(std::filesystem::exists(r.file), made);
    ASSERT_EQ(std::filesystem::exists(lock), made);
    // The aliases: a link to the folder, a link to the file, and a relative link to the lock,
    // resolved from r.dir where the link lives.
    std::filesystem::create_directory_symlink(folder, r.dir.file("otra"));
    std::filesystem::create_symlink(r.file, r.dir.file("enlace"));
    std::filesystem::create_symlink("conf/brisalde/registry.txt.lock", r.dir.file("enlace.lock"));
    // When the files are not made yet, these stamps stand for absent files, and the checks below
    // confirm they stay absent.
    const auto fileBefore = platform::fileStamp(r.file);
    const auto lockBefore = platform::fileStamp(lock);

    // In order: the path itself, a .. detour, the folder link, the file link, an upper-case name,
    // and the lock by its own path, through the folder link and through the relative link.
    const std::string refused[] = {
        r.file,
        folder + "/../brisalde/registry.txt",
        r.dir.file("otra/registry.txt"),
        r.dir.file("enlace"),
        folder + "/REGISTRY.TXT",  // the same file on a disk that ignores letter case
        lock,
        r.dir.file("otra/registry.txt.lock"),
        r.dir.file("enlace.lock"),
    };
    for (const std::string& path : refused) {
      EXPECT_EQ(r.store->saveKey(reg::kCurrentUser, path), reg::kAccessDenied) << path;
      EXPECT_EQ(platform::fileStamp(r.file), fileBefore) << path;
      EXPECT_EQ(platform::fileStamp(lock), lockBefore) << path;
      // A refused upper-case path must not leave a new file on a disk that tells case apart.
      EXPECT_FALSE(std::filesystem::exists(folder + "/REGISTRY.TXT")) << path;
    }
    // A sibling name that is neither file is written normally.
    EXPECT_EQ(r.store->saveKey(reg::kCurrentUser, folder + "/registry.txt.bak"), reg::kSuccess);

    // The registry still serves every call, in this store and the next.
    EXPECT_EQ(r.set(reg::kCurrentUser, "Software\\C", "w", reg::kString, "2" + kNul), reg::kSuccess);
    r.reload();
    EXPECT_FALSE(r.store->damaged());
    EXPECT_EQ(r.get(reg::kCurrentUser, "Software\\C", "w"), "2" + kNul);
  }
}

// The user folders are read from user-dirs.dirs: $HOME is expanded, escaped quotes are undone, and
// a trailing slash is dropped. A relative path or a missing entry falls back to a folder under
// home. The other folders come from the config and data folders.
TEST(RegistrySystem, UserFoldersComeFromTheXdgDirsOrTheirFallbacks) {
  platform::TempDir dir;
  const std::string home = dir.str() + "/casa";
  const std::string config = home + "/.config";
  std::filesystem::create_directories(config);
  ASSERT_TRUE(platform::writeFileBytes(config + "/user-dirs.dirs",
                                       "# hecho por xdg-user-dirs-update\n"
                                       "XDG_DESKTOP_DIR=\"$HOME/Escritorio\"\n"
                                       "XDG_DOCUMENTS_DIR=\"/datos/Mis \\\"documentos\\\"\"\n"
                                       "XDG_MUSIC_DIR=\"relativa/no\"\n"
                                       "XDG_VIDEOS_DIR=\"$HOME/Vídeos/\"\n"));
  // The arguments are the home folder, the config folder and the data folder.
  const auto folders = platform::userShellFolders(home, config, home + "/.local/share");
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"Desktop", home + "/Escritorio"},
      {"Personal", "/datos/Mis \"documentos\""},
      {"My Music", home + "/Music"},
      {"My Pictures", home + "/Pictures"},
      {"My Video", home + "/Vídeos"},
      {"Fonts", home + "/.local/share/fonts"},
      {"AppData", config},
      {"Local AppData", home + "/.local/share"},
      {"Startup", config + "/autostart"},
      {"Programs", home + "/.local/share/applications"},
  };
  EXPECT_EQ(folders, expected);
}

// The search path is scanned in order. Relative entries, folders that do not exist, and files
// without execute permission are skipped; the full path of the first executable match is returned,
// or "" when there is none.
TEST(RegistrySystem, TheSystemInformationProgramIsFoundOnTheSearchPath) {
  platform::TempDir dir;
  const std::string bin = dir.str() + "/bin";
  std::filesystem::create_directories(bin);
  // Only absolute entries are searched, and bin is still empty, so nothing is found.
  EXPECT_EQ(platform::findSystemInfoProgram("relativa:" + bin), "");
  ASSERT_TRUE(platform::writeFileBytes(bin + "/gnome-system-monitor", "#!/bin/sh\n"));
  EXPECT_EQ(platform::findSystemInfoProgram(bin), "");  // not executable
  ::chmod((bin + "/gnome-system-monitor").c_str(), 0755);
  // /nada does not exist, so the search moves on to bin.
  EXPECT_EQ(platform::findSystemInfoProgram("/nada:" + bin), bin + "/gnome-system-monitor");
}
