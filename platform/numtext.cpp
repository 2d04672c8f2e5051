#include "numtext.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace platform {
namespace {

char g_separator = '.';

// A finite non-zero magnitude as significant digits (no trailing zeros) and the decimal
// exponent of the first digit: value = 0.d1d2d3... * 10^(exponent + 1).
struct Decimal {
  std::string digits;
  int exponent = 0;
};

template <typename T>
Decimal toDecimal(T magnitude, int significant) {
  char buf[64];
  auto res = std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific,
                           significant - 1);
  const std::string_view s(buf, static_cast<size_t>(res.ptr - buf));
  Decimal d;
  const size_t e = s.find('e');
  for (size_t i = 0; i < e; ++i)
    if (s[i] != '.') d.digits += s[i];
  int exp = 0;
  std::from_chars(s.data() + e + (s[e + 1] == '+' ? 2 : 1), s.data() + s.size(), exp);
  d.exponent = exp;
  while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();
  return d;
}

std::string nonFinite(double value) {
  if (std::isnan(value)) return "NaN";
  return value < 0 ? "-Infinity" : "Infinity";
}

// Shared by the locale and point forms. `leadingZero` writes "0" before the separator of a
// value below 1; `expLimit` is the exponent from which the exponent form is used.
template <typename T>
std::string plainForm(T value, int significant, int expLimit, char separator, bool leadingZero) {
  if (!std::isfinite(value)) return nonFinite(static_cast<double>(value));
  if (value == 0) return "0";
  const Decimal d = toDecimal(std::fabs(value), significant);
  std::string out = value < 0 ? "-" : "";
  const int e = d.exponent;
  if (e >= expLimit || e < -4) {
    out += d.digits[0];
    if (d.digits.size() > 1) {
      out += separator;
      out.append(d.digits, 1);
    }
    out += 'E';
    out += e < 0 ? '-' : '+';
    const std::string ee = std::to_string(std::abs(e));
    if (ee.size() < 2) out += '0';
    out += ee;
    return out;
  }
  if (e >= 0) {
    const size_t intDigits = static_cast<size_t>(e) + 1;
    if (d.digits.size() <= intDigits) {
      out += d.digits;
      out.append(intDigits - d.digits.size(), '0');
    } else {
      out.append(d.digits, 0, intDigits);
      out += separator;
      out.append(d.digits, intDigits);
    }
  } else {
    if (leadingZero) out += '0';
    out += separator;
    out.append(static_cast<size_t>(-e - 1), '0');
    out += d.digits;
  }
  return out;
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
  std::string t(s);
  if (!t.empty() && t[0] == '+') t.erase(0, 1);
  for (char& c : t)
    if (c == separator) c = '.';
  double v = 0;
  auto res = std::from_chars(t.data(), t.data() + t.size(), v);
  if (res.ec == std::errc::result_out_of_range) {
    // Underflow reads as zero; overflow is no number.
    const size_t e = t.find_first_of("eE");
    if (e != std::string::npos && t.find('-', e) != std::string::npos) return 0.0;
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
  return plainForm(value, 15, 15, separator, true);
}

std::string localeFormSingle(float value, char separator) {
  return plainForm(value, 7, 7, separator, true);
}

std::string numberForm(double value, char separator) {
  const std::string s = localeForm(value, separator);
  return (s[0] == '-' ? "" : " ") + s + " ";
}

std::string numberFormSingle(float value, char separator) {
  const std::string s = localeFormSingle(value, separator);
  return (s[0] == '-' ? "" : " ") + s + " ";
}

std::string pointForm(double value) {
  const std::string s = plainForm(value, 15, 15, '.', false);
  return s[0] == '-' ? s : " " + s;
}

std::string pointFormSingle(float value) {
  const std::string s = plainForm(value, 7, 7, '.', false);
  return s[0] == '-' ? s : " " + s;
}

std::string maskForm(double value, std::string_view mask, char separator) {
  const size_t point = mask.find('.');
  const std::string_view intMask = mask.substr(0, point);
  const std::string_view decMask =
      point == std::string_view::npos ? std::string_view() : mask.substr(point + 1);
  size_t minInt = 0;
  for (char c : intMask)
    if (c == '0') ++minInt;
  const size_t maxDec = decMask.size();
  const size_t lastZero = decMask.rfind('0');
  const size_t minDec = lastZero == std::string_view::npos ? 0 : lastZero + 1;

  if (!std::isfinite(value)) return nonFinite(value);

  // Integer and decimal digits of |value| from its 15-significant-digit form.
  std::string intDigits, decDigits;
  if (value != 0) {
    const Decimal d = toDecimal(std::fabs(value), 15);
    const int e = d.exponent;
    if (e >= 0) {
      const size_t n = static_cast<size_t>(e) + 1;
      intDigits = d.digits.substr(0, std::min(n, d.digits.size()));
      intDigits.append(n > d.digits.size() ? n - d.digits.size() : 0, '0');
      if (d.digits.size() > n) decDigits = d.digits.substr(n);
    } else {
      decDigits = std::string(static_cast<size_t>(-e - 1), '0') + d.digits;
    }
  }
  // Round half away from zero at the mask's last decimal place.
  bool roundUp = decDigits.size() > maxDec && decDigits[maxDec] >= '5';
  decDigits.resize(maxDec, '0');
  std::string all = intDigits + decDigits;
  if (roundUp) {
    size_t i = all.size();
    while (i > 0) {
      --i;
      if (all[i] == '9') {
        all[i] = '0';
      } else {
        ++all[i];
        roundUp = false;
        break;
      }
    }
    if (roundUp) all.insert(all.begin(), '1');
  }
  std::string ip = all.substr(0, all.size() - maxDec);
  std::string dp = all.substr(all.size() - maxDec);
  const bool zero = all.find_first_not_of('0') == std::string::npos;
  // Integer part: significant digits only, padded to the "0" places.
  const size_t firstSig = ip.find_first_not_of('0');
  ip = firstSig == std::string::npos ? std::string() : ip.substr(firstSig);
  if (ip.size() < minInt) ip.insert(0, minInt - ip.size(), '0');
  while (dp.size() > minDec && dp.back() == '0') dp.pop_back();

  std::string out = (value < 0 && !zero) ? "-" : "";
  out += ip;
  if (point != std::string_view::npos) {
    out += separator;
    out += dp;
  }
  return out;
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

std::optional<int16_t> roundToInt16(double value) { return roundHalfEven<int16_t>(value); }
std::optional<int32_t> roundToInt32(double value) { return roundHalfEven<int32_t>(value); }

}  // namespace platform
