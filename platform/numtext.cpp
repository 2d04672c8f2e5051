#include "numtext.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>

namespace platform {
namespace {

char g_separator = '.';

using u128 = unsigned __int128;

constexpr std::array<uint64_t, 20> kPow10 = [] {
  std::array<uint64_t, 20> p{};
  p[0] = 1;
  for (size_t i = 1; i < p.size(); ++i) p[i] = p[i - 1] * 10;
  return p;
}();

// 10^0 .. 10^22, the scales the exact path multiplies by.
constexpr std::array<u128, 23> kPow10Wide = [] {
  std::array<u128, 23> p{};
  p[0] = 1;
  for (size_t i = 1; i < p.size(); ++i) p[i] = p[i - 1] * 10;
  return p;
}();

constexpr char kPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// A finite non-zero magnitude rounded to a number of significant digits: n, a whole number
// of exactly that many digits, times 10^(exponent - significant + 1).
struct Scaled {
  uint64_t n = 0;
  int exponent = 0;
};

// The rounding half to even on the magnitude's exact binary value (as std::to_chars rounds),
// in 128-bit integers: magnitude = m / 2^shift, and m * 10^s / 2^shift is rounded to a whole
// number of `significant` digits. False outside the range this covers (about 1E-08 up to
// 10^significant); the caller then takes the library's path.
bool exactScaled(double magnitude, int significant, Scaled& r) {
  uint64_t bits;
  std::memcpy(&bits, &magnitude, sizeof bits);
  const int biased = static_cast<int>(bits >> 52);
  if (biased == 0) return false;  // subnormal
  const uint64_t m = (bits & ((uint64_t{1} << 52) - 1)) | (uint64_t{1} << 52);
  const int shift = 1075 - biased;
  if (shift <= 0 || shift > 127) return false;
  const uint64_t low = kPow10[static_cast<size_t>(significant - 1)];
  const uint64_t high = kPow10[static_cast<size_t>(significant)];
  // floor(b * log10(2)) for magnitude in [2^b, 2^(b+1)); the digit count below corrects it.
  int e = ((biased - 1023) * 1262611) >> 22;
  for (int tries = 0; tries < 3; ++tries) {
    const int s = significant - 1 - e;
    if (s < 0 || s >= static_cast<int>(kPow10Wide.size())) return false;
    const u128 x = static_cast<u128>(m) * kPow10Wide[static_cast<size_t>(s)];
    const u128 whole = x >> shift;
    if (whole < low) {
      --e;
      continue;
    }
    if (whole >= high) {
      ++e;
      continue;
    }
    uint64_t n = static_cast<uint64_t>(whole);
    const u128 rest = x - (whole << shift);
    const u128 half = static_cast<u128>(1) << (shift - 1);
    if (rest > half || (rest == half && (n & 1))) ++n;
    if (n == high) {
      n = low;
      ++e;
    }
    r.n = n;
    r.exponent = e;
    return true;
  }
  return false;
}

// `n`, below 10^count, as exactly `count` digits (leading zeros included) ending at `end`;
// two digits at a time, in 32-bit arithmetic below 10^8.
void writeDigits(char* end, uint64_t n, int count) {
  for (; count > 8; count -= 8) {
    uint32_t low = static_cast<uint32_t>(n % 100000000);
    n /= 100000000;
    for (int k = 0; k < 4; ++k) {
      const uint32_t two = low % 100 * 2;
      low /= 100;
      *--end = kPairs[two + 1];
      *--end = kPairs[two];
    }
  }
  uint32_t m = static_cast<uint32_t>(n);
  for (; count >= 2; count -= 2) {
    const uint32_t two = m % 100 * 2;
    m /= 100;
    *--end = kPairs[two + 1];
    *--end = kPairs[two];
  }
  if (count) *--end = static_cast<char>('0' + m);
}

// The number of digits of n > 0.
int digitCount(uint64_t n) {
  int count = 1;
  while (count < 20 && n >= kPow10[static_cast<size_t>(count)]) ++count;
  return count;
}

// A finite magnitude as its significant digits, rounded to a number of places, without
// trailing zeros, and the decimal exponent of the first: value = d1.d2d3... * 10^exponent.
// Zero has no digits.
struct Decimal {
  char digits[24];
  int count = 0;
  int exponent = 0;
};

template <typename T>
Decimal toDecimal(T magnitude, int significant) {
  Decimal d;
  Scaled r;
  if (exactScaled(static_cast<double>(magnitude), significant, r)) {
    // The trailing zeros go first, so that only the digits that stay are written.
    uint64_t n = r.n;
    int count = significant;
    if (n % 100000000 == 0) n /= 100000000, count -= 8;
    if (n % 10000 == 0) n /= 10000, count -= 4;
    if (n % 100 == 0) n /= 100, count -= 2;
    if (n % 10 == 0) n /= 10, count -= 1;
    writeDigits(d.digits + count, n, count);
    d.count = count;
    d.exponent = r.exponent;
    return d;
  }
  char buf[64];
  auto res = std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific,
                           significant - 1);
  const std::string_view s(buf, static_cast<size_t>(res.ptr - buf));
  const size_t e = s.find('e');
  for (size_t i = 0; i < e; ++i)
    if (s[i] != '.') d.digits[d.count++] = s[i];
  std::from_chars(s.data() + e + (s[e + 1] == '+' ? 2 : 1), s.data() + s.size(), d.exponent);
  while (d.count > 1 && d.digits[d.count - 1] == '0') --d.count;
  return d;
}

const char* nonFinite(double value) {
  if (std::isnan(value)) return "NaN";
  return value < 0 ? "-Infinity" : "Infinity";
}

char* copyText(char* out, const char* text) {
  while (*text) *out++ = *text++;
  return out;
}

char* fill(char* out, size_t count, char c) {
  std::memset(out, c, count);
  return out + count;
}

// Room for any plain form: a sign, 15 digits, a separator and up to 14 zeros, or the
// exponent form.
constexpr size_t kPlainRoom = 48;

// Writes the locale or point form at `out` and returns its end. `leadingZero` writes "0"
// before the separator of a value below 1; `expLimit` is the exponent from which the
// exponent form is used.
template <typename T>
char* writePlain(char* out, T value, int significant, int expLimit, char separator, bool leadingZero) {
  if (!std::isfinite(value)) return copyText(out, nonFinite(static_cast<double>(value)));
  if (value == 0) {
    *out++ = '0';
    return out;
  }
  const Decimal d = toDecimal(std::fabs(value), significant);
  if (value < 0) *out++ = '-';
  const int e = d.exponent;
  const size_t count = static_cast<size_t>(d.count);
  if (e >= expLimit || e < -4) {
    *out++ = d.digits[0];
    if (count > 1) {
      *out++ = separator;
      out = std::copy(d.digits + 1, d.digits + count, out);
    }
    *out++ = 'E';
    *out++ = e < 0 ? '-' : '+';
    const int a = std::abs(e);
    if (a >= 100) *out++ = static_cast<char>('0' + a / 100);
    *out++ = kPairs[(a % 100) * 2];
    *out++ = kPairs[(a % 100) * 2 + 1];
    return out;
  }
  if (e >= 0) {
    const size_t intDigits = static_cast<size_t>(e) + 1;
    if (count <= intDigits) {
      out = std::copy(d.digits, d.digits + count, out);
      out = fill(out, intDigits - count, '0');
    } else {
      out = std::copy(d.digits, d.digits + intDigits, out);
      *out++ = separator;
      out = std::copy(d.digits + intDigits, d.digits + count, out);
    }
  } else {
    if (leadingZero) *out++ = '0';
    *out++ = separator;
    out = fill(out, static_cast<size_t>(-e - 1), '0');
    out = std::copy(d.digits, d.digits + count, out);
  }
  return out;
}

// A blank before a non-negative value, then the form: written one place on, its "-" then
// moved back over the blank.
template <typename T>
char* writeSigned(char* out, T value, int significant, char separator, bool leadingZero) {
  char* end = writePlain(out + 1, value, significant, significant, separator, leadingZero);
  if (out[1] != '-') {
    *out = ' ';
    return end;
  }
  std::memmove(out, out + 1, static_cast<size_t>(end - out - 1));
  return end - 1;
}

// The number form: a blank before a non-negative value, the form, a blank after.
template <typename T>
char* writeNumber(char* out, T value, int significant, char separator) {
  char* end = writeSigned(out, value, significant, separator, true);
  *end++ = ' ';
  return end;
}

// The point form: a blank before a non-negative value, "." and no zero before it.
template <typename T>
char* writePoint(char* out, T value, int significant) {
  return writeSigned(out, value, significant, '.', false);
}

template <typename T>
std::optional<T> roundHalfEven(double value) {
  if (std::isnan(value)) return std::nullopt;
  double r = std::floor(value);
  const double diff = value - r;
  if (diff > 0.5 || (diff == 0.5 && std::fmod(r, 2.0) != 0)) r += 1;
  if (r < static_cast<double>(std::numeric_limits<T>::min()) ||
      r > static_cast<double>(std::numeric_limits<T>::max()))
    return std::nullopt;
  return static_cast<T>(r);
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isBlank(char c) { return c == ' ' || c == '\t'; }

// Length of the number at the start of `s` (sign, digits, `separator`, digits, exponent);
// 0 when no digit is found. A lone sign or separator is no number.
size_t numberPrefix(std::string_view s, char separator) {
  size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  size_t digits = 0;
  while (i < s.size() && isDigit(s[i])) ++i, ++digits;
  if (i < s.size() && s[i] == separator) {
    ++i;
    while (i < s.size() && isDigit(s[i])) ++i, ++digits;
  }
  if (digits == 0) return 0;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    size_t j = i + 1;
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
    if (j < s.size() && isDigit(s[j])) {
      while (j < s.size() && isDigit(s[j])) ++j;
      i = j;
    }
  }
  return i;
}

// Converts a number that numberPrefix accepted; nullopt when out of range.
std::optional<double> convert(std::string_view s, char separator) {
  if (!s.empty() && s[0] == '+') s.remove_prefix(1);
  // from_chars reads a decimal point only: a text with another separator is read from a copy.
  std::string copia;
  std::string_view t = s;
  if (separator != '.' && s.find(separator) != std::string_view::npos) {
    copia.assign(s);
    for (char& c : copia)
      if (c == separator) c = '.';
    t = copia;
  }
  double v = 0;
  auto res = std::from_chars(t.data(), t.data() + t.size(), v);
  if (res.ec == std::errc::result_out_of_range) {
    // Underflow reads as zero; overflow is no number.
    const size_t e = t.find_first_of("eE");
    if (e != std::string_view::npos && t.find('-', e) != std::string_view::npos) return 0.0;
    return std::nullopt;
  }
  if (res.ec != std::errc() || res.ptr != t.data() + t.size()) return std::nullopt;
  return v;
}

}  // namespace

char decimalSeparator() { return g_separator; }
void setDecimalSeparator(char separator) { g_separator = separator; }

ScopedDecimalSeparator::ScopedDecimalSeparator(char separator) : previous_(g_separator) {
  g_separator = separator;
}
ScopedDecimalSeparator::~ScopedDecimalSeparator() { g_separator = previous_; }

std::string localeForm(double value, char separator) {
  std::string out;
  appendLocaleForm(out, value, separator);
  return out;
}

std::string localeFormSingle(float value, char separator) {
  char buf[kPlainRoom];
  return std::string(buf, writePlain(buf, value, 7, 7, separator, true));
}

std::string numberForm(double value, char separator) {
  std::string out;
  appendNumberForm(out, value, separator);
  return out;
}

std::string numberFormSingle(float value, char separator) {
  std::string out;
  appendNumberFormSingle(out, value, separator);
  return out;
}

std::string pointForm(double value) {
  std::string out;
  appendPointForm(out, value);
  return out;
}

std::string pointFormSingle(float value) {
  char buf[kPlainRoom];
  return std::string(buf, writePoint(buf, value, 7));
}

std::string maskForm(double value, std::string_view mask, char separator) {
  std::string out;
  appendMaskForm(out, value, mask, separator);
  return out;
}

namespace {

// Room for blanks before a form in the buffers below.
constexpr size_t kPadRoom = 32;

// The blanks that bring a form of `length` characters to `width`.
size_t padFor(size_t length, int width) {
  return width > 0 && static_cast<size_t>(width) > length ? static_cast<size_t>(width) - length : 0;
}

// Appends [begin, end) after the blanks that bring it to `width` characters; the buffer has
// room for kPadRoom blanks before `begin`.
void appendPadded(std::string& out, char* begin, const char* end, int width) {
  const size_t pad = padFor(static_cast<size_t>(end - begin), width);
  if (pad <= kPadRoom) {
    begin -= pad;
    std::memset(begin, ' ', pad);
  } else {
    out.append(pad, ' ');
  }
  out.append(begin, static_cast<size_t>(end - begin));
}

}  // namespace

void appendLocaleForm(std::string& out, double value, char separator, int width) {
  char buf[kPadRoom + kPlainRoom];
  char* begin = buf + kPadRoom;
  appendPadded(out, begin, writePlain(begin, value, 15, 15, separator, true), width);
}

void appendNumberForm(std::string& out, double value, char separator) {
  char buf[kPlainRoom];
  out.append(buf, writeNumber(buf, value, 15, separator));
}

void appendNumberFormSingle(std::string& out, float value, char separator) {
  char buf[kPlainRoom];
  out.append(buf, writeNumber(buf, value, 7, separator));
}

void appendPointForm(std::string& out, double value) {
  char buf[kPlainRoom];
  out.append(buf, writePoint(buf, value, 15));
}

namespace {

// What a mask asks for.
struct Mask {
  size_t minInt = 0;  // "0" places before the point
  size_t maxDec = 0;  // places after it
  size_t minDec = 0;  // up to its last "0" place
  bool point = false;
};

Mask readMask(std::string_view mask) {
  Mask m;
  for (const char c : mask) {
    if (m.point) {
      ++m.maxDec;
      if (c == '0') m.minDec = m.maxDec;
    } else if (c == '.') {
      m.point = true;
    } else if (c == '0') {
      ++m.minInt;
    }
  }
  return m;
}

// Room for a mask form written in whole numbers: a sign, 20 integer places, the separator
// and 18 decimals.
constexpr size_t kMaskRoom = 48;

// Writes the mask form of a finite value at `out` in whole numbers: q, the value in units of
// the mask's last place, from its 15-digit rounding, rounded half away from zero. Returns its
// end, or nullptr where q or the text would not fit (values from 1E+15 or below 1E-08, more
// than 18 decimals...); the caller then takes the digit-by-digit path.
char* writeMaskInWholeNumbers(char* out, double value, const Mask& m, char separator) {
  if (m.maxDec > 18 || m.minInt > 20) return nullptr;
  uint64_t q = 0;
  if (value != 0) {
    Scaled r;
    if (!exactScaled(std::fabs(value), 15, r)) return nullptr;
    const int k = r.exponent - 14 + static_cast<int>(m.maxDec);
    if (k > 4) return nullptr;
    if (k >= 0) {
      q = r.n * kPow10[static_cast<size_t>(k)];
    } else if (k >= -15) {
      const uint64_t p = kPow10[static_cast<size_t>(-k)];
      q = r.n / p + (r.n % p >= p / 2 ? 1 : 0);
    }
  }
  const uint64_t scale = kPow10[m.maxDec];
  const uint64_t ip = q / scale;
  if (value < 0 && q != 0) *out++ = '-';
  // Integer part: its significant digits, padded with zeros to the "0" places.
  const size_t intDigits = std::max(ip == 0 ? 0 : static_cast<size_t>(digitCount(ip)), m.minInt);
  out += intDigits;
  writeDigits(out, ip, static_cast<int>(intDigits));
  if (m.point) {
    *out++ = separator;
    writeDigits(out + m.maxDec, q % scale, static_cast<int>(m.maxDec));
    size_t decDigits = m.maxDec;
    while (decDigits > m.minDec && out[decDigits - 1] == '0') --decDigits;
    out += decDigits;
  }
  return out;
}

}  // namespace

void appendMaskForm(std::string& out, double value, std::string_view mask, char separator, int width) {
  char buf[kPadRoom + kMaskRoom];
  char* begin = buf + kPadRoom;
  if (!std::isfinite(value)) return appendPadded(out, begin, copyText(begin, nonFinite(value)), width);
  const Mask m = readMask(mask);
  if (const char* end = writeMaskInWholeNumbers(begin, value, m, separator))
    return appendPadded(out, begin, end, width);

  // The digits of |value| from its 15-significant-digit form, from its first integer place
  // (or its first decimal, below 1) to the mask's last decimal; all[0] takes a carry.
  Decimal d;
  if (value != 0) d = toDecimal(std::fabs(value), 15);
  const bool whole = d.count > 0 && d.exponent >= 0;
  const size_t intLen = whole ? static_cast<size_t>(d.exponent) + 1 : 0;
  const long offset = d.count > 0 && !whole ? -d.exponent - 1 : 0;  // zeros after the separator
  const size_t total = intLen + m.maxDec;
  std::string all(total + 1, '0');
  for (size_t p = 0; p < total; ++p) {
    const long k = static_cast<long>(p) - offset;
    if (k >= 0 && k < d.count) all[p + 1] = d.digits[k];
  }
  // Round half away from zero at the mask's last decimal place.
  const long next = static_cast<long>(total) - offset;
  bool roundUp = next >= 0 && next < d.count && d.digits[next] >= '5';
  for (size_t i = total; roundUp && i > 0; --i) {
    if (all[i] == '9') {
      all[i] = '0';
    } else {
      ++all[i];
      roundUp = false;
    }
  }
  const char* intBegin = all.data() + (roundUp ? 0 : 1);
  if (roundUp) all[0] = '1';
  const char* intEnd = all.data() + 1 + intLen;
  const char* decEnd = intEnd + m.maxDec;
  const bool zero = std::all_of(intBegin, decEnd, [](char c) { return c == '0'; });
  // Integer part: significant digits only, padded to the "0" places.
  while (intBegin < intEnd && *intBegin == '0') ++intBegin;
  const size_t intDigits = static_cast<size_t>(intEnd - intBegin);
  size_t decDigits = m.maxDec;
  while (decDigits > m.minDec && intEnd[decDigits - 1] == '0') --decDigits;

  std::string form;
  if (value < 0 && !zero) form += '-';
  if (intDigits < m.minInt) form.append(m.minInt - intDigits, '0');
  form.append(intBegin, intDigits);
  if (m.point) {
    form += separator;
    form.append(intEnd, decDigits);
  }
  out.append(padFor(form.size(), width), ' ');
  out += form;
}

double leadingNumber(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && isBlank(text[i])) ++i;
  const std::string_view rest = text.substr(i);
  const size_t n = numberPrefix(rest, '.');
  if (n == 0) return 0;
  return convert(rest.substr(0, n), '.').value_or(0.0);
}

std::optional<double> strictLocaleNumber(std::string_view text, char separator) {
  size_t b = 0, e = text.size();
  while (b < e && isBlank(text[b])) ++b;
  while (e > b && isBlank(text[e - 1])) --e;
  const std::string_view s = text.substr(b, e - b);
  if (s.empty() || numberPrefix(s, separator) != s.size()) return std::nullopt;
  return convert(s, separator);
}

char otherDecimalSeparator(char separator) { return separator == ',' ? '.' : ','; }

std::string localeNumberText(const std::string& text, char separator) {
  if (text.empty() || strictLocaleNumber(text, separator)) return text;
  if (const auto v = strictLocaleNumber(text, otherDecimalSeparator(separator))) return localeForm(*v, separator);
  return text;
}

std::optional<int16_t> roundToInt16(double value) { return roundHalfEven<int16_t>(value); }
std::optional<int32_t> roundToInt32(double value) { return roundHalfEven<int32_t>(value); }

int32_t roundWithin(double value, int32_t lo, int32_t hi) {
  if (std::isnan(value) || value <= lo) return lo;
  if (value >= hi) return hi;
  return std::clamp(*roundToInt32(value), lo, hi);
}

std::optional<double> eitherSeparatorNumber(std::string_view text) {
  if (const auto v = strictLocaleNumber(text, '.')) return v;
  return strictLocaleNumber(text, ',');
}

int32_t projectWholeNumber(std::string_view text, int32_t lo, int32_t hi) {
  const auto v = eitherSeparatorNumber(text);
  return roundWithin(v ? *v : leadingNumber(text), lo, hi);
}

}  // namespace platform
