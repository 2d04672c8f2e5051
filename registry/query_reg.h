#pragma once
// cQueryReg: reads, writes, lists, deletes and saves registry keys and values, lists the
// special folders and ties file extensions to programs. A self-contained component: no
// other part of the program uses it. Every method but the thin wrappers of single registry
// functions opens the keys it needs and closes them before it returns.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "platform/registry_store.h"

// The special folders: paths reachable by name (letter case aside, as the registry's names:
// sameNameCp1252) or by 1-based position in the order they were added. A name is held once.
class ColeccionCarpetas {
 public:
  // False (and nothing added) when the name is already held.
  bool Add(std::string item, std::string key);
  int Count() const { return static_cast<int>(entradas_.size()); }
  std::optional<std::string> Item(std::string_view key) const;
  std::optional<std::string> Item(int index) const;
  // (name, path) pairs in order.
  const std::vector<std::pair<std::string, std::string>>& entradas() const { return entradas_; }

 private:
  std::vector<std::pair<std::string, std::string>> entradas_;
};

class cQueryReg {
 public:
  using RegKey = platform::RegKey;
  using RegStatus = platform::RegStatus;
  // A byte array: a value of n bytes comes back as n + 1 elements, the last one 0.
  using Bytes = std::vector<uint8_t>;
  // What the readers return and SetReg takes: nothing, a number, a text or a byte array.
  using Valor = std::variant<std::monostate, int32_t, double, std::string, Bytes>;

  struct Operacion {
    const char* nombre;
    const char* ayuda;  // empty when the method has none
  };

  // Works on `store`, by default the user's registry.
  explicit cQueryReg(platform::RegistryStore& store = platform::registry());
  ~cQueryReg();
  cQueryReg(const cQueryReg&) = delete;
  cQueryReg& operator=(const cQueryReg&) = delete;

  // The published interface: the methods in order, with their help texts.
  static const std::vector<Operacion>& interfaz();

  Valor GetRegDWord(const std::string& sKey, const std::string& sValue = "",
                    RegKey hKey = platform::reg::kCurrentUser, bool bAsString = false);
  Valor GetReg(const std::string& sKey, const std::string& sValue = "",
               RegKey hKey = platform::reg::kCurrentUser, bool bAsString = false);
  Valor GetRegBinary(const std::string& sKey, const std::string& sValue = "",
                     RegKey hKey = platform::reg::kCurrentUser, bool bAsString = false);
  std::string GetRegString(const std::string& sKey, const std::string& sValue = "",
                           RegKey hKey = platform::reg::kCurrentUser);
  std::string QueryRegBase(const std::string& sValue, RegKey hKey = platform::reg::kClassesRoot);
  RegStatus OpenKeyEx(RegKey hKey, const std::string& lpSubKey, uint32_t ulOptions,
                      uint32_t samDesired, RegKey& phkResult);
  RegStatus OpenKeyQuery(RegKey hKey, const std::string& lpSubKey, uint32_t ulOptions,
                         uint32_t samDesired, RegKey& phkResult);
  // lpcbValueName and lpcbData give the room of the buffers and receive the lengths.
  RegStatus EnumValueString(RegKey hKey, uint32_t dwIndex, std::string& lpValueName,
                            uint32_t& lpcbValueName, uint32_t lpReserved, uint32_t& lpType,
                            std::string& lpData, uint32_t& lpcbData);
  RegStatus EnumValue(RegKey hKey, uint32_t dwIndex, std::string& lpValueName,
                      uint32_t& lpcbValueName, uint32_t lpReserved, uint32_t& lpType,
                      Bytes& lpData, uint32_t& lpcbData);
  RegStatus CloseKey(RegKey hKey);
  RegStatus QueryInfoKey(RegKey hKey, uint32_t& lpcbMaxValueNameLen);
  RegStatus EnumKeyEx(RegKey hKey, uint32_t dwIndex, std::string& lpName, uint32_t& lpcbName);
  // The folders, or with bSoloClaves the list of their names (each its own key).
  ColeccionCarpetas ShellFolders(bool bSoloClaves = false);
  std::string GetFolder(std::string_view vIndex);
  std::string GetFolder(int vIndex);
  RegStatus RegSetValue2(RegKey hKey, const std::string& lpSubKey, uint32_t dwType,
                         std::string& lpData, uint32_t cbData);
  void AsociarExt(std::string sExt, std::string sExe, std::string sCommand = "open",
                  bool bDefault = true, std::string sProgId = "", std::string sDescription = "");
  RegStatus DeleteKeyWin95(RegKey hKey, const std::string& szKey);
  void DesasociarExt(const std::string& sExt);
  RegStatus SetReg(const std::string& sKey, const std::string& sName, const Valor& vValue = {},
                   RegKey hKey = platform::reg::kCurrentUser, uint32_t RegDataType = 1,
                   bool bCreateKey = true);
  RegStatus DeleteKey(const std::string& sKey, const std::string& sValue = "",
                      RegKey hKey = platform::reg::kCurrentUser);
  bool EnumKeys(std::vector<std::string>& colKeys, const std::string& sKey);
  bool EnumValues(std::vector<std::string>& colKeys, const std::string& sKey);
  RegStatus RegSaveKey(const std::string& sKey, const std::string& lpFile);

 private:
  RegStatus DeleteKeyTree(RegKey hKey, const std::string& sKey);
  static RegKey ResolveRootKey(std::string& sKey, RegKey hKey);
  static std::string StripNulls(const std::string& text, bool multi);
  // Opens the key for reading and reads one value; false when either fails.
  bool leerValor(const std::string& sKey, const std::string& sValue, RegKey hKey,
                 uint32_t& type, std::string& data);
  // True when an extension key of HKEY_CLASSES_ROOT (a name holding a ".", first or not)
  // still names the program identifier.
  bool extensionNombra(const std::string& progId);

  platform::RegistryStore& store_;
  ColeccionCarpetas colFolders;
};
