/*
 * Keeps the program's folder in a function-local static that starts as the executable's folder and
 * can be replaced; every folder it returns ends in "/". A name is looked up as given first, then
 * by a case-blind scan of the folder, then returned unchanged.
 */
#include "program_folder.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <vector>

namespace platform {
namespace {

std::string& folderStore() {
  static std::string folder = executableFolder();
  return folder;
}

std::string withSlash(std::string s) {
  if (s.empty() || s.back() != '/') s += '/';
  return s;
}

}  // namespace

std::string executableFolder() {
  std::error_code ec;
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  // When the executable's link cannot be read, the current working folder is used.
  if (ec) return withSlash(std::filesystem::current_path(ec).string());
  return withSlash(exe.parent_path().string());
}

const std::string& programFolder() { return folderStore(); }

void setProgramFolder(const std::string& folder) { folderStore() = withSlash(folder); }

std::string findFileNoCase(const std::string& folder, std::string_view name) {
  const std::string dir = withSlash(folder);
  std::error_code ec;
  // The exact name is tried first, so the folder is scanned only when it is absent.
  if (std::filesystem::exists(dir + std::string(name), ec)) return dir + std::string(name);
  std::vector<std::string> matches;
  for (std::filesystem::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string entry = it->path().filename().string();
    if (sameNameNoCase(entry, name)) matches.push_back(entry);
  }
  if (matches.empty()) return dir + std::string(name);
  // Sorting picks the same entry each time among case variants: "BALAN.OUT" sorts before
  // "balan.out".
  std::sort(matches.begin(), matches.end());
  return dir + matches.front();
}

std::string programFile(std::string_view name) { return findFileNoCase(programFolder(), name); }

}  // namespace platform
