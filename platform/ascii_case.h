#pragma once
// Names matched without regard to the letter case of A to Z, as the program matches the
// fixed file names of its folder and the sections and keys of initialisation files: every
// other byte, UTF-8 included, compares as it is. (The registry folds every letter of
// Windows-1252: cp1252.h.)

#include <string>
#include <string_view>

namespace platform {

// The text with A to Z in lower case.
std::string lowerAscii(std::string_view text);

// Whether two names are one: equal without regard to the case of A to Z.
bool sameNameNoCase(std::string_view a, std::string_view b);

}  // namespace platform
