// The item reader: numbers, texts and lines in any mix, from bytes and from a file. Every
// reading that gives an item moves on, so a loop that reads to the end always ends.

#include "arnes.h"
#include "platform/item_reader.h"
#include "platform/textfile.h"

namespace {

// Reads with `leer` until the data end; no more items than the data have bytes, plus one.
template <typename Leer>
void hasta_el_final(platform::ItemReader lector, size_t tamaño, Leer leer) {
  size_t items = 0;
  while (leer(lector)) arnes::exige(++items <= tamaño + 1, "each item read moves the reader on");
  arnes::exige(lector.atEnd(), "the reader is at its end once no item comes");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes = arnes::bytes(data, size);
  using platform::ItemReader;
  hasta_el_final(ItemReader(bytes), size, [](ItemReader& r) { return r.number().has_value(); });
  hasta_el_final(ItemReader(bytes), size, [](ItemReader& r) { return r.text().has_value(); });
  hasta_el_final(ItemReader(bytes), size, [](ItemReader& r) { return r.line().has_value(); });

  // A UTF-8 byte-order mark before the bytes changes no reading.
  if (platform::withoutByteOrderMark(bytes).size() == bytes.size()) {
    ItemReader sin(bytes), con("\xEF\xBB\xBF" + std::string(bytes));
    for (size_t n = 0; n <= size + 1; ++n) {
      const auto a = n % 2 ? sin.number() : std::optional<double>(), b = n % 2 ? con.number() : std::optional<double>();
      arnes::exige(a.has_value() == b.has_value() && (!a || *a == *b || (*a != *a && *b != *b)),
                   "a byte-order mark reads as nothing");
      const auto c = sin.line(), d = con.line();
      arnes::exige(c == d, "a byte-order mark reads as nothing");
      if (!c && !a) break;
    }
  }

  // A mix, each reading chosen by the input's bytes in turn, from the file.
  auto lector = ItemReader::fromFile(arnes::fichero("items.txt", bytes));
  arnes::exige(lector.has_value(), "a written file can be read");
  size_t i = 0, items = 0;
  for (bool hay = true; hay; ++i) {
    switch (size == 0 ? 0 : data[i % size] % 3) {
      case 0: hay = lector->number().has_value(); break;
      case 1: hay = lector->text().has_value(); break;
      default: hay = lector->line().has_value(); break;
    }
    if (hay) arnes::exige(++items <= size + 1, "each item read moves the reader on");
  }
  return 0;
}
