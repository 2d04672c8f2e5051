/*
 * Reference number formatting built on std::to_chars, laid out by hand. toDecimal turns a
 * magnitude into its significant digits and the decimal exponent of the first digit. plainForm
 * lays those digits out either positionally or as a mantissa, 'E' and a signed exponent of at
 * least two digits. The locale, number and point forms wrap plainForm with 15 or 7 significant
 * digits and add sign-slot spaces. maskForm rounds the 15-digit expansion to the mask's decimal
 * count itself, then pads and trims to the zeros the mask requires; non-finite values give fixed
 * words in every form.
 */
#pragma once
// The number forms as first written: every digit taken from std::to_chars in scientific form
// and laid out in strings. Slow but plainly right; numtext's forms must match them byte for
// byte.

#include <charconv>
#include <cmath>
#include <string>
#include <string_view>

namespace referencia {

// Digits carry no point, most significant first, with trailing zeros trimmed; exponent is the
// power of ten of the first digit, so 12.5 becomes "125" with exponent 1.
struct Decimal {
  std::string digits;
  int exponent = 0;
};

template <typename T>
Decimal toDecimal(T magnitude, int significant) {
  char buf[64];
  // With significant - 1 fraction digits in scientific form, 12.5 at 15 digits prints as
  // "1.25000000000000e+01"; the loop below keeps every character before 'e' except the point.
  auto res = std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific,
                           significant - 1);
  const std::string_view s(buf, static_cast<size_t>(res.ptr - buf));
  Decimal d;
  const size_t e = s.find('e');
  for (size_t i = 0; i < e; ++i)
    if (s[i] != '.') d.digits += s[i];
  int exp = 0;
  // from_chars takes a leading '-' but not '+', so a '+' after 'e' is skipped and a '-' is left
  // for it to parse.
  std::from_chars(s.data() + e + (s[e + 1] == '+' ? 2 : 1), s.data() + s.size(), exp);
  d.exponent = exp;
  while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();
  return d;
}

inline std::string nonFinite(double value) {
  if (std::isnan(value)) return "NaN";
  return value < 0 ? "-Infinity" : "Infinity";
}

template <typename T>
std::string plainForm(T value, int significant, int expLimit, char separator, bool leadingZero) {
  if (!std::isfinite(value)) return nonFinite(static_cast<double>(value));
  if (value == 0) return "0";
  const Decimal d = toDecimal(std::fabs(value), significant);
  std::string out = value < 0 ? "-" : "";
  const int e = d.exponent;
  // Exponents at or above expLimit, or below -4, switch to the E form, e.g. 0.000015 at 15 digits
  // gives "1.5E-05" and 1e15 gives "1E+15".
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
    // The first e + 1 digits are the integer part: digits "12" with e = 3 are padded to "1200",
    // while "125" with e = 1 splits into "12", the separator, and "5".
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
    // A negative exponent puts -e - 1 zeros after the separator: digits "12" with e = -3 give
    // "0.0012", or ".0012" when leadingZero is false.
    if (leadingZero) out += '0';
    out += separator;
    out.append(static_cast<size_t>(-e - 1), '0');
    out += d.digits;
  }
  return out;
}

inline std::string localeForm(double v, char sep) { return plainForm(v, 15, 15, sep, true); }
inline std::string localeFormSingle(float v, char sep) { return plainForm(v, 7, 7, sep, true); }
// A non-negative value gets a leading space in the sign's place and every value gets a trailing
// space, so 0 becomes " 0 ".
inline std::string numberForm(double v, char sep) {
  const std::string s = localeForm(v, sep);
  return (s[0] == '-' ? "" : " ") + s + " ";
}
inline std::string numberFormSingle(float v, char sep) {
  const std::string s = localeFormSingle(v, sep);
  return (s[0] == '-' ? "" : " ") + s + " ";
}
// The point form always uses '.', drops the zero before the point and adds only the leading
// sign-slot space.
inline std::string pointForm(double v) {
  const std::string s = plainForm(v, 15, 15, '.', false);
  return s[0] == '-' ? s : " " + s;
}
inline std::string pointFormSingle(float v) {
  const std::string s = plainForm(v, 7, 7, '.', false);
  return s[0] == '-' ? s : " " + s;
}

inline std::string maskForm(double value, std::string_view mask, char separator) {
  const size_t point = mask.find('.');
  const std::string_view intMask = mask.substr(0, point);
  const std::string_view decMask =
      point == std::string_view::npos ? std::string_view() : mask.substr(point + 1);
  // minInt counts every '0' in the integer mask wherever it stands; minDec reaches to the last '0'
  // of the decimal mask, so "#0#.0#0#" gives minInt 1, maxDec 4 and minDec 3.
  size_t minInt = 0;
  for (char c : intMask)
    if (c == '0') ++minInt;
  const size_t maxDec = decMask.size();
  const size_t lastZero = decMask.rfind('0');
  const size_t minDec = lastZero == std::string_view::npos ? 0 : lastZero + 1;

  if (!std::isfinite(value)) return nonFinite(value);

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
  // Rounding is half up and looks only at the first digit past maxDec. For 9.996 with "0.00", all
  // is "999" with a carry; every digit turns to '0' and a '1' is prepended, giving "1000", which
  // splits into "10" and "00".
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
  // A negative value that rounds to all zeros prints with no minus sign.
  const bool zero = all.find_first_not_of('0') == std::string::npos;
  const size_t firstSig = ip.find_first_not_of('0');
  // Leading zeros are stripped and then padded back only to minInt, so 0.5 with "#.##" prints
  // ".5", the trailing '0' being dropped because minDec is 0.
  ip = firstSig == std::string::npos ? std::string() : ip.substr(firstSig);
  if (ip.size() < minInt) ip.insert(0, minInt - ip.size(), '0');
  while (dp.size() > minDec && dp.back() == '0') dp.pop_back();

  std::string out = (value < 0 && !zero) ? "-" : "";
  out += ip;
  // A mask without a point rounds to whole units (maxDec is 0) and prints no separator.
  if (point != std::string_view::npos) {
    out += separator;
    out += dp;
  }
  return out;
}

}  // namespace referencia
