#pragma once
// The program's folder: where the executable lives, with its help texts and tables, and
// where the engines leave their exchange files. Fixed file names in it are matched without
// regard to letter case.

#include <string>
#include <string_view>

#include "ascii_case.h"  // sameNameNoCase: whether two file names are one name of the folder

namespace platform {

// The folder, ending in "/". Set once at start-up (tests point it at a temporary folder).
const std::string& programFolder();
void setProgramFolder(const std::string& folder);

// The folder of the running executable, ending in "/".
std::string executableFolder();

// The path of `name` in the program's folder: an existing entry whose name matches
// without regard to case (the first in name order when several do), else the name as given.
// Serves reading and writing alike, so an existing "balan.out" is rewritten, not doubled.
std::string programFile(std::string_view name);

// The same lookup in any folder.
std::string findFileNoCase(const std::string& folder, std::string_view name);

}  // namespace platform
