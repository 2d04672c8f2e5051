#pragma once
// The registry: seven root keys, keys and typed values, handles with access rights and the
// status codes of the registry functions. Its contents live in one text file (by default
// in the user's configuration folder), rewritten atomically after every change: a crash or
// a full disk leaves the old file or the new one, and a change that cannot be written is
// undone and reported. The file's header names its version, and the file ends with a marker
// line; a file without it (cut short), of a version this program does not know, or that
// cannot be read back otherwise is never overwritten, and every call then answers
// kBadDatabase. A file of version 1, written before the marker, is read as it is and
// rewritten in the current version by its next change.
//
// Several processes may use the file at once. A change holds an exclusive lock on a lock
// file beside it ("registry.txt.lock") and reads the file again under that lock before it
// changes anything, so no process writes over another's change. Every call first looks
// whether the file changed since it was last read (its FileStamp: device, inode, size and
// modification time) and reads it again when it did; a reader needs no lock, since every
// write is a rename of a whole file.
//
// Names and data are bytes as the caller gives them (UTF-8 text, the system's code page
// here); lengths count bytes. Key and value names match without regard to letter case, for
// every letter of Windows-1252 (sameNameCp1252), and subkeys list in that order
// (compareNamesCp1252); a file that holds two names differing only so reads them as one,
// the later value winning. HKEY_CLASSES_ROOT is a view of HKEY_LOCAL_MACHINE\Software\Classes.
//
// Besides the file's contents the store presents keys of the system (the user's folders,
// the system-information program): read-only, rebuilt at every start, never written to
// the file. A presented key also shows the values that the file holds under it (the
// system's value wins where both have one name), and the file keeps them as they are.

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "textfile.h"

namespace platform {

using RegKey = uint32_t;
using RegStatus = int32_t;

namespace reg {

// Root keys.
inline constexpr RegKey kClassesRoot = 0x80000000;
inline constexpr RegKey kCurrentUser = 0x80000001;
inline constexpr RegKey kLocalMachine = 0x80000002;
inline constexpr RegKey kUsers = 0x80000003;
inline constexpr RegKey kPerformanceData = 0x80000004;
inline constexpr RegKey kCurrentConfig = 0x80000005;
inline constexpr RegKey kDynData = 0x80000006;

// The root's full name ("HKEY_CURRENT_USER"), or an empty text for another handle.
std::string rootName(RegKey root);
bool isRoot(RegKey key);

// Status codes.
inline constexpr RegStatus kSuccess = 0;
inline constexpr RegStatus kFileNotFound = 2;       // no such key or value
inline constexpr RegStatus kAccessDenied = 5;       // right missing, key read-only or a root
inline constexpr RegStatus kInvalidHandle = 6;
inline constexpr RegStatus kWriteFault = 29;        // a saved key's file could not be written
inline constexpr RegStatus kInvalidParameter = 87;
inline constexpr RegStatus kMoreData = 234;         // the caller's buffer is too small
inline constexpr RegStatus kNoMoreItems = 259;
inline constexpr RegStatus kBadDatabase = 1009;     // the registry file is damaged
inline constexpr RegStatus kCantWrite = 1013;       // the registry file could not be written
inline constexpr RegStatus kKeyDeleted = 1018;      // the handle's key was deleted

// Value types.
inline constexpr uint32_t kNone = 0;
inline constexpr uint32_t kString = 1;
inline constexpr uint32_t kExpandString = 2;
inline constexpr uint32_t kBinary = 3;
inline constexpr uint32_t kDword = 4;
inline constexpr uint32_t kMultiString = 7;

// Access rights.
inline constexpr uint32_t kQueryValue = 0x0001;
inline constexpr uint32_t kSetValue = 0x0002;
inline constexpr uint32_t kCreateSubKey = 0x0004;
inline constexpr uint32_t kEnumerateSubKeys = 0x0008;
inline constexpr uint32_t kNotify = 0x0010;
inline constexpr uint32_t kCreateLink = 0x0020;
inline constexpr uint32_t kDelete = 0x10000;
inline constexpr uint32_t kReadControl = 0x20000;
inline constexpr uint32_t kWriteDac = 0x40000;
inline constexpr uint32_t kWriteOwner = 0x80000;
inline constexpr uint32_t kRead = 0x20019;
inline constexpr uint32_t kWrite = 0x20006;
inline constexpr uint32_t kAllAccess = 0xF003F;

}  // namespace reg

struct RegKeyInfo {
  uint32_t subKeys = 0;
  uint32_t maxSubKeyLen = 0;     // longest subkey name, without its NUL
  uint32_t values = 0;
  uint32_t maxValueNameLen = 0;  // longest value name, without its NUL
  uint32_t maxValueLen = 0;      // longest data, in bytes
};

// A read-only key the system presents: text values under `path` below `root`.
struct RegPresentedKey {
  RegKey root = reg::kLocalMachine;
  std::string path;
  std::vector<std::pair<std::string, std::string>> texts;
};

// What the store shows of the system besides the file.
struct RegSystem {
  std::vector<RegPresentedKey> keys;
  std::string windowsFolder;  // stands for the Windows folder
  std::string systemFolder;   // stands for the system folder
};

class RegistryStore {
 public:
  // Writes a whole file so that a failure leaves the old one; false on failure.
  using Writer = std::function<bool(const std::string& path, std::string_view bytes)>;

  // Loads `file` (a missing or empty file is an empty registry). `writer` defaults to
  // platform::writeFileAtomic; tests inject failures through it.
  explicit RegistryStore(std::string file, RegSystem system = {}, Writer writer = {});

  RegistryStore(const RegistryStore&) = delete;
  RegistryStore& operator=(const RegistryStore&) = delete;

  const std::string& file() const { return file_; }
  // True when the file could not be read back at the last call: nothing is read or written
  // while it stays so.
  bool damaged() const { return damaged_; }

  // The registry functions. A buffer is a string (or size) the caller gives with its room
  // in `*size`; on success it receives the data and `*size` their length. Names count
  // their NUL in the room they need but not in the length returned.

  // RegOpenKeyEx: a new handle of key\subKey with `access`. A read-only key refuses any
  // write right.
  RegStatus openKeyEx(RegKey key, std::string_view subKey, uint32_t access, RegKey& result);
  // RegCreateKey: opens key\subKey, creating what is missing; the handle has every right
  // (only the reading ones on a read-only key).
  RegStatus createKey(RegKey key, std::string_view subKey, RegKey& result);
  // RegCloseKey. Root handles are never closed and always succeed.
  RegStatus closeKey(RegKey key);

  // RegQueryValueEx: `type`, `data` and `size` may each be null; a null `data` with a
  // `size` asks for the length only. Too little room: kMoreData and `*size` the length.
  RegStatus queryValueEx(RegKey key, std::string_view name, uint32_t reserved, uint32_t* type,
                         std::string* data, uint32_t* size);
  // RegQueryValue: the unnamed value of key\subKey with its NUL ("\0" when it has none).
  RegStatus queryValue(RegKey key, std::string_view subKey, std::string* data, uint32_t* size);
  // RegQueryInfoKey.
  RegStatus queryInfoKey(RegKey key, RegKeyInfo& info);
  // RegEnumKeyEx: the name of subkey `index` (in name order). A name that does not fit
  // comes back cut to the room and kMoreData; past the last one, kNoMoreItems.
  RegStatus enumKeyEx(RegKey key, uint32_t index, std::string& name, uint32_t& nameSize);
  // RegEnumValue: value `index` (in the order the values were made). The type is given
  // whenever the index exists; the name as in enumKeyEx; the data as in queryValueEx.
  RegStatus enumValue(RegKey key, uint32_t index, std::string& name, uint32_t& nameSize,
                      uint32_t reserved, uint32_t* type, std::string* data, uint32_t* dataSize);

  // RegSetValueEx: any type, the data as given.
  RegStatus setValueEx(RegKey key, std::string_view name, uint32_t reserved, uint32_t type,
                       std::string_view data);
  // RegSetValue: the unnamed value of key\subKey (created when missing) becomes `text` and
  // a NUL; the type must be kString.
  RegStatus setValue(RegKey key, std::string_view subKey, uint32_t type, std::string_view text);
  // RegDeleteKey: key\subKey, which must have no subkeys. Roots and read-only keys stay.
  RegStatus deleteKey(RegKey key, std::string_view subKey);
  // RegDeleteValue.
  RegStatus deleteValue(RegKey key, std::string_view name);
  // RegSaveKey: the key with its subkeys and values, in this store's text format, written
  // at `path` (replacing it) through a temporary file of its own beside it. kWriteFault
  // when it cannot be written; kAccessDenied, and nothing written, for the registry's own
  // file or its lock file, there or not yet, by any name or link (sameWriteTarget).
  RegStatus saveKey(RegKey key, const std::string& path);

  // True when the handle names a key that is never deleted (a root, or the folder of
  // HKEY_CLASSES_ROOT).
  bool isPredefinedKey(RegKey key) const;

  // GetWindowsDirectory and GetSystemDirectory.
  const std::string& windowsDirectory() const { return system_.windowsFolder; }
  const std::string& systemDirectory() const { return system_.systemFolder; }

  struct Value {
    std::string name;
    uint32_t type = reg::kNone;
    std::string data;
  };
  struct Node {
    std::string name;
    std::vector<Value> values;   // in the order they were made
    std::vector<Node> subkeys;   // in name order, letter case aside (compareNamesCp1252)
    bool implicit = false;       // made only to hold a presented key: not written while empty
    bool readOnly = false;       // presented by the system
    // Of a presented key: the values that the file holds under it, which `values` shows
    // with the system's and which are written back as they are; none when the file has no
    // such key.
    std::optional<std::vector<Value>> stored;
    bool fixed = false;          // a root: never deleted
  };

 private:
  struct Place {
    int hive = 0;
    std::vector<std::string> path;  // from the hive's root
    uint32_t access = 0;
  };

  RegStatus placeOf(RegKey key, uint32_t need, Place& place, Node*& node);
  bool resolveHandle(RegKey key, Place& place) const;
  Node* nodeAt(int hive, const std::vector<std::string>& path);
  const Node* nodeAt(int hive, const std::vector<std::string>& path) const;
  RegKey newHandle(Place place);
  // A key written or made explicitly is the user's, and so is the way to it.
  void claim(int hive, const std::vector<std::string>& path);
  RegStatus commit(std::array<Node, 7> before);
  bool persist();
  // Reads the file again when it changed since it was last read.
  void refresh();
  void load();
  void present();

  // The lock of one change (see the top of this file); changes nest within a call.
  class Change;

  std::string file_;
  RegSystem system_;
  Writer writer_;
  bool damaged_ = false;
  // The file's state that the hives hold; none while there is no file.
  std::optional<FileStamp> stamp_;
  std::string text_;  // the file's text that the hives hold
  int lockDepth_ = 0;
  int lockFd_ = -1;
  std::array<Node, 7> hives_;
  std::map<RegKey, Place> handles_;
  RegKey nextHandle_ = 0x1000;
};

// The registry in use: the user's, unless a test installs another with setRegistry.
RegistryStore& registry();
void setRegistry(RegistryStore* store);

}  // namespace platform
