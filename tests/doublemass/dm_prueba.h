#pragma once
// Helpers of the double-mass tests: series files in a temporary folder of the test's own.

#include <string>
#include <utility>
#include <vector>

#include "platform/numtext.h"
#include "platform/textfile.h"
#include "platform/testing/ficheros_prueba.h"

namespace dm_prueba {

// An annual series file: one "year value" pair per line, values with a decimal point.
inline std::string serie(const std::vector<std::pair<int, double>>& pares) {
  std::string texto;
  for (const auto& [año, valor] : pares)
    texto += std::to_string(año) + " " + platform::pointForm(valor) + "\r\n";
  return texto;
}

// Consecutive years from `primero`.
inline std::string serie(int primero, const std::vector<double>& valores) {
  std::vector<std::pair<int, double>> pares;
  for (size_t i = 0; i < valores.size(); ++i) pares.emplace_back(primero + static_cast<int>(i), valores[i]);
  return serie(pares);
}

using prueba::escribir;
using prueba::leer;

}  // namespace dm_prueba
