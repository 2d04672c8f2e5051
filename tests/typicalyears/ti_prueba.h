#pragma once
// Helpers of the typical-years tests: series files in a temporary folder of the test's own.

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "platform/numtext.h"
#include "platform/textfile.h"
#include "platform/testing/ficheros_prueba.h"
#include "typicalyears/ti_entradas.h"

namespace ti_prueba {

// A Monthly series file: one record per line, the year and the twelve values of January to
// December with a decimal point.
inline std::string serie(int primero, const std::vector<std::array<double, 12>>& años) {
  std::string texto;
  for (size_t y = 0; y < años.size(); ++y) {
    texto += std::to_string(primero + static_cast<int>(y));
    for (double v : años[y]) texto += platform::pointForm(v);
    texto += "\r\n";
  }
  return texto;
}

// Twelve equal months that make up `total`.
inline std::array<double, 12> año_de(double total) {
  std::array<double, 12> meses;
  meses.fill(total / 12);
  return meses;
}

using prueba::escribir;
using prueba::leer;

// The bytes of a file in golden/.
inline std::string golden(const std::string& nombre) {
  const auto bytes = platform::readFileBytes(std::string(BRISALDE_SOURCE_DIR) + "/tests/typicalyears/golden/" + nombre);
  if (!bytes) ADD_FAILURE() << "golden file missing: " << nombre;
  return bytes.value_or("");
}

// A valid form of one station: `ruta` with `años` years and limits 300 and 600; the outputs
// in `dir`.
inline tipo::EntradasTipo una_estacion(const platform::TempDir& dir, const std::string& ruta,
                                       const std::string& años = "3") {
  tipo::EntradasTipo e;
  e.filas[0] = {ruta, años, "300", "600"};
  e.resultados = dir.file("informe.txt");
  e.balance = dir.file("balance.txt");
  e.informe = "Prueba";
  return e;
}

}  // namespace ti_prueba
