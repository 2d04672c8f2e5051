#include "profile.h"

#include <unordered_map>
#include <utility>
#include <vector>

#include "ascii_case.h"
#include "cp1252.h"
#include "textfile.h"

namespace platform {
namespace {

struct Line {
  std::string text;    // UTF-8, without its line end
  std::string ending;  // the bytes that ended it, empty on an unterminated last line
};

std::vector<Line> splitLines(const std::string& utf8) {
  std::vector<Line> lines;
  size_t i = 0;
  while (i < utf8.size()) {
    size_t j = i;
    while (j < utf8.size() && utf8[j] != '\r' && utf8[j] != '\n') ++j;
    Line l{utf8.substr(i, j - i), {}};
    if (j < utf8.size()) {
      if (utf8[j] == '\r' && j + 1 < utf8.size() && utf8[j + 1] == '\n') {
        l.ending = "\r\n";
        j += 2;
      } else {
        l.ending = std::string(1, utf8[j]);
        ++j;
      }
    }
    lines.push_back(std::move(l));
    i = j;
  }
  return lines;
}

// The lines of a file; none when it cannot be read. A byte-order mark at its start belongs
// to no line: it goes into `mark` (when given), so that a rewrite keeps it.
std::vector<Line> readLines(const std::string& path, std::string* mark = nullptr) {
  const auto bytes = readFileBytes(path);
  if (!bytes) return {};
  const std::string_view text = withoutByteOrderMark(*bytes);
  if (mark) mark->assign(*bytes, 0, bytes->size() - text.size());
  return splitLines(cp1252ToUtf8(text));
}

std::string_view trim(std::string_view s) {
  size_t b = 0, e = s.size();
  while (b < e && (s[b] == ' ' || s[b] == '\t')) ++b;
  while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t')) --e;
  return s.substr(b, e - b);
}

// The section name of a "[name]" line, or false.
bool sectionName(std::string_view line, std::string_view& name) {
  const std::string_view t = trim(line);
  if (t.size() < 2 || t.front() != '[') return false;
  const size_t close = t.find(']');
  if (close == std::string_view::npos) return false;
  name = trim(t.substr(1, close - 1));
  return true;
}

// The key of a "key=value" line and its value, or false.
bool keyValue(std::string_view line, std::string_view& key, std::string_view& value) {
  const size_t eq = line.find('=');
  if (eq == std::string_view::npos) return false;
  const std::string_view t = trim(line);
  if (!t.empty() && t.front() == ';') return false;
  key = trim(line.substr(0, eq));
  value = trim(line.substr(eq + 1));
  return true;
}

// A value enclosed in double or single quotation marks comes back without them.
std::string_view unquote(std::string_view v) {
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
    return v.substr(1, v.size() - 2);
  return v;
}

// Truncates UTF-8 text to at most `chars` characters.
std::string cut(std::string_view s, size_t chars) {
  size_t count = 0, i = 0;
  while (i < s.size()) {
    if (count == chars) return std::string(s.substr(0, i));
    ++i;
    while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) ++i;
    ++count;
  }
  return std::string(s);
}

}  // namespace

bool isWritableProfileEntry(std::string_view section, std::string_view key, std::string_view value) {
  for (const std::string_view t : {section, key, value})
    if (t.find_first_of("\r\n") != std::string_view::npos || firstCharOutsideCp1252(t)) return false;
  // A section name that closes early, a key that splits at "=" or reads back as a section
  // or a comment: none would read back as written.
  if (section.find(']') != std::string_view::npos || key.find('=') != std::string_view::npos) return false;
  const std::string_view k = trim(key);
  return k.empty() || (k.front() != '[' && k.front() != ';');
}

std::optional<std::string> findProfileString(std::string_view section, std::string_view key,
                                             const std::string& path, size_t bufferSize) {
  const size_t limit = bufferSize == 0 ? 0 : bufferSize - 1;
  bool inSection = false;
  for (const Line& l : readLines(path)) {
    std::string_view name, k, v;
    if (sectionName(l.text, name)) {
      if (inSection) break;
      inSection = sameNameNoCase(name, section);
    } else if (inSection && keyValue(l.text, k, v) && sameNameNoCase(k, key)) {
      return cut(unquote(v), limit);
    }
  }
  return std::nullopt;
}

std::string getProfileString(std::string_view section, std::string_view key,
                             std::string_view defaultValue, const std::string& path,
                             size_t bufferSize) {
  if (auto value = findProfileString(section, key, path, bufferSize)) return std::move(*value);
  return cut(defaultValue, bufferSize == 0 ? 0 : bufferSize - 1);
}

// The file cut into its sections, with the first occurrence of each section and of each key
// in it indexed by lower-case name, so that each write costs a look-up, not a scan.
struct ProfileEditor::Lines {
  struct Section {
    std::vector<Line> lines;                      // the header first, then its body
    std::unordered_map<std::string, size_t> keys;  // first line of each key
    size_t end = 1;                                // after its last non-blank line
  };
  std::string mark;            // the file's byte-order mark, kept as it was
  std::vector<Line> preamble;  // before the first section
  std::vector<Section> sections;
  std::unordered_map<std::string, size_t> index;  // first section of each name

  explicit Lines(const std::string& path) {
    std::vector<Line> all = readLines(path, &mark);
    for (Line& l : all) {
      std::string_view name;
      if (sectionName(l.text, name)) {
        index.emplace(lowerAscii(name), sections.size());
        sections.push_back({{}, {}, 1});
        sections.back().lines.push_back(std::move(l));
        continue;
      }
      if (sections.empty()) {
        preamble.push_back(std::move(l));
        continue;
      }
      Section& sec = sections.back();
      index_key(sec, l.text, sec.lines.size());
      if (!trim(l.text).empty()) sec.end = sec.lines.size() + 1;
      sec.lines.push_back(std::move(l));
    }
  }

  // Indexes a line as reading it back would find it.
  static void index_key(Section& sec, std::string_view text, size_t at) {
    std::string_view k, v;
    if (keyValue(text, k, v)) sec.keys.emplace(lowerAscii(k), at);
  }

  Line* last() {
    if (!sections.empty()) return &sections.back().lines.back();
    return preamble.empty() ? nullptr : &preamble.back();
  }

  void write(std::string_view section, std::string_view key, std::string_view value) {
    std::string entry = std::string(key) + "=" + std::string(value);
    const auto s = index.find(lowerAscii(section));
    if (s != index.end()) {
      Section& sec = sections[s->second];
      if (const auto found = sec.keys.find(lowerAscii(key)); found != sec.keys.end()) {
        sec.lines[found->second].text = std::move(entry);
        return;
      }
      if (Line* l = last(); l && l->ending.empty()) l->ending = "\r\n";
      // Only blank lines follow the insertion point: no indexed key moves.
      index_key(sec, entry, sec.end);
      sec.lines.insert(sec.lines.begin() + static_cast<long>(sec.end), Line{std::move(entry), "\r\n"});
      ++sec.end;
      return;
    }
    if (Line* l = last(); l && l->ending.empty()) l->ending = "\r\n";
    Section sec;
    index_key(sec, entry, 1);
    sec.lines = {Line{"[" + std::string(section) + "]", "\r\n"}, Line{std::move(entry), "\r\n"}};
    // Indexed as reading it back would find it.
    std::string_view name;
    if (sectionName(sec.lines[0].text, name)) index.emplace(lowerAscii(name), sections.size());
    sec.end = 2;
    sections.push_back(std::move(sec));
  }

  std::string text() const {
    std::string out;
    for (const Line& l : preamble) out += l.text + l.ending;
    for (const Section& sec : sections)
      for (const Line& l : sec.lines) out += l.text + l.ending;
    return out;
  }
};

ProfileEditor::ProfileEditor(std::string path)
    : path_(std::move(path)), lines_(std::make_unique<Lines>(path_)) {}

ProfileEditor::~ProfileEditor() = default;

bool ProfileEditor::write(std::string_view section, std::string_view key, std::string_view value) {
  if (!isWritableProfileEntry(section, key, value)) return false;
  lines_->write(section, key, value);
  return true;
}

bool ProfileEditor::commit() { return writeFileAtomic(path_, lines_->mark + utf8ToCp1252(lines_->text())); }

bool writeProfileString(std::string_view section, std::string_view key, std::string_view value,
                        const std::string& path) {
  ProfileEditor editor(path);
  return editor.write(section, key, value) && editor.commit();
}

}  // namespace platform
