// Windows-1252: any bytes decode, one character each, and encode back to themselves; any
// text, UTF-8 or not, encodes.

#include "arnes.h"
#include "platform/cp1252.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes = arnes::bytes(data, size);
  const std::string texto = platform::cp1252ToUtf8(bytes);
  arnes::exige(platform::utf8Length(texto) == static_cast<int>(size), "one character per byte");
  arnes::exige(platform::utf8ToCp1252(texto) == bytes, "the bytes encode back to themselves");
  const std::string codificado = platform::utf8ToCp1252(bytes);
  arnes::exige(codificado.size() <= size, "encoding never lengthens a text");
  arnes::exige(static_cast<int>(codificado.size()) == platform::utf8Length(bytes),
               "one byte per character");
  return 0;
}
