#pragma once
// Initialisation files (project files of sections and key=value lines) with the semantics
// the project files rely on: section and key names matched without regard to the case of
// A to Z, the first occurrence wins, a missing key reads as the caller's default, values
// come back without surrounding blanks or enclosing quotation marks and cut to the reader's
// buffer, an existing key is rewritten in place, a new key goes to the end of its section
// and a new section to the end of the file, nothing is ever removed, and the file is
// rewritten atomically.

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Reads a value; the result holds at most bufferSize - 1 characters, like a C buffer of
// bufferSize bytes with its terminating NUL.
std::string getProfileString(std::string_view section, std::string_view key,
                             std::string_view defaultValue, const std::string& path,
                             size_t bufferSize = 4096);
// The same value, or nullopt when the file holds no such key (where the reading above gives
// the default): for a reader whose default must not be taken for a stored value.
std::optional<std::string> findProfileString(std::string_view section, std::string_view key,
                                             const std::string& path, size_t bufferSize = 4096);

// True when the entry can be written so that it reads back as written: no line break in
// the section, the key or the value, no character that Windows-1252 lacks, no "]" in the
// section name, no "=" in the key, and no key that begins (after its blanks) with "[" or
// ";". Any other entry is refused by the writes below, which then change nothing.
bool isWritableProfileEntry(std::string_view section, std::string_view key, std::string_view value);

// Writes a value; false when the entry is refused or the file cannot be written.
bool writeProfileString(std::string_view section, std::string_view key, std::string_view value,
                        const std::string& path);

// Many writes, one file write: the file is read once, each write() follows the rules of
// writeProfileString, and commit() replaces the file whole, atomically. A save interrupted
// at any moment leaves the old file or the new one, never a mix of the two.
class ProfileEditor {
 public:
  explicit ProfileEditor(std::string path);
  ~ProfileEditor();
  ProfileEditor(const ProfileEditor&) = delete;
  ProfileEditor& operator=(const ProfileEditor&) = delete;

  // False, and nothing changed, for an entry that a single write refuses too.
  bool write(std::string_view section, std::string_view key, std::string_view value);
  // False when the file cannot be written; it is then left as it was.
  bool commit();

 private:
  struct Lines;
  std::string path_;
  std::unique_ptr<Lines> lines_;
};

}  // namespace platform
