#pragma once
// Whole-file reading and writing. Only regular files are read or written: a folder, a
// pipe or a device is a failure, so nothing ever blocks on one.

#include <optional>
#include <string>
#include <string_view>

namespace platform {

bool isRegularFile(const std::string& path);

// True when the file opens for reading (it is then closed at once, nothing read).
bool canReadFile(const std::string& path);

// The file's bytes; nullopt when it is not a readable regular file.
std::optional<std::string> readFileBytes(const std::string& path);

// Creates or replaces the file with `bytes`. False when the path cannot be written (its
// folder missing, a folder, a device...); an existing non-regular file is never opened.
bool writeFileBytes(const std::string& path, std::string_view bytes);

// Appends to a regular file (created when missing).
bool appendFileBytes(const std::string& path, std::string_view bytes);

// Writes a temporary file beside `path` and renames it over `path`, so a crash or a full
// disk leaves either the old file or the new one, never half of one.
bool writeFileAtomic(const std::string& path, std::string_view bytes);

// True when both paths name the same existing file (after links and "..").
bool sameFile(const std::string& a, const std::string& b);

}  // namespace platform
