#pragma once
// The texts two ways of computing print, compared over many values: how many differ, and
// the first ten that do.

#include <sstream>
#include <string>

namespace prueba {

struct Diferencias {
  int total = 0;
  std::ostringstream primeras;
  void comparar(const std::string& nueva, const std::string& referencia, const std::string& que) {
    if (nueva == referencia) return;
    if (++total <= 10) primeras << que << ": \"" << nueva << "\" in place of \"" << referencia << "\"\n";
  }
};

}  // namespace prueba
