/*
 * Gathers what the registry presents of this system from the environment and the user's files, and
 * names the registry file's place. The home folder and the XDG base folders (config and data) come
 * first; userShellFolders then reads configHome/user-dirs.dirs through readUserDirs for the named
 * folders and falls back to folders under home. findSystemInfoProgram searches each ":"-separated
 * folder of the search path for the known programs. systemRegistryView puts these into one
 * RegSystem, and defaultRegistryFile builds its path from the same config base.
 */
#include "registry_system.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <map>

#include "textfile.h"

namespace platform {
namespace {

// An unset variable and an empty one both come back empty, and the callers treat empty as absent.
std::string env(const char* name) {
  const char* v = std::getenv(name);
  return v ? std::string(v) : std::string();
}

// Tries HOME first, then the password-database entry of the real user id, and "/" last, so the
// paths built from it stay absolute.
std::string homeFolder() {
  std::string home = env("HOME");
  if (!home.empty()) return home;
  if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir) return pw->pw_dir;
  return "/";
}

// An XDG base folder: the variable when it holds an absolute path, else the fallback.
std::string xdgFolder(const char* variable, const std::string& fallback) {
  std::string v = env(variable);
  return !v.empty() && v.front() == '/' ? v : fallback;
}

// Adds a slash only where one is missing: join("/", "x") gives "/x" and join("/home/a", ".config")
// gives "/home/a/.config".
std::string join(const std::string& folder, const std::string& name) {
  if (!folder.empty() && folder.back() == '/') return folder + name;
  return folder + "/" + name;
}

// The entries of user-dirs.dirs: XDG_DESKTOP_DIR="$HOME/Escritorio" and the like.
std::map<std::string, std::string> readUserDirs(const std::string& file, const std::string& home) {
  std::map<std::string, std::string> dirs;
  auto bytes = readFileBytes(file);
  // A missing or unreadable file gives no entries, so every folder takes its fallback under home.
  if (!bytes) return dirs;
  size_t start = 0;
  const std::string& text = *bytes;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    // Past the last newline, start goes beyond the text and ends the loop; a last line without a
    // newline is still read.
    start = end + 1;
    size_t i = line.find_first_not_of(" \t");
    if (i == std::string::npos || line[i] == '#') continue;
    const size_t eq = line.find('=', i);
    if (eq == std::string::npos) continue;
    const std::string name = line.substr(i, eq - i);
    std::string raw = line.substr(eq + 1);
    while (!raw.empty() && (raw.back() == ' ' || raw.back() == '\t' || raw.back() == '\r')) raw.pop_back();
    if (raw.size() < 2 || raw.front() != '"' || raw.back() != '"') continue;
    std::string value;
    // A backslash is dropped and the next byte kept, but one just before the closing quote stays:
    // the quoted text a\\b becomes a\b.
    for (size_t k = 1; k + 1 < raw.size(); ++k) {
      if (raw[k] == '\\' && k + 2 < raw.size()) ++k;
      value += raw[k];
    }
    // $HOME expands only as the whole first part: with home "/home/ana", "$HOME/Escritorio"
    // becomes "/home/ana/Escritorio". "$HOMEX" stays and is dropped below as not absolute.
    if (value.rfind("$HOME", 0) == 0 && (value.size() == 5 || value[5] == '/'))
      value = home + value.substr(5);
    if (value.empty() || value.front() != '/') continue;
    while (value.size() > 1 && value.back() == '/') value.pop_back();
    // When a name appears twice, the later line wins.
    dirs[name] = value;
  }
  return dirs;
}

bool isExecutableFile(const std::string& path) {
  return isRegularFile(path) && ::access(path.c_str(), X_OK) == 0;
}

}  // namespace

std::string defaultRegistryFile() {
  const std::string config = xdgFolder("XDG_CONFIG_HOME", join(homeFolder(), ".config"));
  return join(join(config, "brisalde"), "registry.txt");
}

std::vector<std::pair<std::string, std::string>> userShellFolders(const std::string& home,
                                                                  const std::string& configHome,
                                                                  const std::string& dataHome) {
  const auto dirs = readUserDirs(join(configHome, "user-dirs.dirs"), home);
  auto user = [&](const char* variable, const char* fallback) {
    auto it = dirs.find(variable);
    // A folder missing from the file falls back under home, e.g. home/Desktop.
    return it != dirs.end() ? it->second : join(home, fallback);
  };
  return {
      {"Desktop", user("XDG_DESKTOP_DIR", "Desktop")},
      {"Personal", user("XDG_DOCUMENTS_DIR", "Documents")},
      {"My Music", user("XDG_MUSIC_DIR", "Music")},
      {"My Pictures", user("XDG_PICTURES_DIR", "Pictures")},
      {"My Video", user("XDG_VIDEOS_DIR", "Videos")},
      {"Fonts", join(dataHome, "fonts")},
      {"AppData", configHome},
      {"Local AppData", dataHome},
      {"Startup", join(configHome, "autostart")},
      {"Programs", join(dataHome, "applications")},
  };
}

std::string findSystemInfoProgram(const std::string& searchPath) {
  static const char* const kPrograms[] = {"hardinfo2",           "hardinfo",
                                          "gnome-system-monitor", "plasma-systemmonitor",
                                          "ksysguard",           "mate-system-monitor",
                                          "xfce4-taskmanager",   "lxtask"};
  // The list order is the preference: a program earlier in it wins wherever it lies on the path.
  for (const char* program : kPrograms) {
    size_t start = 0;
    // With <=, an empty path or a trailing ':' yields an empty last folder. Empty and relative
    // folders are skipped, so no path resolves against the current folder.
    while (start <= searchPath.size()) {
      size_t end = searchPath.find(':', start);
      if (end == std::string::npos) end = searchPath.size();
      const std::string folder = searchPath.substr(start, end - start);
      start = end + 1;
      if (folder.empty() || folder.front() != '/') continue;
      const std::string path = join(folder, program);
      if (isExecutableFile(path)) return path;
    }
  }
  return {};
}

RegSystem systemRegistryView() {
  const std::string home = homeFolder();
  const std::string config = xdgFolder("XDG_CONFIG_HOME", join(home, ".config"));
  const std::string data = xdgFolder("XDG_DATA_HOME", join(home, ".local/share"));
  RegSystem system;
  // The shell-folders key is always presented; the system-information key only when a program was
  // found.
  system.keys.push_back({reg::kUsers, kShellFoldersKey, userShellFolders(home, config, data)});
  const std::string sysInfo = findSystemInfoProgram(env("PATH"));
  if (!sysInfo.empty()) system.keys.push_back({reg::kLocalMachine, kSysInfoKey, {{kSysInfoValue, sysInfo}}});
  system.windowsFolder = kWindowsFolder;
  system.systemFolder = kSystemFolder;
  return system;
}

}  // namespace platform
