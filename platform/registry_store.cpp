#include "registry_store.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <optional>

#include "cp1252.h"
#include "registry_system.h"
#include "textfile.h"

namespace platform {
namespace {

using Node = RegistryStore::Node;
using Value = RegistryStore::Value;

constexpr std::array<const char*, 7> kRootNames = {
    "HKEY_CLASSES_ROOT", "HKEY_CURRENT_USER", "HKEY_LOCAL_MACHINE", "HKEY_USERS",
    "HKEY_PERFORMANCE_DATA", "HKEY_CURRENT_CONFIG", "HKEY_DYN_DATA"};
constexpr int kMachineHive = 2;
// HKEY_CLASSES_ROOT shows this key of HKEY_LOCAL_MACHINE.
const std::vector<std::string> kClassesPath = {"Software", "Classes"};

// The header of the registry file that this program writes.
constexpr std::string_view kFileHeader = "Brisalde registry 2";
// The version written before the end line: read as it is, rewritten in the current version
// by its next change.
constexpr std::string_view kFileHeaderV1 = "Brisalde registry 1";
// The last line of a whole registry file: a file cut short lacks it. Only blank lines may
// follow it.
constexpr std::string_view kFileEnd = "[fin]";
constexpr std::string_view kSavedHeader = "Brisalde registry key 1";

// Rights that change something: a read-only key refuses them.
constexpr uint32_t kWriteRights = reg::kSetValue | reg::kCreateSubKey | reg::kCreateLink |
                                  reg::kDelete | reg::kWriteDac | reg::kWriteOwner;

std::vector<std::string> splitPath(std::string_view s) {
  std::vector<std::string> parts;
  size_t start = 0;
  while (start <= s.size()) {
    size_t end = s.find('\\', start);
    if (end == std::string_view::npos) end = s.size();
    if (end > start) parts.emplace_back(s.substr(start, end - start));
    start = end + 1;
  }
  return parts;
}

Node* child(Node& n, std::string_view name) {
  for (Node& c : n.subkeys)
    if (sameNameCp1252(c.name, name)) return &c;
  return nullptr;
}

const Node* child(const Node& n, std::string_view name) { return child(const_cast<Node&>(n), name); }

// The child, made (in name order) when missing.
Node& childMade(Node& n, std::string_view name, bool& made) {
  if (Node* c = child(n, name)) {
    made = false;
    return *c;
  }
  auto pos = std::find_if(n.subkeys.begin(), n.subkeys.end(),
                          [&](const Node& c) { return compareNamesCp1252(c.name, name) > 0; });
  Node fresh;
  fresh.name = std::string(name);
  made = true;
  return *n.subkeys.insert(pos, std::move(fresh));
}

Value* findValue(Node& n, std::string_view name) {
  for (Value& v : n.values)
    if (sameNameCp1252(v.name, name)) return &v;
  return nullptr;
}

void putValue(Node& n, std::string_view name, uint32_t type, std::string_view data) {
  if (Value* v = findValue(n, name)) {
    v->type = type;
    v->data = std::string(data);
  } else {
    n.values.push_back({std::string(name), type, std::string(data)});
  }
}

// Gives `text` to a name buffer of `room` bytes (room for the NUL included).
RegStatus giveName(const std::string& text, std::string& name, uint32_t& room) {
  if (room > text.size()) {
    name = text;
    room = static_cast<uint32_t>(text.size());
    return reg::kSuccess;
  }
  name = text.substr(0, room > 0 ? room - 1 : 0);
  return reg::kMoreData;
}

// Gives `bytes` to a data buffer; a null buffer asks for the length only.
RegStatus giveData(const std::string& bytes, std::string* data, uint32_t* size) {
  if (size == nullptr) return data == nullptr ? reg::kSuccess : reg::kInvalidParameter;
  const uint32_t need = static_cast<uint32_t>(bytes.size());
  if (data == nullptr) {
    *size = need;
    return reg::kSuccess;
  }
  if (*size < need) {
    *size = need;
    return reg::kMoreData;
  }
  *data = bytes;
  *size = need;
  return reg::kSuccess;
}

// ---- The text format ----------------------------------------------------------------
// A header line, then "[HKEY_...\path]" lines each followed by the key's values, then the
// end line "[fin]" (an empty file is an empty registry). Lines end in LF or CR LF:
//   "name"=sz:"text"   "name"=expand_sz:"text"   "name"=dword:000000FF
//   "name"=hex(3):01,0A,FF   (any type, exact bytes)
// Bytes below 32, 127, "%" and (in quotes) '"' are written as %XX.

const char kHex[] = "0123456789ABCDEF";

std::string escape(std::string_view s, bool quoted) {
  std::string out;
  for (unsigned char c : s) {
    if (c < 32 || c == 127 || c == '%' || (quoted && c == '"')) {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

std::optional<std::string> unescape(std::string_view s) {
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] != '%') {
      out += s[i];
      continue;
    }
    if (i + 2 >= s.size()) return std::nullopt;
    const int hi = hexDigit(s[i + 1]);
    const int lo = hexDigit(s[i + 2]);
    if (hi < 0 || lo < 0) return std::nullopt;
    out += static_cast<char>(hi * 16 + lo);
    i += 2;
  }
  return out;
}

bool isPlainText(const std::string& data) {
  return !data.empty() && data.back() == '\0' && data.find('\0') == data.size() - 1;
}

std::string valueLine(const Value& v) {
  std::string line = "\"" + escape(v.name, true) + "\"=";
  if ((v.type == reg::kString || v.type == reg::kExpandString) && isPlainText(v.data)) {
    line += v.type == reg::kString ? "sz:\"" : "expand_sz:\"";
    line += escape(std::string_view(v.data).substr(0, v.data.size() - 1), true);
    line += '"';
  } else if (v.type == reg::kDword && v.data.size() == 4) {
    line += "dword:";
    for (int i = 3; i >= 0; --i) {
      const unsigned char b = static_cast<unsigned char>(v.data[static_cast<size_t>(i)]);
      line += kHex[b >> 4];
      line += kHex[b & 15];
    }
  } else {
    char buf[16];
    auto r = std::to_chars(buf, buf + sizeof buf, v.type);
    line += "hex(" + std::string(buf, r.ptr) + "):";
    for (size_t i = 0; i < v.data.size(); ++i) {
      const unsigned char b = static_cast<unsigned char>(v.data[i]);
      if (i > 0) line += ',';
      line += kHex[b >> 4];
      line += kHex[b & 15];
    }
  }
  return line + "\n";
}

// Writes the key and what lies under it; `all` writes every key (a saved key), otherwise
// only what the registry file must keep. True when anything was written.
bool writeKey(const Node& n, const std::string& path, bool isRoot, bool all, std::string& out) {
  std::string below;
  bool any = false;
  for (const Node& c : n.subkeys) any = writeKey(c, path + "\\" + escape(c.name, false), false, all, below) || any;
  // A presented key keeps in the file what the file held under it.
  static const std::vector<Value> kNone;
  const std::vector<Value>& values = all || !n.readOnly ? n.values : n.stored ? *n.stored : kNone;
  bool own;
  if (all)
    own = true;
  else if (n.readOnly)
    own = n.stored && (!values.empty() || !any);
  else if (isRoot || n.implicit)
    own = !n.implicit && !values.empty();
  else
    own = !values.empty() || !any;
  if (own) {
    out += "[" + path + "]\n";
    for (const Value& v : values) out += valueLine(v);
  }
  out += below;
  return own || any;
}

// Parses a value line's data form into type and bytes.
bool parseData(std::string_view form, uint32_t& type, std::string& data) {
  auto quoted = [&](std::string_view rest) -> bool {
    if (rest.size() < 2 || rest.front() != '"' || rest.back() != '"') return false;
    const std::string_view inner = rest.substr(1, rest.size() - 2);
    if (inner.find('"') != std::string_view::npos) return false;
    auto text = unescape(inner);
    if (!text) return false;
    data = *text + '\0';
    return true;
  };
  if (form.substr(0, 3) == "sz:") {
    type = reg::kString;
    return quoted(form.substr(3));
  }
  if (form.substr(0, 10) == "expand_sz:") {
    type = reg::kExpandString;
    return quoted(form.substr(10));
  }
  if (form.substr(0, 6) == "dword:") {
    const std::string_view digits = form.substr(6);
    if (digits.size() != 8) return false;
    data.assign(4, '\0');
    for (int i = 0; i < 4; ++i) {
      const int hi = hexDigit(digits[static_cast<size_t>(2 * i)]);
      const int lo = hexDigit(digits[static_cast<size_t>(2 * i + 1)]);
      if (hi < 0 || lo < 0) return false;
      data[static_cast<size_t>(3 - i)] = static_cast<char>(hi * 16 + lo);
    }
    type = reg::kDword;
    return true;
  }
  if (form.substr(0, 4) == "hex(") {
    const size_t close = form.find("):");
    if (close == std::string_view::npos) return false;
    const std::string_view num = form.substr(4, close - 4);
    auto r = std::from_chars(num.data(), num.data() + num.size(), type);
    if (num.empty() || r.ec != std::errc() || r.ptr != num.data() + num.size()) return false;
    const std::string_view bytes = form.substr(close + 2);
    data.clear();
    if (bytes.empty()) return true;
    if ((bytes.size() + 1) % 3 != 0) return false;
    for (size_t i = 0; i < bytes.size(); i += 3) {
      const int hi = hexDigit(bytes[i]);
      const int lo = hexDigit(bytes[i + 1]);
      if (hi < 0 || lo < 0 || (i + 2 < bytes.size() && bytes[i + 2] != ',')) return false;
      data += static_cast<char>(hi * 16 + lo);
    }
    return true;
  }
  return false;
}

// True when `rest` holds nothing but empty lines.
bool onlyBlankLines(std::string_view rest) {
  for (size_t i = 0; i < rest.size(); ++i) {
    if (rest[i] == '\r' && i + 1 < rest.size() && rest[i + 1] == '\n') ++i;
    if (rest[i] != '\n') return false;
  }
  return true;
}

// Fills the hives from the file's text; false when it is not a whole registry file of a
// version this program knows. A file of the current version is whole when it has the end
// line. Version 1 had none: a file of it cut at a line end cannot be told from a whole one
// and reads as what it holds, but since that version ended every line, a last line without
// its end was cut.
bool parseFile(std::string_view text, std::array<Node, 7>& hives) {
  if (text.empty()) return true;
  // An editor may put a byte-order mark at the start of a file it saves.
  text = withoutByteOrderMark(text);
  Node* current = nullptr;
  bool first = true;
  bool needsEnd = true;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    start = end + 1;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (first) {
      if (line == kFileHeaderV1)
        needsEnd = false;
      else if (line != kFileHeader)
        return false;  // not a registry file, or one of a later version
      first = false;
      continue;
    }
    if (line == kFileEnd) return start >= text.size() || onlyBlankLines(text.substr(start));
    if (line.empty()) continue;
    if (line.front() == '[') {
      if (line.size() < 2 || line.back() != ']') return false;
      std::string_view path = line.substr(1, line.size() - 2);
      std::vector<std::string_view> raw;
      size_t s = 0;
      for (;;) {
        const size_t e = path.find('\\', s);
        raw.push_back(path.substr(s, e == std::string_view::npos ? std::string_view::npos : e - s));
        if (e == std::string_view::npos) break;
        s = e + 1;
      }
      auto hive = std::find(kRootNames.begin(), kRootNames.end(), raw[0]);
      if (hive == kRootNames.end()) return false;
      current = &hives[static_cast<size_t>(hive - kRootNames.begin())];
      for (size_t i = 1; i < raw.size(); ++i) {
        auto name = unescape(raw[i]);
        if (!name || name->empty() || name->find('\\') != std::string::npos) return false;
        bool made = false;
        current = &childMade(*current, *name, made);
      }
      continue;
    }
    if (line.front() != '"' || current == nullptr) return false;
    const size_t close = line.find('"', 1);
    if (close == std::string_view::npos || close + 1 >= line.size() || line[close + 1] != '=')
      return false;
    auto name = unescape(line.substr(1, close - 1));
    if (!name) return false;
    uint32_t type = 0;
    std::string data;
    if (!parseData(line.substr(close + 2), type, data)) return false;
    putValue(*current, *name, type, data);
  }
  return !first && !needsEnd && text.back() == '\n';
}

// The lock file of the registry file `file`: beside the file that a write of it lands on.
std::string lockFileOf(const std::string& file) { return writeTarget(file) + ".lock"; }

// Opens and locks (exclusively) the registry file's lock file; -1 when it cannot be had.
int lockRegistry(const std::string& file) {
  const std::string lock = lockFileOf(file);
  auto open = [&] { return ::open(lock.c_str(), O_RDONLY | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0666); };
  int fd = open();
  if (fd < 0 && errno == ENOENT) {
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(lock).parent_path(), ec);
    fd = open();
  }
  if (fd < 0) return -1;
  while (::flock(fd, LOCK_EX) != 0) {
    if (errno != EINTR) {
      ::close(fd);
      return -1;
    }
  }
  return fd;
}

std::array<Node, 7> emptyHives() {
  std::array<Node, 7> hives;
  for (size_t i = 0; i < hives.size(); ++i) {
    hives[i].name = kRootNames[i];
    hives[i].fixed = true;
  }
  return hives;
}

RegistryStore* g_current = nullptr;

}  // namespace

// The lock of a change: the outermost change of a call takes it and reads the file again
// under it, whatever its stamp says (a new file may reuse a freed inode within one tick of
// the clock). A lock that cannot be had lets the call go on, so that opening an existing
// key still works in a folder that cannot be written; a write then fails (kCantWrite).
class RegistryStore::Change {
 public:
  explicit Change(RegistryStore& store) : store_(store) {
    if (store_.lockDepth_++ > 0) return;
    store_.lockFd_ = lockRegistry(store_.file_);
    store_.load();
  }
  ~Change() {
    if (--store_.lockDepth_ == 0 && store_.lockFd_ >= 0) {
      ::close(store_.lockFd_);  // releases the lock
      store_.lockFd_ = -1;
    }
  }
  Change(const Change&) = delete;
  Change& operator=(const Change&) = delete;

 private:
  RegistryStore& store_;
};

namespace reg {

std::string rootName(RegKey root) {
  return isRoot(root) ? kRootNames[root - kClassesRoot] : std::string();
}

bool isRoot(RegKey key) { return key >= kClassesRoot && key <= kDynData; }

}  // namespace reg

RegistryStore::RegistryStore(std::string file, RegSystem system, Writer writer)
    : file_(std::move(file)), system_(std::move(system)), writer_(std::move(writer)) {
  if (!writer_) writer_ = [](const std::string& p, std::string_view b) { return writeFileAtomic(p, b); };
  hives_ = emptyHives();  // the empty text's registry
  present();
  load();
}

void RegistryStore::refresh() {
  if (fileStamp(file_) != stamp_) load();
}

void RegistryStore::load() {
  // The stamp is that of the file whose bytes were read, so that a file renamed into place
  // meanwhile shows as a change at the next call; when none could be read, the path's from
  // before the try, so that any change since brings another try.
  const std::optional<FileStamp> before = fileStamp(file_);
  FileStamp read{};
  std::optional<std::string> bytes = readFileBytes(file_, read);
  stamp_ = bytes ? std::optional(read) : before;
  if (!bytes && !fileStamp(file_)) bytes = std::string();  // no file: an empty registry
  // The text the store already holds needs no parsing again.
  if (bytes && !damaged_ && *bytes == text_) return;
  text_ = bytes.value_or(std::string());
  hives_ = emptyHives();
  damaged_ = !bytes || !parseFile(*bytes, hives_);
  if (damaged_)
    hives_ = emptyHives();
  else
    present();
}

void RegistryStore::present() {
  // The folder that HKEY_CLASSES_ROOT shows.
  Node* n = &hives_[kMachineHive];
  for (const std::string& part : kClassesPath) {
    bool made = false;
    n = &childMade(*n, part, made);
    if (made) n->implicit = true;
  }
  n->fixed = true;

  for (const RegPresentedKey& key : system_.keys) {
    if (!reg::isRoot(key.root)) continue;
    std::vector<std::string> path = splitPath(key.path);
    int hive = static_cast<int>(key.root - reg::kClassesRoot);
    if (key.root == reg::kClassesRoot) {
      hive = kMachineHive;
      path.insert(path.begin(), kClassesPath.begin(), kClassesPath.end());
    }
    Node* at = &hives_[static_cast<size_t>(hive)];
    bool made = false;
    for (const std::string& part : path) {
      at = &childMade(*at, part, made);
      if (made) at->implicit = true;
    }
    // The file's own key: its values stay, shown beside the system's.
    if (!made && !at->implicit && !at->readOnly) at->stored = at->values;
    at->readOnly = true;
    at->implicit = false;
    for (const auto& [name, text] : key.texts) {
      const Value shown{name, reg::kString, text + '\0'};
      if (Value* v = findValue(*at, name))
        *v = shown;
      else
        at->values.push_back(shown);
    }
  }
}

bool RegistryStore::resolveHandle(RegKey key, Place& place) const {
  if (reg::isRoot(key)) {
    place = Place{};
    place.access = reg::kAllAccess;
    if (key == reg::kClassesRoot) {
      place.hive = kMachineHive;
      place.path = kClassesPath;
    } else {
      place.hive = static_cast<int>(key - reg::kClassesRoot);
    }
    return true;
  }
  auto it = handles_.find(key);
  if (it == handles_.end()) return false;
  place = it->second;
  return true;
}

Node* RegistryStore::nodeAt(int hive, const std::vector<std::string>& path) {
  Node* n = &hives_[static_cast<size_t>(hive)];
  for (const std::string& part : path) {
    n = child(*n, part);
    if (n == nullptr) return nullptr;
  }
  return n;
}

const Node* RegistryStore::nodeAt(int hive, const std::vector<std::string>& path) const {
  return const_cast<RegistryStore*>(this)->nodeAt(hive, path);
}

RegStatus RegistryStore::placeOf(RegKey key, uint32_t need, Place& place, Node*& node) {
  refresh();
  if (damaged_) return reg::kBadDatabase;
  if (!resolveHandle(key, place)) return reg::kInvalidHandle;
  if ((place.access & need) != need) return reg::kAccessDenied;
  node = nodeAt(place.hive, place.path);
  return node ? reg::kSuccess : reg::kKeyDeleted;
}

void RegistryStore::claim(int hive, const std::vector<std::string>& path) {
  Node* n = &hives_[static_cast<size_t>(hive)];
  for (const std::string& part : path) {
    n = child(*n, part);
    if (n == nullptr) return;
    n->implicit = false;
  }
}

RegKey RegistryStore::newHandle(Place place) {
  RegKey h = nextHandle_;
  while (handles_.count(h) != 0 || reg::isRoot(h) || h == 0) h += 4;
  nextHandle_ = h + 4;
  handles_.emplace(h, std::move(place));
  return h;
}

bool RegistryStore::persist() {
  std::string out(kFileHeader);
  out += '\n';
  for (size_t i = 0; i < hives_.size(); ++i) writeKey(hives_[i], kRootNames[i], true, false, out);
  out += kFileEnd;
  out += '\n';
  // The folder is there: taking the lock, which persist() runs under, made it.
  if (!writer_(file_, out)) return false;
  stamp_ = fileStamp(file_);  // this store's own write needs no reading back
  text_ = std::move(out);
  return true;
}

RegStatus RegistryStore::commit(std::array<Node, 7> before) {
  // Only under the lock, on what the file held when it was taken.
  if (lockFd_ >= 0 && persist()) return reg::kSuccess;
  hives_ = std::move(before);
  return reg::kCantWrite;
}

RegStatus RegistryStore::openKeyEx(RegKey key, std::string_view subKey, uint32_t access,
                                   RegKey& result) {
  Place place;
  Node* node = nullptr;
  if (RegStatus st = placeOf(key, 0, place, node)) return st;
  for (std::string& part : splitPath(subKey)) {
    node = child(*node, part);
    if (node == nullptr) return reg::kFileNotFound;
    place.path.push_back(node->name);
  }
  if (node->readOnly && (access & kWriteRights) != 0) return reg::kAccessDenied;
  place.access = access;
  result = newHandle(std::move(place));
  return reg::kSuccess;
}

RegStatus RegistryStore::createKey(RegKey key, std::string_view subKey, RegKey& result) {
  Change change(*this);
  Place place;
  Node* node = nullptr;
  if (RegStatus st = placeOf(key, 0, place, node)) return st;
  const std::vector<std::string> parts = splitPath(subKey);
  // Check first: nothing is made unless everything can be.
  {
    const Node* n = node;
    for (const std::string& part : parts) {
      const Node* c = child(*n, part);
      if (c == nullptr) {
        if (n->readOnly || (place.access & reg::kCreateSubKey) == 0) return reg::kAccessDenied;
        break;
      }
      n = c;
    }
  }
  auto before = hives_;
  node = nodeAt(place.hive, place.path);
  bool changed = false;
  for (const std::string& part : parts) {
    bool made = false;
    node = &childMade(*node, part, made);
    changed = changed || made;
    place.path.push_back(node->name);
  }
  if (!parts.empty() && node->implicit) changed = true;
  if (changed) {
    claim(place.hive, place.path);
    if (RegStatus st = commit(std::move(before))) return st;
  }
  place.access = node->readOnly ? reg::kRead : reg::kAllAccess;
  result = newHandle(std::move(place));
  return reg::kSuccess;
}

RegStatus RegistryStore::closeKey(RegKey key) {
  if (reg::isRoot(key)) return reg::kSuccess;
  return handles_.erase(key) != 0 ? reg::kSuccess : reg::kInvalidHandle;
}

RegStatus RegistryStore::queryValueEx(RegKey key, std::string_view name, uint32_t reserved,
                                      uint32_t* type, std::string* data, uint32_t* size) {
  Place place;
  Node* node = nullptr;
  if (RegStatus st = placeOf(key, reg::kQueryValue, place, node)) return st;
  if (reserved != 0) return reg::kInvalidParameter;
  const Value* v = findValue(*node, name);
  if (v == nullptr) return reg::kFileNotFound;
  if (type) *type = v->type;
  return giveData(v->data, data, size);
}

RegStatus RegistryStore::queryValue(RegKey key, std::string_view subKey, std::string* data,
                                    uint32_t* size) {
  Place place;
  Node* node = nullptr;
  if (RegStatus st = placeOf(key, 0, place, node)) return st;
  const std::vector<std::string> parts = splitPath(subKey);
  if (parts.empty() && (place.access & reg::kQueryValue) == 0) return reg::kAccessDenied;
  for (const std::string& part : parts) {
    node = child(*node, part);
    if (node == nullptr) return reg::kFileNotFound;
  }
  const Value* v = findValue(*node, "");
  return giveData(v ? v->data : std::string(1, '\0'), data, size);
}

RegStatus RegistryStore::queryInfoKey(RegKey key, RegKeyInfo& info) {
  Place place;
  Node* node = nullptr;
  if (RegStatus st = placeOf(key, reg::kQueryValue, place, node)) return st;
  info = RegKeyInfo{};
  info.subKeys = static_cast<uint32_t>(node->subkeys.size());
  info.values = static_cast<uint32_t>(node->values.size());
  for (const Node& c : node->subkeys)
    info.maxSubKeyLen = std::max(info.maxSubKeyLen, static_cast<uint32_t>(c.name.size()));
  for (const Value& v : node->values) {
    info.maxValueNameLen = std::max(info.maxValueNameLen, static_cast<uint32_t>(v.name.size()));
    info.maxValueLen = std::max(info.maxValueLen, static_cast<uint32_t>(v.data.size()));
  }
  return reg::kSuccess;
}

RegStatus RegistryStore::enumKeyEx(RegKey key, uint32_t index, std::string& name,
                                   uint32_t& nameSize) {
  Place place;
  Node* node = nullptr;
  if (RegStatus st = placeOf(key, reg::kEnumerateSubKeys, place, node)) return st;
  if (index >= node->subkeys.size()) return reg::kNoMoreItems;
  return giveName(node->subkeys[index].name, name, nameSize);
}

RegStatus RegistryStore::enumValue(RegKey key, uint32_t index, std::string& name,
                                   uint32_t& nameSize, uint32_t reserved, uint32_t* type,
                                   std::string* data, uint32_t* dataSize) {
  Place place;
  Node* node = nullptr;
  if (RegStatus st = placeOf(key, reg::kQueryValue, place, node)) return st;
  if (reserved != 0) return reg::kInvalidParameter;
  if (index >= node->values.size()) return reg::kNoMoreItems;
  const Value& v = node->values[index];
  if (type) *type = v.type;
  const RegStatus nameStatus = giveName(v.name, name, nameSize);
  const RegStatus dataStatus = giveData(v.data, data, dataSize);
  return nameStatus != reg::kSuccess ? nameStatus : dataStatus;
}

RegStatus RegistryStore::setValueEx(RegKey key, std::string_view name, uint32_t reserved,
                                    uint32_t type, std::string_view data) {
  Change change(*this);
  Place place;
  Node* node = nullptr;
  if (RegStatus st = placeOf(key, reg::kSetValue, place, node)) return st;
  if (reserved != 0) return reg::kInvalidParameter;
  if (node->readOnly) return reg::kAccessDenied;
  auto before = hives_;
  node = nodeAt(place.hive, place.path);
  putValue(*node, name, type, data);
  claim(place.hive, place.path);
  return commit(std::move(before));
}

RegStatus RegistryStore::setValue(RegKey key, std::string_view subKey, uint32_t type,
                                  std::string_view text) {
  Change change(*this);
  if (type != reg::kString) return damaged_ ? reg::kBadDatabase : reg::kInvalidParameter;
  Place place;
  Node* node = nullptr;
  if (RegStatus st = placeOf(key, 0, place, node)) return st;
  RegKey target = key;
  bool opened = false;
  if (!splitPath(subKey).empty()) {
    if (RegStatus st = createKey(key, subKey, target)) return st;
    opened = true;
  } else if ((place.access & reg::kSetValue) == 0) {
    return reg::kAccessDenied;
  }
  std::string data(text);
  data += '\0';
  const RegStatus st = setValueEx(target, "", 0, reg::kString, data);
  if (opened) closeKey(target);
  return st;
}

RegStatus RegistryStore::deleteKey(RegKey key, std::string_view subKey) {
  Change change(*this);
  Place place;
  Node* node = nullptr;
  if (RegStatus st = placeOf(key, 0, place, node)) return st;
  for (const std::string& part : splitPath(subKey)) {
    node = child(*node, part);
    if (node == nullptr) return reg::kFileNotFound;
    place.path.push_back(node->name);
  }
  if (node->fixed || node->readOnly || !node->subkeys.empty() || place.path.empty())
    return reg::kAccessDenied;
  auto before = hives_;
  const std::string last = place.path.back();
  place.path.pop_back();
  Node* parent = nodeAt(place.hive, place.path);
  std::erase_if(parent->subkeys, [&](const Node& c) { return sameNameCp1252(c.name, last); });
  return commit(std::move(before));
}

RegStatus RegistryStore::deleteValue(RegKey key, std::string_view name) {
  Change change(*this);
  Place place;
  Node* node = nullptr;
  if (RegStatus st = placeOf(key, reg::kSetValue, place, node)) return st;
  if (node->readOnly) return reg::kAccessDenied;
  if (findValue(*node, name) == nullptr) return reg::kFileNotFound;
  auto before = hives_;
  node = nodeAt(place.hive, place.path);
  std::erase_if(node->values, [&](const Value& v) { return sameNameCp1252(v.name, name); });
  return commit(std::move(before));
}

RegStatus RegistryStore::saveKey(RegKey key, const std::string& path) {
  Place place;
  Node* node = nullptr;
  if (RegStatus st = placeOf(key, 0, place, node)) return st;
  // Never the registry's file nor its lock file, there or not yet, by any name or link: a
  // saved key there would damage the registry, a new lock file would let two changes in.
  if (sameWriteTarget(path, file_) || sameWriteTarget(path, lockFileOf(file_))) return reg::kAccessDenied;
  std::string keyPath = kRootNames[static_cast<size_t>(place.hive)];
  for (const std::string& part : place.path) {
    keyPath += '\\';
    keyPath += escape(part, false);
  }
  std::string out(kSavedHeader);
  out += '\n';
  writeKey(*node, keyPath, place.path.empty(), true, out);
  return writer_(path, out) ? reg::kSuccess : reg::kWriteFault;
}

bool RegistryStore::isPredefinedKey(RegKey key) const {
  Place place;
  if (!resolveHandle(key, place)) return false;
  const Node* n = nodeAt(place.hive, place.path);
  return n != nullptr && n->fixed;
}

RegistryStore& registry() {
  if (g_current) return *g_current;
  static RegistryStore user(defaultRegistryFile(), systemRegistryView());
  return user;
}

void setRegistry(RegistryStore* store) { g_current = store; }

}  // namespace platform
