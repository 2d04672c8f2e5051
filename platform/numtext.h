#pragma once
// Numbers as text: the forms the program writes and the two ways it reads them.
// Nothing here goes through the C library's locale: the decimal separator is always given,
// by default the one of decimalSeparator().

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The user's decimal separator, one character. The program sets it once at start-up from
// the locale; tests set it for a scope.
char decimalSeparator();
void setDecimalSeparator(char separator);

class ScopedDecimalSeparator {
 public:
  explicit ScopedDecimalSeparator(char separator);
  ~ScopedDecimalSeparator();
  ScopedDecimalSeparator(const ScopedDecimalSeparator&) = delete;
  ScopedDecimalSeparator& operator=(const ScopedDecimalSeparator&) = delete;

 private:
  char previous_;
};

// Locale form: up to 15 significant digits, the separator, "-" for negatives, "0" before
// the separator of a value below 1, no group separator; exponent form ("1E+15", "1E-05")
// outside 1E-04 .. 1E+15.
std::string localeForm(double value, char separator = decimalSeparator());
// The same for single-precision values: 7 significant digits, exponent form from 1E+07.
std::string localeFormSingle(float value, char separator = decimalSeparator());

// Number form, a number printed as a number: a blank before a non-negative value, the
// locale form, a blank after ("1950" gives " 1950 ").
std::string numberForm(double value, char separator = decimalSeparator());
std::string numberFormSingle(float value, char separator = decimalSeparator());

// Point form: a blank before a non-negative value, "." as separator, no zero before the
// point, no blank after (0.5 gives " .5", 0 gives " 0", -0.5 gives "-.5").
std::string pointForm(double value);
std::string pointFormSingle(float value);

// A mask of "0" and "#" places with an optional "." for the separator, such as
// "###000.000": at least as many integer digits as "0" places before the point, the
// decimals of the mask ("#" decimals trimmed when zero), the separator always written when
// the mask has one; rounded half away from zero on the value's 15-significant-digit form.
std::string maskForm(double value, std::string_view mask, char separator = decimalSeparator());

// The same forms appended to `out`, for the writers of long texts; the locale and mask
// forms after the blanks that bring them to `width` characters (a longer one whole).
void appendLocaleForm(std::string& out, double value, char separator, int width = 0);
void appendNumberForm(std::string& out, double value, char separator);
void appendNumberFormSingle(std::string& out, float value, char separator);
void appendPointForm(std::string& out, double value);
void appendMaskForm(std::string& out, double value, std::string_view mask, char separator,
                    int width = 0);

// Leading-number reading: blanks skipped, then the longest number with a decimal point at
// the start of the text ("12abc" gives 12, "-.5" -0.5, "1e3" 1000). No digits, or a value
// out of range, gives 0.
double leadingNumber(std::string_view text);

// Strict reading in the locale's form: the whole text, blanks around it aside, must be a
// number written with `separator` (a group separator makes it invalid).
std::optional<double> strictLocaleNumber(std::string_view text,
                                         char separator = decimalSeparator());

// The decimal separator of the other kind of locale: "." for ",", "," for any other.
char otherDecimalSeparator(char separator = decimalSeparator());

// A number text saved under either kind of locale, in the locale's form: a text that is a
// number only with the other separator is rewritten in the locale form; any other text (a
// number in the locale's form, no number at all, an empty text) is kept as it is.
std::string localeNumberText(const std::string& text, char separator = decimalSeparator());

// Whole numbers, rounded half to even; nullopt out of range (never a wrap) or for NaN.
std::optional<int16_t> roundToInt16(double value);
std::optional<int32_t> roundToInt32(double value);
// Rounded half to even and held within [lo, hi]: a count or an index that no value, however
// large or small, makes overflow. NaN gives lo.
int32_t roundWithin(double value, int32_t lo, int32_t hi);

// A text as a number written whole with either decimal separator, as a project saved under
// either kind of locale holds it ("3,7" and "3.7" alike, "1e9", "-5"); nullopt for any other.
std::optional<double> eitherSeparatorNumber(std::string_view text);

// A whole number that a project file stores (a number of years, a first year): the text as
// eitherSeparatorNumber reads it, else its leading number with a point ("12abc" gives 12, no
// digits 0); rounded half to even and held within [lo, hi]. The one way every tool's project
// reader and writer takes such a number, in any locale.
int32_t projectWholeNumber(std::string_view text, int32_t lo = INT32_MIN, int32_t hi = INT32_MAX);

}  // namespace platform
