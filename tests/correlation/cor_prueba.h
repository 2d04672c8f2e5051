#pragma once
// Helpers of the correlation tests: files in a temporary folder of the test's own and the
// expected files beside the tests.

#include <string>
#include <vector>

#include "platform/numtext.h"
#include "platform/textfile.h"
#include "platform/testing/ficheros_prueba.h"

namespace cor_prueba {

using prueba::escribir;
using prueba::leer;

// A file written by golden/esperado_correlacion.py.
inline std::string esperado(const std::string& nombre) {
  return leer(std::string(BRISALDE_SOURCE_DIR) + "/tests/correlation/golden/" + nombre);
}

// An annual station: one "year value" record per line from `primero`.
inline std::string anual(int primero, const std::vector<double>& valores) {
  std::string texto;
  for (size_t i = 0; i < valores.size(); ++i)
    texto += std::to_string(primero + static_cast<int>(i)) + " " + platform::pointForm(valores[i]) + "\r\n";
  return texto;
}

// A monthly station: the year and twelve values per line; `valores` holds 12 per year.
inline std::string mensual(int primero, const std::vector<double>& valores) {
  std::string texto;
  for (size_t i = 0; i < valores.size(); ++i) {
    if (i % 12 == 0) texto += std::to_string(primero + static_cast<int>(i / 12));
    texto += "," + platform::pointForm(valores[i]);
    if (i % 12 == 11) texto += "\r\n";
  }
  return texto;
}

}  // namespace cor_prueba
