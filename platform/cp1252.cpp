#include "cp1252.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace platform {
namespace {

// Code points of bytes 0x80..0x9F; the rest of the page equals Latin-1.
constexpr std::array<char32_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

void appendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// Decodes one UTF-8 sequence at text[i]; advances i. Returns -1 for a malformed one.
long nextCodePoint(std::string_view text, size_t& i) {
  const auto b0 = static_cast<unsigned char>(text[i]);
  if (b0 < 0x80) {
    ++i;
    return b0;
  }
  int extra = 0;
  char32_t cp = 0;
  if ((b0 & 0xE0) == 0xC0) {
    extra = 1;
    cp = b0 & 0x1F;
  } else if ((b0 & 0xF0) == 0xE0) {
    extra = 2;
    cp = b0 & 0x0F;
  } else if ((b0 & 0xF8) == 0xF0) {
    extra = 3;
    cp = b0 & 0x07;
  } else {
    ++i;
    return -1;
  }
  if (i + extra >= text.size()) {
    ++i;
    return -1;
  }
  for (int k = 1; k <= extra; ++k) {
    const auto b = static_cast<unsigned char>(text[i + k]);
    if ((b & 0xC0) != 0x80) {
      ++i;
      return -1;
    }
    cp = (cp << 6) | (b & 0x3F);
  }
  i += extra + 1;
  return static_cast<long>(cp);
}

// Length of the run of ASCII bytes at the start of `text`, eight bytes at a time.
size_t asciiRun(std::string_view text) {
  size_t i = 0;
  for (; i + 8 <= text.size(); i += 8) {
    uint64_t word;
    std::memcpy(&word, text.data() + i, sizeof word);
    if (word & 0x8080808080808080u) break;
  }
  while (i < text.size() && static_cast<unsigned char>(text[i]) < 0x80) ++i;
  return i;
}

// The character of every byte, looked up in one step.
constexpr std::array<char16_t, 256> kChars = [] {
  std::array<char16_t, 256> t{};
  for (size_t b = 0; b < t.size(); ++b)
    t[b] = static_cast<char16_t>(b >= 0x80 && b < 0xA0 ? kHigh[b - 0x80] : b);
  return t;
}();

// The character of a byte; byteOf below does the reverse.
char16_t charOf(char b) { return kChars[static_cast<unsigned char>(b)]; }

// The byte of a code point in the page; -1 when it has none (or for -1, a malformed one).
int byteOf(long cp) {
  if (cp < 0) return -1;
  if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<int>(cp);
  for (size_t k = 0; k < kHigh.size(); ++k)
    if (kHigh[k] == static_cast<char32_t>(cp)) return static_cast<int>(0x80 + k);
  return -1;
}

char encode(long cp) {
  const int b = byteOf(cp);
  return b < 0 ? '?' : static_cast<char>(b);
}

// Decodes one UTF-16 character at text[i]; advances i. Returns -1 for a lone surrogate.
long nextCodePoint(std::u16string_view text, size_t& i) {
  const char16_t u = text[i++];
  if (u < 0xD800 || u > 0xDFFF) return u;
  if (u > 0xDBFF || i == text.size() || text[i] < 0xDC00 || text[i] > 0xDFFF) return -1;
  return 0x10000 + ((static_cast<long>(u) - 0xD800) << 10) + (text[i++] - 0xDC00);
}

// Hands each byte of UTF-16 text to `put` up to the first character the page lacks, which
// it returns; with `crLf`, each line end is handed as CR LF.
template <bool crLf, typename Put>
std::optional<char32_t> eachCp1252Byte(std::u16string_view text, Put put) {
  size_t i = 0;
  while (i < text.size()) {
    const char16_t u = text[i];
    if (crLf && (u == u'\n' || u == u'\u2028' || u == u'\u2029')) {
      put('\r');
      put('\n');
      ++i;
      continue;
    }
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {  // the common case, the same value
      put(static_cast<char>(u));
      ++i;
      continue;
    }
    const long cp = nextCodePoint(text, i);
    const int b = byteOf(cp);
    if (b < 0) return cp < 0 ? U'\uFFFD' : static_cast<char32_t>(cp);
    put(static_cast<char>(b));
  }
  return std::nullopt;
}

}  // namespace

std::string cp1252ToUtf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size() + bytes.size() / 8);
  size_t i = 0;
  while (i < bytes.size()) {
    const size_t run = asciiRun(bytes.substr(i));
    out.append(bytes.data() + i, run);
    i += run;
    if (i == bytes.size()) break;
    appendUtf8(out, charOf(bytes[i++]));
  }
  return out;
}

size_t appendCp1252(std::string& out, std::string_view text) {
  const size_t before = out.size();
  size_t i = 0;
  while (i < text.size()) {
    const size_t run = asciiRun(text.substr(i));
    out.append(text.data() + i, run);
    i += run;
    if (i == text.size()) break;
    out += encode(nextCodePoint(text, i));
  }
  return out.size() - before;
}

std::string utf8ToCp1252(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  appendCp1252(out, text);
  return out;
}

std::optional<char32_t> firstCharOutsideCp1252(std::string_view text) {
  size_t i = 0;
  while (i < text.size()) {
    i += asciiRun(text.substr(i));
    if (i == text.size()) break;
    const long cp = nextCodePoint(text, i);
    if (cp < 0) return U'\uFFFD';
    if (encode(cp) == '?') return static_cast<char32_t>(cp);
  }
  return std::nullopt;
}

std::optional<char32_t> firstCharOutsideCp1252(std::u16string_view text) {
  return eachCp1252Byte<false>(text, [](char) {});
}

void cp1252ToUtf16(std::string_view bytes, char16_t* out) {
  for (const char b : bytes) *out++ = charOf(b);
}

std::optional<char32_t> appendCp1252CrLf(std::string& out, std::u16string_view text) {
  // Two bytes at most per unit: written in place, then cut to what was written.
  const size_t start = out.size();
  out.resize(start + 2 * text.size());
  char* p = out.data() + start;
  const auto refused = eachCp1252Byte<true>(text, [&p](char b) { *p++ = b; });
  out.resize(static_cast<size_t>(p - out.data()));
  return refused;
}

std::string outsideCp1252Message(char32_t c) {
  static const char kDigits[] = "0123456789ABCDEF";
  std::string code;
  for (char32_t v = c; v != 0 || code.size() < 4; v >>= 4) code.insert(code.begin(), kDigits[v & 0xF]);
  std::string shown;
  appendUtf8(shown, c);
  return "El carácter \"" + shown + "\" (U+" + code + ") no existe en Windows-1252 y no se puede escribir";
}

int utf8Length(std::string_view text) {
  int n = 0;
  size_t i = 0;
  while (i < text.size()) {
    const size_t run = asciiRun(text.substr(i));
    n += static_cast<int>(run);
    i += run;
    if (i == text.size()) break;
    nextCodePoint(text, i);
    ++n;
  }
  return n;
}

namespace {

// The lower-case letter of a Windows-1252 capital; any other code point as it is.
char32_t lowerLetter(char32_t cp) {
  if ((cp >= 'A' && cp <= 'Z') || (cp >= 0xC0 && cp <= 0xDE && cp != 0xD7)) return cp + 0x20;
  switch (cp) {
    case 0x0152:  // Œ
    case 0x0160:  // Š
    case 0x017D:  // Ž
      return cp + 1;
    case 0x0178:  // Ÿ
      return 0x00FF;
    default:
      return cp;
  }
}

// The lower-case form of the letter or byte at text[i], put in `out`; returns how many bytes
// it takes, in the text and in `out` alike (every capital but A to Z takes two, as its
// small letter does).
size_t lowerUnit(std::string_view text, size_t i, char out[2]) {
  const auto b = static_cast<unsigned char>(text[i]);
  if (b >= 0xC2 && b <= 0xDF && i + 1 < text.size()) {
    const auto c = static_cast<unsigned char>(text[i + 1]);
    if ((c & 0xC0) == 0x80) {
      const char32_t cp = (static_cast<char32_t>(b & 0x1F) << 6) | (c & 0x3F);
      const char32_t low = lowerLetter(cp);
      if (low != cp) {
        out[0] = static_cast<char>(0xC0 | (low >> 6));
        out[1] = static_cast<char>(0x80 | (low & 0x3F));
        return 2;
      }
    }
  }
  // A byte of its own is a letter only below 0x80: the text is UTF-8.
  out[0] = static_cast<char>(b < 0x80 ? lowerLetter(b) : b);
  return 1;
}

// The bytes of a name's lower-case form, one at a time, without building it.
class LowerBytes {
 public:
  explicit LowerBytes(std::string_view text) : text_(text) {}
  // The next byte; -1 at the end.
  int next() {
    if (k_ == n_) {
      if (i_ == text_.size()) return -1;
      n_ = lowerUnit(text_, i_, unit_);
      i_ += n_;
      k_ = 0;
    }
    return static_cast<unsigned char>(unit_[k_++]);
  }

 private:
  std::string_view text_;
  size_t i_ = 0;
  char unit_[2] = {};
  size_t n_ = 0, k_ = 0;
};

}  // namespace

std::string lowerCp1252Letters(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  LowerBytes bytes(text);
  for (int b = bytes.next(); b >= 0; b = bytes.next()) out += static_cast<char>(b);
  return out;
}

int compareNamesCp1252(std::string_view a, std::string_view b) {
  LowerBytes x(a), y(b);
  for (;;) {
    const int p = x.next(), q = y.next();
    if (p != q) return p < q ? -1 : 1;
    if (p < 0) return 0;
  }
}

bool sameNameCp1252(std::string_view a, std::string_view b) {
  return a.size() == b.size() && compareNamesCp1252(a, b) == 0;
}

}  // namespace platform
