#pragma once
// Files of the tools' tests in a temporary folder of the test's own.

#include <string>

#include "platform/testing/temp_dir.h"
#include "platform/textfile.h"

namespace prueba {

// Writes `bytes` to the file `nombre` of `dir`; its path.
inline std::string escribir(const platform::TempDir& dir, const std::string& nombre,
                            const std::string& bytes) {
  const std::string ruta = dir.file(nombre);
  platform::writeFileBytes(ruta, bytes);
  return ruta;
}

// The bytes of a file, or a text no file of the tests holds when it cannot be read.
inline std::string leer(const std::string& ruta) {
  return platform::readFileBytes(ruta).value_or("<no se puede leer>");
}

// The pages of a PDF file, as Qt writes them: one "/Type /Page" object each.
inline int paginas_pdf(const std::string& ruta) {
  const std::string pdf = leer(ruta);
  int n = 0;
  for (size_t p = pdf.find("/Type /Page\n"); p != std::string::npos; p = pdf.find("/Type /Page\n", p + 1)) ++n;
  return n;
}

}  // namespace prueba
