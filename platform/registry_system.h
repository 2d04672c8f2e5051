#pragma once
// What the registry shows of this system: the user's real folders under the shell-folders
// key, the system-information program, the folders that stand for the Windows and system
// folders, and where the user's registry file lives.

#include <string>
#include <utility>
#include <vector>

#include "registry_store.h"

namespace platform {

// The key of the user's folders, under HKEY_USERS.
inline constexpr const char* kShellFoldersKey =
    ".Default\\Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders";
// The key of the system-information program, under HKEY_LOCAL_MACHINE, and its value.
inline constexpr const char* kSysInfoKey = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
inline constexpr const char* kSysInfoValue = "PATH";

// Stand-ins for the Windows and system folders.
inline constexpr const char* kWindowsFolder = "/usr";
inline constexpr const char* kSystemFolder = "/usr/bin";

// $XDG_CONFIG_HOME/brisalde/registry.txt, or ~/.config/brisalde/registry.txt.
std::string defaultRegistryFile();

// The user's folders as (name, path): "Desktop", "Personal", "My Music", "My Pictures",
// "My Video" from the XDG user dirs (configHome/user-dirs.dirs) or ~/Desktop, ~/Documents,
// ~/Music, ~/Pictures, ~/Videos; "Fonts", "AppData", "Local AppData", "Startup" and
// "Programs" from the XDG base folders.
std::vector<std::pair<std::string, std::string>> userShellFolders(const std::string& home,
                                                                  const std::string& configHome,
                                                                  const std::string& dataHome);

// The first known system-information program in the folders of `searchPath` (a list
// separated by ":"), or an empty text.
std::string findSystemInfoProgram(const std::string& searchPath);

// All of the above from the environment.
RegSystem systemRegistryView();

}  // namespace platform
