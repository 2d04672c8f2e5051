/*
 * Folds only A to Z, by adding 32, and compares names byte by byte under that fold; all other
 * bytes stay unchanged.
 */
#include "ascii_case.h"

#include <algorithm>

namespace platform {
namespace {

char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; }

}  // namespace

std::string lowerAscii(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(), lower);
  return out;
}

bool sameNameNoCase(std::string_view a, std::string_view b) {
  // The four-iterator std::equal also compares lengths, so names of different sizes are never
  // equal.
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) { return lower(x) == lower(y); });
}

}  // namespace platform
