// cQueryReg on a registry file in a temporary folder: root resolution, the readers, SetReg,
// listing, deletion, the thin wrappers, RegSaveKey, the shell folders and the associations.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "platform/numtext.h"
#include "platform/registry_store.h"
#include "platform/registry_system.h"
#include "platform/textfile.h"
#include "registry/query_reg.h"
#include "platform/testing/temp_dir.h"

using platform::RegistryStore;
using platform::RegKey;
using platform::RegStatus;
namespace reg = platform::reg;
using Valor = cQueryReg::Valor;
using Bytes = cQueryReg::Bytes;

namespace {

// A one-byte string holding NUL. String data written through put ends with it, and the readers
// return the text without it, so "hola" + kNul reads back as "hola".
const std::string kNul(1, '\0');
using Lista = std::vector<std::string>;

// Test fixture holding a temporary folder, the registry file inside it, a RegSystem that tests
// seed with keys and folders, the store over that file, and the cQueryReg under test. dir must
// stay declared before file, because file's initializer calls dir.file.
struct Clase {
  platform::TempDir dir;
  std::string file = dir.file("registry.txt");
  // Tests change keys, windowsFolder or systemFolder here and then call reset, so that a new store
  // is built with them.
  platform::RegSystem system;
  std::unique_ptr<RegistryStore> store;
  std::unique_ptr<cQueryReg> q;

  Clase() { reset(); }
  // Rebuilds the store from the file on disk. Tests call it to show that a change reached the file
  // and was not only held in memory.
  void reset() {
    // q is dropped before store is replaced, so the old query object never outlives the store it
    // was built on.
    q.reset();
    store = std::make_unique<RegistryStore>(file, system);
    q = std::make_unique<cQueryReg>(*store);
  }
  // Writes a value straight through the store, bypassing cQueryReg, and creates every missing key
  // on the path. A failing ASSERT here returns from put only; gtest records the fatal failure and
  // the test body keeps running.
  void put(RegKey root, const std::string& path, const std::string& name, uint32_t type,
           const std::string& data) {
    RegKey key = 0;
    ASSERT_EQ(store->createKey(root, path, key), reg::kSuccess);
    ASSERT_EQ(store->setValueEx(key, name, 0, type, data), reg::kSuccess);
    store->closeKey(key);
  }
  // "type:data" of a stored value, or "falta".
  std::string stored(RegKey root, const std::string& path, const std::string& name) {
    RegKey key = 0;
    if (store->openKeyEx(root, path, reg::kRead, key) != reg::kSuccess) return "falta";
    uint32_t type = 0;
    std::string data;
    // size is the capacity handed to queryValueEx for the data; 4096 bytes cover every value these
    // tests write.
    uint32_t size = 4096;
    const RegStatus st = store->queryValueEx(key, name, 0, &type, &data, &size);
    store->closeKey(key);
    // The type prints as its number, which is why expectations read "1:" for string, "3:" for
    // binary and "4:" for dword data. The data keeps any trailing NUL.
    return st == reg::kSuccess ? std::to_string(type) + ":" + data : "falta";
  }
  // True only when the key opens for reading; the handle is closed again at once.
  bool exists(RegKey root, const std::string& path) {
    RegKey key = 0;
    if (store->openKeyEx(root, path, reg::kRead, key) != reg::kSuccess) return false;
    store->closeKey(key);
    return true;
  }
};

// A result as text: "n:255", "t:hola", "b:01 0A FF 00", "nada".
std::string show(const Valor& v) {
  // The alternatives are tried in this order. A double shows only as "d", without its number, and
  // the empty alternative shows as "nada".
  if (const auto* n = std::get_if<int32_t>(&v)) return "n:" + std::to_string(*n);
  if (const auto* s = std::get_if<std::string>(&v)) return "t:" + *s;
  if (const auto* b = std::get_if<Bytes>(&v)) {
    // Each byte becomes two upper-case hex digits, high half first, with one space between bytes
    // and none at the end: {0x01, 0x0A, 0xFF} gives "b:01 0A FF".
    static const char hex[] = "0123456789ABCDEF";
    std::string out = "b:";
    for (size_t i = 0; i < b->size(); ++i) {
      if (i > 0) out += ' ';
      // For 0xFF, 0xFF >> 4 is 15 and 0xFF & 15 is 15, so both digits are 'F'.
      out += hex[(*b)[i] >> 4];
      out += hex[(*b)[i] & 15];
    }
    return out;
  }
  if (std::holds_alternative<double>(v)) return "d";
  return "nada";
}

}  // namespace

TEST(cQueryReg, RootsComeFromThePathOrFromTheGivenKey) {
  Clase c;
  c.put(reg::kCurrentUser, "Software\\X", "v", reg::kString, "cu" + kNul);
  c.put(reg::kLocalMachine, "Software\\X", "v", reg::kString, "lm" + kNul);
  c.put(reg::kClassesRoot, "Software\\X", "v", reg::kString, "cr" + kNul);
  // A key literally named "hkcu" under HKEY_CURRENT_USER. Lower-case root names are not
  // recognised, so this path is read as it stands beneath the given key.
  c.put(reg::kCurrentUser, "hkcu\\Software\\X", "v", reg::kString, "minusculas" + kNul);
  c.put(reg::kUsers, ".Default\\X", "v", reg::kString, "u" + kNul);
  // An empty path stores v on HKEY_LOCAL_MACHINE itself; the case that names only that root reads
  // it.
  c.put(reg::kLocalMachine, "", "v", reg::kString, "raiz" + kNul);
  struct Case {
    const char* sKey;
    RegKey hKey;
    const char* expected;
  };
  // A root name at the start of sKey wins over hKey; without one, hKey is used, and both 5 and 0
  // end at HKEY_CLASSES_ROOT. "hkcu\\..." finds "minusculas" under HKEY_CURRENT_USER but nothing
  // under HKEY_LOCAL_MACHINE. A first segment that starts with HKEY_ but matches no root exactly,
  // such as HKEY_NINGUNA or HKEY_local_machine, is dropped, and the rest is read under
  // HKEY_CLASSES_ROOT, giving "cr".
  const Case cases[] = {
      {"HKCU\\Software\\X", reg::kCurrentUser, "cu"},
      {"HKCU\\Software\\X", reg::kLocalMachine, "cu"},
      {"HKEY_CURRENT_USER\\Software\\X", reg::kLocalMachine, "cu"},
      {"Software\\X", reg::kLocalMachine, "lm"},
      {"Software\\X", 5, "cr"},
      {"Software\\X", 0, "cr"},
      {"HKLM\\Software\\X", 5, "lm"},
      {"HKCR\\Software\\X", reg::kCurrentUser, "cr"},
      {"HKU\\.Default\\X", reg::kCurrentUser, "u"},
      {"hkcu\\Software\\X", reg::kCurrentUser, "minusculas"},
      {"hkcu\\Software\\X", reg::kLocalMachine, ""},
      {"HKEY_LOCAL_MACHINE", reg::kCurrentUser, "raiz"},
      {"HKEY_NINGUNA\\Software\\X", reg::kCurrentUser, "cr"},
      {"HKEY_local_machine\\Software\\X", reg::kCurrentUser, "cr"},
  };
  for (const Case& k : cases) EXPECT_EQ(c.q->GetRegString(k.sKey, "v", k.hKey), k.expected) << k.sKey;
}

TEST(cQueryReg, EachTypeReadsBackAsValueAndAsText) {
  Clase c;
  const std::string key = "Software\\Tipos";
  c.put(reg::kCurrentUser, key, "Texto", reg::kString, "hola" + kNul);
  c.put(reg::kCurrentUser, key, "SinNul", reg::kString, "abc");
  c.put(reg::kCurrentUser, key, "Vacio", reg::kString, "");
  c.put(reg::kCurrentUser, key, "Expand", reg::kExpandString, "%HOME%/x" + kNul);
  // 255 as four little-endian bytes. The explicit length keeps the embedded NULs; the all-FF
  // literal on the next line has none and needs no length.
  c.put(reg::kCurrentUser, key, "Numero", reg::kDword, std::string("\xFF\0\0\0", 4));
  c.put(reg::kCurrentUser, key, "Todos", reg::kDword, "\xFF\xFF\xFF\xFF");
  c.put(reg::kCurrentUser, key, "Datos", reg::kBinary, "\x01\x0A\xFF");
  // Two strings, each ended by NUL. The length 4 is needed because the literal holds NULs.
  c.put(reg::kCurrentUser, key, "Lista", reg::kMultiString, std::string("a\0b\0", 4));
  c.put(reg::kCurrentUser, key, "ListaSinNul", reg::kMultiString, "abc");

  struct Case {
    const char* value;
    const char* getReg;
    const char* getRegText;
    const char* dword;
    const char* dwordText;
    const char* binary;
    const char* binaryText;
    const char* string;
  };
  // Columns are GetReg, GetReg as text, GetRegDWord, its text form, GetRegBinary, its text form,
  // and GetRegString. GetReg returns each type in its own kind: a multi-string is joined with a
  // space ("a b"), and binary data gains a trailing 00. GetRegDWord gives 0, and GetRegBinary a
  // single 00 byte, for any other type or a missing value. GetRegString returns text only for
  // kString values, so Expand gives "" even though GetReg returns "%HOME%/x" unexpanded.
  const Case cases[] = {
      {"Texto", "t:hola", "t:hola", "n:0", "t:0x00000000 (0)", "b:00", "t:", "hola"},
      {"SinNul", "t:abc", "t:abc", "n:0", "t:0x00000000 (0)", "b:00", "t:", "abc"},
      {"Vacio", "t:", "t:", "n:0", "t:0x00000000 (0)", "b:00", "t:", ""},
      {"Expand", "t:%HOME%/x", "t:%HOME%/x", "n:0", "t:0x00000000 (0)", "b:00", "t:", ""},
      {"Numero", "n:255", "t:0x000000FF (255)", "n:255", "t:0x000000FF (255)", "b:00", "t:", ""},
      {"Todos", "n:-1", "t:0xFFFFFFFF (-1)", "n:-1", "t:0xFFFFFFFF (-1)", "b:00", "t:", ""},
      {"Datos", "b:01 0A FF 00", "t:01 0A FF ", "n:0", "t:0x00000000 (0)", "b:01 0A FF 00", "t:1 A FF ", ""},
      {"Lista", "t:a b", "t:a b", "n:0", "t:0x00000000 (0)", "b:00", "t:", ""},
      {"ListaSinNul", "t:abc", "t:abc", "n:0", "t:0x00000000 (0)", "b:00", "t:", ""},
      {"Falta", "b:00", "t:", "n:0", "t:0x00000000 (0)", "b:00", "t:", ""},
  };
  for (const Case& k : cases) {
    // With no root in the path and no key given, reads go to HKEY_CURRENT_USER, where put stored
    // the values. An explicit 0 ends at HKEY_CLASSES_ROOT instead.
    EXPECT_EQ(show(c.q->GetReg(key, k.value)), k.getReg) << k.value;
    EXPECT_EQ(show(c.q->GetReg(key, k.value, reg::kCurrentUser, true)), k.getRegText) << k.value;
    EXPECT_EQ(show(c.q->GetRegDWord(key, k.value)), k.dword) << k.value;
    // In text form a dword prints as eight hex digits and then its signed value, so 0xFFFFFFFF
    // shows "(-1)". GetRegBinary's text prints each byte without a leading zero and followed by a
    // space, "1 A FF ", and drops the extra 00 that the byte form carries.
    EXPECT_EQ(show(c.q->GetRegDWord(key, k.value, reg::kCurrentUser, true)), k.dwordText) << k.value;
    EXPECT_EQ(show(c.q->GetRegBinary(key, k.value)), k.binary) << k.value;
    EXPECT_EQ(show(c.q->GetRegBinary(key, k.value, reg::kCurrentUser, true)), k.binaryText) << k.value;
    EXPECT_EQ(c.q->GetRegString(key, k.value), k.string) << k.value;
  }
  // A key that cannot be opened gives the empty results.
  EXPECT_EQ(show(c.q->GetReg("Software\\Falta", "Texto")), "b:00");
  EXPECT_EQ(c.q->GetRegString("Software\\Falta", "Texto"), "");
}

TEST(cQueryReg, WhatIsReadIsWrittenBackUnchanged) {
  Clase c;
  c.put(reg::kCurrentUser, "Software\\R", "Datos", reg::kBinary, std::string("\x00\x01\x0A\xFF", 4));
  // Reading gives the stored bytes plus a trailing 00, which SetReg with kBinary drops again, so
  // the copy stores exactly 00 01 0A FF.
  const Valor datos = c.q->GetReg("Software\\R", "Datos");
  EXPECT_EQ(c.q->SetReg("Software\\R", "Copia", datos, reg::kCurrentUser, reg::kBinary), reg::kSuccess);
  EXPECT_EQ(c.stored(reg::kCurrentUser, "Software\\R", "Copia"), "3:" + std::string("\x00\x01\x0A\xFF", 4));

  // The HKCU prefix and the default root name the same key, so the later reads without a prefix
  // find the value.
  EXPECT_EQ(c.q->SetReg("HKCU\\Software\\R", "Texto", std::string("Descripción de \"algo\"")), reg::kSuccess);
  EXPECT_EQ(c.q->GetRegString("Software\\R", "Texto"), "Descripción de \"algo\"");
  c.reset();
  // After reset, the text, with its accent and quotes, comes back from the file unchanged.
  EXPECT_EQ(c.q->GetRegString("Software\\R", "Texto"), "Descripción de \"algo\"");
}

TEST(cQueryReg, SetRegConvertsOrRefusesBeforeWritingAnything) {
  struct Case {
    char separator;
    Valor value;
    uint32_t type;
    RegStatus status;
    std::string stored;  // "type:data" or "falta"
  };
  const std::string nada = "falta";
  // Each case converts the value to the requested type or is refused. With ',' as separator, 2.5
  // becomes "2,5" as text. As a dword, 2.5 gives 2 and 3.5 gives 4, so halves go to the even
  // number. " 300 " is trimmed and stored as 300 = 0x12C, bytes 2C 01 00 00. Bytes{1, 2, 0} keeps
  // 01 02, with its last byte dropped. "12.5" is refused while the separator is ','. 3e9 is out of
  // the signed 32-bit range and is refused, while -1 stores as FF FF FF FF.
  const Case cases[] = {
      {',', std::string("texto"), reg::kString, reg::kSuccess, "1:texto" + kNul},
      {',', 42, reg::kString, reg::kSuccess, "1:42" + kNul},
      {',', 2.5, reg::kString, reg::kSuccess, "1:2,5" + kNul},
      {'.', 2.5, reg::kString, reg::kSuccess, "1:2.5" + kNul},
      {',', Bytes{1, 2, 0}, reg::kBinary, reg::kSuccess, "3:\x01\x02"},
      {',', -1, reg::kDword, reg::kSuccess, "4:\xFF\xFF\xFF\xFF"},
      {',', 2.5, reg::kDword, reg::kSuccess, std::string("4:\x02\0\0\0", 6)},
      {',', 3.5, reg::kDword, reg::kSuccess, std::string("4:\x04\0\0\0", 6)},
      {',', std::string("12,5"), reg::kDword, reg::kSuccess, std::string("4:\x0C\0\0\0", 6)},
      {'.', std::string("12.5"), reg::kDword, reg::kSuccess, std::string("4:\x0C\0\0\0", 6)},
      {',', std::string(" 300 "), reg::kDword, reg::kSuccess, std::string("4:\x2C\x01\0\0", 6)},
      // Refused: nothing converts, or a type this method does not write.
      {',', std::string("12.5"), reg::kDword, reg::kInvalidParameter, nada},
      {',', std::string("abc"), reg::kDword, reg::kInvalidParameter, nada},
      {',', std::string(""), reg::kDword, reg::kInvalidParameter, nada},
      {',', 3e9, reg::kDword, reg::kInvalidParameter, nada},
      {',', Bytes{1, 0}, reg::kDword, reg::kInvalidParameter, nada},
      {',', Valor{}, reg::kString, reg::kInvalidParameter, nada},
      {',', Valor{}, reg::kDword, reg::kInvalidParameter, nada},
      {',', Bytes{}, reg::kBinary, reg::kInvalidParameter, nada},
      {',', std::string("x"), reg::kBinary, reg::kInvalidParameter, nada},
      {',', Bytes{1, 0}, reg::kString, reg::kInvalidParameter, nada},
      {',', std::string("x"), reg::kExpandString, reg::kInvalidParameter, nada},
      {',', std::string("x"), reg::kMultiString, reg::kInvalidParameter, nada},
      {',', std::string("x"), reg::kNone, reg::kInvalidParameter, nada},
  };
  int i = 0;
  for (const Case& k : cases) {
    // A fresh fixture per case gives a new temporary folder, so the check that no registry file
    // exists refers to this case alone.
    Clase c;
    // The separator holds only for this iteration and governs both number-to-text and
    // text-to-number conversion.
    platform::ScopedDecimalSeparator sep(k.separator);
    // A distinct key per case keeps the failure messages apart.
    const std::string key = "Software\\Caso" + std::to_string(i++);
    EXPECT_EQ(c.q->SetReg(key, "v", k.value, reg::kCurrentUser, k.type), k.status) << key;
    EXPECT_EQ(c.stored(reg::kCurrentUser, key, "v"), k.stored) << key;
    // A refused call leaves no key and does not even create the registry file, so every check runs
    // before anything is written.
    if (k.status != reg::kSuccess) {
      EXPECT_FALSE(c.exists(reg::kCurrentUser, key)) << key;
      EXPECT_FALSE(std::filesystem::exists(c.file)) << key;
    }
  }
}

TEST(cQueryReg, SetRegCreatesTheKeyOnlyWhenAsked) {
  Clase c;
  // The last argument false forbids creating the key: the call fails with kFileNotFound and leaves
  // no trace. The default creates the key.
  EXPECT_EQ(c.q->SetReg("Software\\Nueva", "v", std::string("x"), reg::kCurrentUser, reg::kString, false),
            reg::kFileNotFound);
  EXPECT_FALSE(c.exists(reg::kCurrentUser, "Software\\Nueva"));
  EXPECT_EQ(c.q->SetReg("Software\\Nueva", "v", std::string("x")), reg::kSuccess);
  // SetReg stores a string with a NUL appended, so "x" is kept as "x" + kNul.
  EXPECT_EQ(c.stored(reg::kCurrentUser, "Software\\Nueva", "v"), "1:x" + kNul);
}

TEST(cQueryReg, EnumKeysListsTheSubkeysAfterAnEmptyFirstElement) {
  Clase c;
  for (const char* k : {"b", "A", "c"}) c.put(reg::kCurrentUser, std::string("Software\\Enum\\") + k, "", reg::kString, "");
  // The junk element shows that the list is replaced, not appended to.
  Lista keys = {"basura"};
  EXPECT_TRUE(c.q->EnumKeys(keys, "HKCU\\Software\\Enum"));
  // The first element is empty. The names follow as A, b, c, although they were created as b, A,
  // c.
  EXPECT_EQ(keys, (Lista{"", "A", "b", "c"}));
  EXPECT_TRUE(c.q->EnumKeys(keys, "HKCU\\Software\\Enum\\A"));
  EXPECT_EQ(keys, Lista{""});
  // A failing call still leaves the list as the single empty element.
  EXPECT_FALSE(c.q->EnumKeys(keys, "HKCU\\Software\\Falta"));
  EXPECT_EQ(keys, Lista{""});
  // Without a root in the path the key is read under HKEY_CLASSES_ROOT.
  EXPECT_FALSE(c.q->EnumKeys(keys, "Software\\Enum"));
}

TEST(cQueryReg, EnumValuesListsNamesAndDataAsText) {
  Clase c;
  const std::string key = "Software\\Valores";
  c.put(reg::kCurrentUser, key, "Texto", reg::kString, "hola" + kNul);
  c.put(reg::kCurrentUser, key, "Numero", reg::kDword, "\xFF\xFF\xFF\xFF");
  c.put(reg::kCurrentUser, key, "Datos", reg::kBinary, "\x01\x0A\xFF");
  c.put(reg::kCurrentUser, key, "Lista", reg::kMultiString, std::string("a\0b\0", 4));
  c.put(reg::kCurrentUser, key, "SinNul", reg::kMultiString, "abc");
  c.put(reg::kCurrentUser, key, "Vacio", reg::kBinary, "");
  c.put(reg::kCurrentUser, "Software\\SoloVacio", "Vacio", reg::kBinary, "");

  Lista values;
  // The full root name works as well as the short one.
  EXPECT_TRUE(c.q->EnumValues(values, "HKEY_CURRENT_USER\\" + key));
  // After the leading empty element come name and data pairs, in the order the values were stored.
  // A dword prints as its signed decimal. Binary data prints as hex bytes, each followed by a
  // space, with zero bytes added: three bytes give "01 0A FF 00 00 " and an empty value gives "00
  // 00 00 00 00 ". A multi-string is joined with a space, and one without NULs reads as it is.
  EXPECT_EQ(values, (Lista{"", "Texto", "hola", "Numero", "-1", "Datos", "01 0A FF 00 00 ", "Lista",
                           "a b", "SinNul", "abc", "Vacio", "00 00 00 00 00 "}));
  EXPECT_TRUE(c.q->EnumValues(values, "HKCU\\Software\\SoloVacio"));
  EXPECT_EQ(values, Lista{""});
  // A missing key returns false and still resets the list to the single empty element.
  EXPECT_FALSE(c.q->EnumValues(values, "HKCU\\Software\\Falta"));
  EXPECT_EQ(values, Lista{""});
}

TEST(cQueryReg, AFileOfThePreviousVersionServesEveryCall) {
  Clase c;
  // A file with header number 1, quoted sz data and no closing line. reset then loads it into a
  // new store.
  ASSERT_TRUE(platform::writeFileBytes(c.file,
                                       "Brisalde registry 1\n"
                                       "[HKEY_CURRENT_USER\\Software\\Vieja]\n"
                                       "\"Texto\"=sz:\"hola\"\n"
                                       "[HKEY_CURRENT_USER\\Software\\Vieja\\Sub]\n"));
  c.reset();
  EXPECT_EQ(c.q->GetRegString("Software\\Vieja", "Texto"), "hola");
  Lista keys;
  EXPECT_TRUE(c.q->EnumKeys(keys, "HKCU\\Software\\Vieja"));
  EXPECT_EQ(keys, (Lista{"", "Sub"}));
  // The first write rewrites the whole file with header number 2. The new value goes after the
  // existing one in its key, the subkey is kept, and a closing "[fin]" line is added.
  EXPECT_EQ(c.q->SetReg("Software\\Vieja", "Nuevo", std::string("sí")), reg::kSuccess);
  EXPECT_EQ(*platform::readFileBytes(c.file),
            "Brisalde registry 2\n"
            "[HKEY_CURRENT_USER\\Software\\Vieja]\n"
            "\"Texto\"=sz:\"hola\"\n"
            "\"Nuevo\"=sz:\"sí\"\n"
            "[HKEY_CURRENT_USER\\Software\\Vieja\\Sub]\n"
            "[fin]\n");
}

TEST(cQueryReg, DeleteKeyRemovesAValueOrAWholeTree) {
  Clase c;
  c.put(reg::kCurrentUser, "Software\\D", "v", reg::kString, "1" + kNul);
  c.put(reg::kCurrentUser, "Software\\D", "w", reg::kString, "2" + kNul);
  c.put(reg::kCurrentUser, "Software\\D\\E\\F", "x", reg::kString, "3" + kNul);
  c.put(reg::kCurrentUser, "Software\\D\\E\\G", "", reg::kString, "");
  c.put(reg::kCurrentUser, "Software\\D\\H", "", reg::kString, "");
  c.put(reg::kCurrentUser, "Software\\Queda", "", reg::kString, "");

  // With a value name, only that value goes and its sibling w stays. Deleting it again, or naming
  // a missing key, gives kFileNotFound.
  EXPECT_EQ(c.q->DeleteKey("Software\\D", "v"), reg::kSuccess);
  EXPECT_EQ(c.stored(reg::kCurrentUser, "Software\\D", "v"), "falta");
  EXPECT_EQ(c.stored(reg::kCurrentUser, "Software\\D", "w"), "1:2" + kNul);
  EXPECT_EQ(c.q->DeleteKey("Software\\D", "v"), reg::kFileNotFound);
  EXPECT_EQ(c.q->DeleteKey("Software\\Falta", "v"), reg::kFileNotFound);

  // Without a value name, the key and every key below it (E, E\F, E\G, H) go, while the sibling
  // Queda stays. The checks after reset show that the deletion reached the file.
  EXPECT_EQ(c.q->DeleteKey("HKCU\\Software\\D"), reg::kSuccess);
  EXPECT_FALSE(c.exists(reg::kCurrentUser, "Software\\D"));
  EXPECT_TRUE(c.exists(reg::kCurrentUser, "Software\\Queda"));
  EXPECT_EQ(c.q->DeleteKey("Software\\D"), reg::kFileNotFound);
  c.reset();
  EXPECT_FALSE(c.exists(reg::kCurrentUser, "Software\\D"));
  EXPECT_TRUE(c.exists(reg::kCurrentUser, "Software\\Queda"));
}

TEST(cQueryReg, DeleteKeyNeverDeletesAWholeRoot) {
  Clase c;
  c.put(reg::kCurrentUser, "Software\\Queda", "v", reg::kString, "1" + kNul);
  c.put(reg::kLocalMachine, "Software\\Queda", "v", reg::kString, "1" + kNul);
  c.put(reg::kClassesRoot, ".txt", "", reg::kString, "progID.txt" + kNul);
  struct Case {
    const char* sKey;
    RegKey hKey;
    RegStatus status;
  };
  // An empty path, a lone backslash, or a bare root name with or without a trailing backslash is
  // refused with kInvalidParameter, even when it names a root other than hKey.
  // HKLM\Software\Classes is refused with kAccessDenied.
  const Case cases[] = {
      {"", reg::kCurrentUser, reg::kInvalidParameter},
      {"\\", reg::kCurrentUser, reg::kInvalidParameter},
      {"HKEY_CURRENT_USER", reg::kLocalMachine, reg::kInvalidParameter},
      {"HKEY_CURRENT_USER\\", reg::kLocalMachine, reg::kInvalidParameter},
      {"HKCU\\", reg::kLocalMachine, reg::kInvalidParameter},
      {"HKEY_LOCAL_MACHINE", reg::kCurrentUser, reg::kInvalidParameter},
      {"HKCR\\", reg::kCurrentUser, reg::kInvalidParameter},
      {"HKLM\\Software\\Classes", reg::kCurrentUser, reg::kAccessDenied},
  };
  // After each refusal the values under all three roots must still be there, so a refused call
  // deleted nothing.
  for (const Case& k : cases) {
    EXPECT_EQ(c.q->DeleteKey(k.sKey, "", k.hKey), k.status) << k.sKey;
    EXPECT_TRUE(c.exists(reg::kCurrentUser, "Software\\Queda")) << k.sKey;
    EXPECT_TRUE(c.exists(reg::kLocalMachine, "Software\\Queda")) << k.sKey;
    // QueryRegBase reads the default value of a key under HKEY_CLASSES_ROOT, here the one put
    // stored for .txt.
    EXPECT_EQ(c.q->QueryRegBase(".txt"), "progID.txt") << k.sKey;
  }
}

TEST(cQueryReg, ThinWrappersPassTheRegistryFunctionsThrough) {
  Clase c;
  RegKey key = 0;
  // Opening a missing key fails with kFileNotFound and does not create it.
  ASSERT_EQ(c.q->OpenKeyEx(reg::kCurrentUser, "Software\\T", 0, reg::kAllAccess, key), reg::kFileNotFound);
  c.put(reg::kCurrentUser, "Software\\T\\Sub", "", reg::kString, "");
  // Opening succeeds now because put created Software\T on its way to Sub.
  ASSERT_EQ(c.q->OpenKeyEx(reg::kCurrentUser, "Software\\T", 77, reg::kAllAccess, key), reg::kSuccess);
  std::string data = "abc";
  // The data goes in exactly as given, without the NUL that SetReg adds, and is stored with type
  // 1. The 99 does not appear in the stored value.
  EXPECT_EQ(c.q->RegSetValue2(key, "nombre", 99, data, 1), reg::kSuccess);
  EXPECT_EQ(c.stored(reg::kCurrentUser, "Software\\T", "nombre"), "1:abc");

  uint32_t longest = 0;
  // longest comes out as 6, the length of "nombre", the only value name.
  EXPECT_EQ(c.q->QueryInfoKey(key, longest), reg::kSuccess);
  EXPECT_EQ(longest, 6u);
  std::string name;
  // The sizes are capacities on input and lengths on output: nameSize 7 becomes 6, and dataSize 10
  // becomes 3.
  uint32_t nameSize = 7, type = 0, dataSize = 10;
  std::string text;
  EXPECT_EQ(c.q->EnumValueString(key, 0, name, nameSize, 0, type, text, dataSize), reg::kSuccess);
  EXPECT_EQ(name, "nombre");
  EXPECT_EQ(nameSize, 6u);
  EXPECT_EQ(type, 1u);
  EXPECT_EQ(text, "abc");
  EXPECT_EQ(dataSize, 3u);
  Bytes bytes;
  nameSize = 7;
  dataSize = 10;
  EXPECT_EQ(c.q->EnumValue(key, 0, name, nameSize, 0, type, bytes, dataSize), reg::kSuccess);
  EXPECT_EQ(bytes, (Bytes{'a', 'b', 'c'}));
  // A nonzero fifth argument is refused with kInvalidParameter. Index 1 is past the only value and
  // gives kNoMoreItems.
  EXPECT_EQ(c.q->EnumValue(key, 0, name, nameSize, 1, type, bytes, dataSize), reg::kInvalidParameter);
  EXPECT_EQ(c.q->EnumValue(key, 1, name, nameSize, 0, type, bytes, dataSize), reg::kNoMoreItems);
  // nameSize is refilled as a capacity, because the calls above left it holding a length.
  nameSize = 10;
  EXPECT_EQ(c.q->EnumKeyEx(key, 0, name, nameSize), reg::kSuccess);
  EXPECT_EQ(name, "Sub");

  // Deleting Software\T by path from the root is refused with kAccessDenied, while deleting Sub
  // through the open handle succeeds.
  EXPECT_EQ(c.q->DeleteKeyWin95(reg::kCurrentUser, "Software\\T"), reg::kAccessDenied);
  EXPECT_EQ(c.q->DeleteKeyWin95(key, "Sub"), reg::kSuccess);
  EXPECT_EQ(c.q->CloseKey(key), reg::kSuccess);
  // A closed handle is no longer valid, so a second close gives kInvalidHandle.
  EXPECT_EQ(c.q->CloseKey(key), reg::kInvalidHandle);

  // A key opened for querying refuses a write.
  ASSERT_EQ(c.q->OpenKeyQuery(reg::kCurrentUser, "Software\\T", 0, reg::kAllAccess, key), reg::kSuccess);
  EXPECT_EQ(c.q->RegSetValue2(key, "otro", 1, data, 3), reg::kAccessDenied);
  // Listing subkeys is refused as well, although kAllAccess was requested.
  EXPECT_EQ(c.q->EnumKeyEx(key, 0, name, nameSize), reg::kAccessDenied);
  EXPECT_EQ(c.q->CloseKey(key), reg::kSuccess);
  // The refused write left nothing behind.
  EXPECT_EQ(c.stored(reg::kCurrentUser, "Software\\T", "otro"), "falta");
}

TEST(cQueryReg, RegSaveKeyWritesItsFileAtThePathAndReportsFailures) {
  Clase c;
  c.put(reg::kCurrentUser, "Software\\B", "v", reg::kString, "uno" + kNul);
  c.put(reg::kCurrentUser, "Software\\B\\C", "n", reg::kDword, std::string("\x07\0\0\0", 4));
  // The target's folder is created, and a file there already holds "antiguo", so the save must
  // replace an existing file.
  const std::string out = c.dir.file("salida/clave.txt");
  std::filesystem::create_directories(c.dir.file("salida"));
  ASSERT_TRUE(platform::writeFileBytes(out, "antiguo"));

  EXPECT_EQ(c.q->RegSaveKey("Software\\B", out), reg::kSuccess);
  // The saved file has its own header and holds the key and every key below it with their values.
  // A dword is written as eight hex digits, and there is no closing line.
  EXPECT_EQ(*platform::readFileBytes(out),
            "Brisalde registry key 1\n"
            "[HKEY_CURRENT_USER\\Software\\B]\n"
            "\"v\"=sz:\"uno\"\n"
            "[HKEY_CURRENT_USER\\Software\\B\\C]\n"
            "\"n\"=dword:00000007\n");
  // Nothing but the file is left in its folder.
  int entries = 0;
  for (const auto& e : std::filesystem::directory_iterator(c.dir.file("salida"))) {
    ++entries;
    EXPECT_EQ(e.path().filename(), "clave.txt");
  }
  EXPECT_EQ(entries, 1);

  // A missing folder, or a path that is a folder, gives kWriteFault. A key that does not exist
  // gives kFileNotFound; that includes Software\B under HKLM, since only HKEY_CURRENT_USER has it.
  EXPECT_EQ(c.q->RegSaveKey("Software\\B", c.dir.file("falta/clave.txt")), reg::kWriteFault);
  EXPECT_EQ(c.q->RegSaveKey("Software\\B", c.dir.file("salida")), reg::kWriteFault);
  EXPECT_EQ(c.q->RegSaveKey("Software\\Falta", out), reg::kFileNotFound);
  EXPECT_EQ(c.q->RegSaveKey("HKLM\\Software\\B", out), reg::kFileNotFound);
}

TEST(cQueryReg, RegSaveKeyOntoTheRegistryOfANewUserIsRefusedAndTheFoldersStay) {
  Clase c;
  // A system key with one folder is seeded, and reset lets the new store see it. No registry file
  // exists yet.
  c.system.keys.push_back({reg::kUsers, platform::kShellFoldersKey, {{"Desktop", "/home/u/Escritorio"}}});
  c.reset();
  ASSERT_FALSE(std::filesystem::exists(c.file));
  // Saving HKEY_USERS onto the registry file itself is refused with kAccessDenied and creates no
  // file.
  EXPECT_EQ(c.q->RegSaveKey("HKEY_USERS", c.file), reg::kAccessDenied);
  EXPECT_FALSE(std::filesystem::exists(c.file));
  // The seeded folder is still readable, and afterwards the registry still takes and returns new
  // values.
  EXPECT_EQ(c.q->GetFolder("Desktop"), "/home/u/Escritorio");
  EXPECT_EQ(c.q->SetReg("Software\\B", "v", std::string("uno")), reg::kSuccess);
  EXPECT_EQ(c.q->GetRegString("Software\\B", "v"), "uno");
}

TEST(cQueryReg, ShellFoldersListTheUserFoldersThenTheSystemOnes) {
  Clase c;
  // The user folders come from this system key under HKEY_USERS.
  c.system.keys.push_back({reg::kUsers, ".Default\\Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders",
                           {{"Desktop", "/home/u/Escritorio"}, {"Personal", "/home/u/Documentos"}}});
  c.system.windowsFolder = "/usr";
  c.system.systemFolder = "/usr/bin";
  c.reset();
  const std::string cv = "Software\\Microsoft\\Windows\\CurrentVersion";
  // Values under HKLM CurrentVersion join the list. SinUnidad, whose data has no drive letter, and
  // DESKTOP, whose name Desktop already holds, do not appear in the expected list.
  c.put(reg::kLocalMachine, cv, "ProgramFilesDir", reg::kString, "C:\\Archivos de programa" + kNul);
  c.put(reg::kLocalMachine, cv, "SinUnidad", reg::kString, "/usr/lib" + kNul);
  c.put(reg::kLocalMachine, cv, "DESKTOP", reg::kString, "D:\\otro" + kNul);

  // A fresh object reads the registry on the first GetFolder only.
  EXPECT_EQ(c.q->GetFolder("WindowsDir"), "/usr");
  c.put(reg::kLocalMachine, cv, "Nueva", reg::kString, "E:\\nueva" + kNul);
  EXPECT_EQ(c.q->GetFolder("Nueva"), "");

  // ShellFolders reads the keys again, so Nueva now appears. The order is the user folders, then
  // the HKLM values in the order they were stored, then WindowsDir and SystemDir.
  const ColeccionCarpetas folders = c.q->ShellFolders();
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"Desktop", "/home/u/Escritorio"}, {"Personal", "/home/u/Documentos"},
      {"ProgramFilesDir", "C:\\Archivos de programa"}, {"Nueva", "E:\\nueva"},
      {"WindowsDir", "/usr"}, {"SystemDir", "/usr/bin"}};
  EXPECT_EQ(folders.entradas(), expected);
  // With true, each entry is a name. Item counts from 1, so Item(1) is Desktop and Item(6) is
  // SystemDir.
  const ColeccionCarpetas names = c.q->ShellFolders(true);
  ASSERT_EQ(names.Count(), 6);
  for (int i = 1; i <= names.Count(); ++i)
    EXPECT_EQ(names.Item(i), expected[static_cast<size_t>(i - 1)].first);

  struct Case {
    std::variant<std::string, int> index;
    const char* path;
  };
  // Names match without letter case. An index counts from 1, and 0, 7 or -1 give "". Nueva is
  // found now because ShellFolders refreshed the list.
  const Case cases[] = {
      {std::string("Nueva"), "E:\\nueva"}, {std::string("systemdir"), "/usr/bin"},
      {std::string("desktop"), "/home/u/Escritorio"}, {std::string("Falta"), ""},
      {1, "/home/u/Escritorio"}, {6, "/usr/bin"}, {0, ""}, {7, ""}, {-1, ""}};
  for (const Case& k : cases) {
    const std::string got = std::holds_alternative<int>(k.index) ? c.q->GetFolder(std::get<int>(k.index))
                                                                  : c.q->GetFolder(std::get<std::string>(k.index));
    EXPECT_EQ(got, k.path);
  }
}

TEST(cQueryReg, FolderNamesMatchWithoutLetterCaseForAccentedLettersToo) {
  Clase c;
  // Names with accented letters check that case folding goes beyond ASCII.
  c.system.keys.push_back({reg::kUsers, platform::kShellFoldersKey,
                           {{"Música", "/home/u/Música"}, {"Vídeos", "/home/u/Vídeos"}}});
  c.reset();
  // A name is held once: the same name in capitals from the second key is not added.
  c.put(reg::kLocalMachine, "Software\\Microsoft\\Windows\\CurrentVersion", "VÍDEOS", reg::kString,
        "D:\\otros" + kNul);
  struct Case {
    const char* name;
    const char* path;
  };
  // MÚSICA and música both match Música, but MUSICA, without the accent, matches nothing.
  const Case cases[] = {{"MÚSICA", "/home/u/Música"}, {"música", "/home/u/Música"},
                        {"VÍDEOS", "/home/u/Vídeos"}, {"vÍdeos", "/home/u/Vídeos"},
                        {"MUSICA", ""}};
  for (const Case& k : cases) EXPECT_EQ(c.q->GetFolder(k.name), k.path) << k.name;
  // There are four entries: the two seeded folders plus WindowsDir and SystemDir. The HKLM VÍDEOS
  // is not added.
  EXPECT_EQ(c.q->ShellFolders(true).Count(), 4);
}

TEST(cQueryReg, ShellFoldersWithoutKeysHoldTheSystemFoldersOnly) {
  Clase c;
  c.system.windowsFolder = "/usr";
  c.system.systemFolder = "/usr/bin";
  c.reset();
  // With no keys the list holds only WindowsDir and SystemDir, and with true both parts of each
  // pair are the name.
  EXPECT_EQ(c.q->ShellFolders(true).entradas(),
            (std::vector<std::pair<std::string, std::string>>{{"WindowsDir", "WindowsDir"},
                                                              {"SystemDir", "SystemDir"}}));
}

TEST(cQueryReg, AsociarExtWritesTheAssociationKeys) {
  Clase c;
  const std::string shell = "HKLM\\Software\\Classes\\progID.txt\\shell";
  // An extension without a point gets one. .txt names progID.txt, whose default value is a
  // description. The open verb gets a command in which the program has ".exe" added and "%1" is
  // quoted, and shell's default becomes open. The keys are written under HKLM\Software\Classes and
  // also read back through QueryRegBase.
  c.q->AsociarExt("txt", "notepad");
  EXPECT_EQ(c.q->QueryRegBase(".txt"), "progID.txt");
  EXPECT_EQ(c.q->QueryRegBase("progID.txt"), "Descripción de progID.txt");
  EXPECT_EQ(c.q->GetRegString(shell + "\\open\\command"), "notepad.exe \"%1\"");
  EXPECT_EQ(c.q->GetRegString(shell), "open");
  // The open verb's own key keeps an empty default, unlike the verbs below, which hold their
  // label.
  EXPECT_EQ(c.q->GetRegString(shell + "\\open"), "");

  // A second verb joins the existing identifier; the given one is not used.
  c.q->AsociarExt(" .txt ", " /opt/Mi Editor/imprimir.sh ", "&Imprimir", false, "otroID", "otra");
  EXPECT_EQ(c.q->QueryRegBase(".txt"), "progID.txt");
  EXPECT_EQ(c.q->GetRegString(shell + "\\Imprimir"), "&Imprimir");
  EXPECT_EQ(c.q->GetRegString(shell + "\\Imprimir\\command"), "\"/opt/Mi Editor/imprimir.sh\" \"%1\"");
  EXPECT_EQ(c.q->GetRegString(shell), "open");
  EXPECT_EQ(c.q->QueryRegBase("otroID"), "");

  // An empty program writes the verb and the default verb but no command.
  c.q->AsociarExt("dat", "", "Ver");
  const std::string datShell = "HKLM\\Software\\Classes\\progID.dat\\shell";
  EXPECT_EQ(c.q->GetRegString(datShell + "\\Ver"), "Ver");
  EXPECT_EQ(c.q->GetRegString(datShell), "Ver");
  Lista keys;
  // EnumKeys of the verb lists only the empty first element, so no command subkey was made.
  EXPECT_TRUE(c.q->EnumKeys(keys, datShell + "\\Ver"));
  EXPECT_EQ(keys, Lista{""});

  // A program without a point gets ".exe"; one with blanks goes between quotes.
  c.q->AsociarExt("log", "/opt/Mi Programa/ver");
  EXPECT_EQ(c.q->GetRegString("HKLM\\Software\\Classes\\progID.log\\shell\\open\\command"),
            "\"/opt/Mi Programa/ver.exe\" \"%1\"");
}

TEST(cQueryReg, AProgramPathIsThePathInsideItsQuotesQuotedOnce) {
  Clase c;
  struct Case {
    const char* exe;
    const char* command;  // "" for none
  };
  // Surrounding blanks and one pair of quotes are stripped. The path is quoted again when it was
  // quoted or holds blanks, so "visor" given in quotes stays quoted. ".exe" is added only when the
  // path has no point anywhere, so /opt/v1.2/visor keeps its name. Two bare quotes leave no
  // program, so no command is written, though shell's default still becomes open.
  const Case cases[] = {
      {"notepad", "notepad.exe \"%1\""},
      {"/opt/Mi Programa/ver", "\"/opt/Mi Programa/ver.exe\" \"%1\""},
      {"\"/opt/Mi Programa/ver\"", "\"/opt/Mi Programa/ver.exe\" \"%1\""},
      {" \"/opt/Mi Programa/ver.sh\" ", "\"/opt/Mi Programa/ver.sh\" \"%1\""},
      {"\"visor\"", "\"visor.exe\" \"%1\""},
      {"\"/opt/v1.2/visor\"", "\"/opt/v1.2/visor\" \"%1\""},
      {"\"\"", ""},
  };
  int n = 0;
  for (const Case& k : cases) {
    // Each case uses its own extension, e1, e2 and so on, so no case meets another case's keys.
    const std::string ext = "e" + std::to_string(++n);
    c.q->AsociarExt(ext, k.exe);
    EXPECT_EQ(c.q->GetRegString("HKLM\\Software\\Classes\\progID." + ext + "\\shell\\open\\command"), k.command)
        << k.exe;
    EXPECT_EQ(c.q->GetRegString("HKLM\\Software\\Classes\\progID." + ext + "\\shell"), "open") << k.exe;
  }
}

TEST(cQueryReg, AnEmptyExtensionIsNeverAssociatedNorUnassociated) {
  Clase c;
  // An empty string, a lone point and blanks only are all ignored, leaving HKEY_CLASSES_ROOT
  // without any subkey.
  for (const char* ext : {"", ".", "   "}) c.q->AsociarExt(ext, "notepad");
  Lista keys;
  EXPECT_TRUE(c.q->EnumKeys(keys, "HKEY_CLASSES_ROOT"));
  EXPECT_EQ(keys, Lista{""});

  // A key literally named "." whose default value points at algo gives DesasociarExt something it
  // could remove.
  c.put(reg::kClassesRoot, ".", "", reg::kString, "algo" + kNul);
  c.put(reg::kClassesRoot, "algo", "", reg::kString, "Algo" + kNul);
  for (const char* ext : {"", "."}) c.q->DesasociarExt(ext);
  // Both keys keep their values, so an empty extension removed nothing.
  EXPECT_EQ(c.q->QueryRegBase("."), "algo");
  EXPECT_EQ(c.q->QueryRegBase("algo"), "Algo");
}

TEST(cQueryReg, DesasociarExtKeepsAnIdentifierThatAnotherExtensionNames) {
  Clase c;
  // .a and .b name the same identifier in different letter case. .b keeps the spelling it was
  // given, and the command is read at progID.comun.
  c.q->AsociarExt("a", "visor", "open", true, "progID.comun");
  c.q->AsociarExt("b", "visor", "open", true, "PROGID.COMUN");
  c.q->AsociarExt("c", "otro");
  const std::string command = "HKLM\\Software\\Classes\\progID.comun\\shell\\open\\command";
  ASSERT_EQ(c.q->GetRegString(command), "visor.exe \"%1\"");
  ASSERT_EQ(c.q->QueryRegBase(".b"), "PROGID.COMUN");

  // Removing .a deletes only .a, because .b still names the identifier, matched without letter
  // case.
  c.q->DesasociarExt("a");
  EXPECT_EQ(c.q->QueryRegBase(".a"), "");
  EXPECT_FALSE(c.exists(reg::kClassesRoot, ".a"));
  EXPECT_EQ(c.q->GetRegString(command), "visor.exe \"%1\"");

  // Removing the last extension that names the identifier deletes it too, from both
  // HKEY_CLASSES_ROOT and HKLM\Software\Classes. The unrelated .c stays whole.
  c.q->DesasociarExt(".b");
  EXPECT_FALSE(c.exists(reg::kClassesRoot, ".b"));
  EXPECT_FALSE(c.exists(reg::kClassesRoot, "progID.comun"));
  EXPECT_FALSE(c.exists(reg::kLocalMachine, "Software\\Classes\\progID.comun"));
  EXPECT_EQ(c.q->QueryRegBase(".c"), "progID.c");
  EXPECT_TRUE(c.exists(reg::kClassesRoot, "progID.c\\shell\\open\\command"));
}

TEST(cQueryReg, DesasociarExtKeepsAnIdentifierThatAnExtensionWithoutALeadingPointNames) {
  Clase c;
  // The identifier's own key, whose description here names it too, keeps nothing.
  c.q->AsociarExt("tar.gz", "tar", "open", true, "progID.archivo", "progID.archivo");
  c.q->AsociarExt("tgz", "tar", "open", true, "progID.archivo");
  const std::string command = "HKLM\\Software\\Classes\\progID.archivo\\shell\\open\\command";
  ASSERT_EQ(c.q->QueryRegBase("tar.gz"), "progID.archivo");
  ASSERT_FALSE(c.exists(reg::kClassesRoot, ".tar.gz"));

  // tar.gz still names progID.archivo, so removing tgz keeps the command.
  c.q->DesasociarExt("tgz");
  EXPECT_FALSE(c.exists(reg::kClassesRoot, ".tgz"));
  EXPECT_EQ(c.q->GetRegString(command), "tar.exe \"%1\"");

  // Removing the last extension that names it deletes both its key and the identifier.
  c.q->DesasociarExt("tar.gz");
  EXPECT_FALSE(c.exists(reg::kClassesRoot, "tar.gz"));
  EXPECT_FALSE(c.exists(reg::kClassesRoot, "progID.archivo"));
}

TEST(cQueryReg, DesasociarExtOfAnExtensionWithoutValueDeletesNothing) {
  Clase c;
  // .x gets only a ShellNew subkey and no default value, so it names no identifier.
  c.put(reg::kClassesRoot, ".x\\ShellNew", "NullFile", reg::kString, kNul);
  // With nothing named, DesasociarExt leaves .x and its subkey in place. A missing extension also
  // touches nothing.
  c.q->DesasociarExt("x");
  EXPECT_TRUE(c.exists(reg::kClassesRoot, ".x\\ShellNew"));
  c.q->DesasociarExt(".nada");
  EXPECT_TRUE(c.exists(reg::kClassesRoot, ".x"));
}

TEST(cQueryReg, InterfaceInItsOrderWithItsHelpTexts) {
  // The table lists the operations in a fixed order, each with a name and a help text. The indexes
  // below count from 0, so entry 4 is QueryRegBase and entry 19 is DeleteKey, both with empty
  // help.
  const auto& table = cQueryReg::interfaz();
  std::vector<std::string> names;
  for (const auto& op : table) names.push_back(op.nombre);
  EXPECT_EQ(names, (Lista{"GetRegDWord", "GetReg", "GetRegBinary", "GetRegString", "QueryRegBase",
                          "OpenKeyEx", "OpenKeyQuery", "EnumValueString", "EnumValue", "CloseKey",
                          "QueryInfoKey", "EnumKeyEx", "ShellFolders", "GetFolder", "RegSetValue2",
                          "AsociarExt", "DeleteKeyWin95", "DesasociarExt", "SetReg", "DeleteKey",
                          "EnumKeys", "EnumValues", "RegSaveKey"}));
  EXPECT_STREQ(table[0].ayuda, "Obtener un valor DWORD de una entrada del registro");
  EXPECT_STREQ(table[4].ayuda, "");
  EXPECT_STREQ(table[5].ayuda,
               "Abre una clave del registro, en phkResult devuelve el handle de la clave abierta y se "
               "usará para los siguientes accesos.");
  EXPECT_STREQ(table[16].ayuda,
               "Borra claves del registro, sólo para Windows 95, no funciona en NT ni en Windows 98");
  EXPECT_STREQ(table[19].ayuda, "");
  EXPECT_STREQ(table[22].ayuda,
               "Guarda en un fichero el contenido de una clave con sus subclaves y datos, el formato "
               "no es el habitual de RegEdit");
}
