// Number readings and forms: the two readings of any text under both separators, and every
// form of the values they give and of the input's first eight bytes taken as a double. What
// a form writes, the strict reading of the same separator reads back; so does a text that
// the locale's number text rewrites.

#include <cfloat>
#include <cmath>
#include <cstring>

#include "arnes.h"
#include "platform/numtext.h"

namespace {

void formas(double v, std::string_view mascara) {
  for (const char sep : {'.', ','}) {
    const std::string local = platform::localeForm(v, sep);
    platform::numberForm(v, sep);
    platform::maskForm(v, mascara, sep);
    if (std::isnan(v) || std::isinf(v) || std::fabs(v) <= FLT_MAX) {
      const float f = static_cast<float>(v);
      platform::localeFormSingle(f, sep);
      platform::numberFormSingle(f, sep);
      platform::pointFormSingle(f);
    }
    if (std::isfinite(v) && std::fabs(v) < 1e300)
      arnes::exige(platform::strictLocaleNumber(local, sep).has_value(),
                   "the locale form reads back under its separator");
  }
  platform::pointForm(v);
  platform::roundToInt16(v);
  platform::roundToInt32(v);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view texto = arnes::bytes(data, size);
  // A mask made of the input's own "0", "#" and "." characters, at most 24 of them.
  std::string mascara;
  for (char c : texto)
    if ((c == '0' || c == '#' || c == '.') && mascara.size() < 24) mascara += c;

  formas(platform::leadingNumber(texto), mascara);
  for (const char sep : {'.', ','}) {
    if (auto v = platform::strictLocaleNumber(texto, sep)) formas(*v, mascara);
    const std::string local = platform::localeNumberText(std::string(texto), sep);
    arnes::exige(local == texto || platform::strictLocaleNumber(local, sep).has_value(),
                 "a text rewritten for the locale reads in the locale's form");
  }
  if (size >= sizeof(double)) {
    double v;
    std::memcpy(&v, data, sizeof v);
    formas(v, mascara);
  }
  return 0;
}
