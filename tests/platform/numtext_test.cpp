/*
 * Tests the number-text routines: doubles and floats written in locale, number, point and mask
 * forms, text read back as numbers leniently, strictly or under either separator, and values
 * rounded into whole-number ranges. Most tests run a table of values and expected texts through
 * one routine, often once under "." and once under ",". ScopedDecimalSeparator sets the separator
 * that the routines use when none is passed, and the nested scopes show the outer one coming back
 * when the inner one ends.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/numtext.h"

namespace platform {
namespace {

// One value with its expected text under each separator, so a single table checks both.
struct FormCase {
  double value;
  std::string point;  // expected under "."
  std::string comma;  // expected under ","
};

// Fifteen significant digits decide the form: 123456789012345 fits and stays fixed, 1e15 needs a
// sixteenth and turns to "1E+15". 0.00001 turns to "1E-05" while 0.0001 stays fixed. 0.1 + 0.2,
// stored as 0.30000000000000004, shows as "0.3". 99999.99999999999 rounds up to "100000".
TEST(LocaleForm, FifteenSignificantDigitsUnderBothSeparators) {
  const FormCase cases[] = {
      {0, "0", "0"},
      {1950, "1950", "1950"},
      {0.5, "0.5", "0,5"},
      {-0.5, "-0.5", "-0,5"},
      {2.0 / 3.0, "0.666666666666667", "0,666666666666667"},
      {45.6789, "45.6789", "45,6789"},
      {0.1 + 0.2, "0.3", "0,3"},
      {1234567.25, "1234567.25", "1234567,25"},
      {123456789012345, "123456789012345", "123456789012345"},
      {1e15, "1E+15", "1E+15"},
      {0.0001, "0.0001", "0,0001"},
      {0.00001, "1E-05", "1E-05"},
      {-1.5e-7, "-1.5E-07", "-1,5E-07"},
      {1.25e20, "1.25E+20", "1,25E+20"},
      {99999.99999999999, "100000", "100000"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(localeForm(c.value, '.'), c.point) << c.value;
    EXPECT_EQ(localeForm(c.value, ','), c.comma) << c.value;
  }
}

TEST(LocaleForm, SinglePrecisionKeepsSevenDigits) {
  // Single precision keeps seven digits, so 12345678 (eight digits) gives "1.234568E+07".
  EXPECT_EQ(localeFormSingle(2.0f / 3.0f, ','), "0,6666667");
  EXPECT_EQ(localeFormSingle(45.6f, '.'), "45.6");
  EXPECT_EQ(localeFormSingle(12345678.0f, '.'), "1.234568E+07");
  // The number form wraps the same digits in a blank before a non-negative value and a blank after
  // it.
  EXPECT_EQ(numberFormSingle(0.1f, ','), " 0,1 ");
}

TEST(LocaleForm, UsesTheInjectedSeparatorByDefault) {
  {
    ScopedDecimalSeparator comma(',');
    EXPECT_EQ(decimalSeparator(), ',');
    // With no separator passed, the scoped ',' is used.
    EXPECT_EQ(localeForm(1.5), "1,5");
    {
      ScopedDecimalSeparator point('.');
      EXPECT_EQ(localeForm(1.5), "1.5");
    }
    // Leaving the inner scope brings back the outer ','.
    EXPECT_EQ(localeForm(1.5), "1,5");
  }
}

// The leading blank stands where a minus sign would go, so -2.5 gives "-2.5 " with only the
// trailing blank.
TEST(NumberForm, BlankBeforeNonNegativeAndAfterEvery) {
  const FormCase cases[] = {
      {1950, " 1950 ", " 1950 "},
      {0, " 0 ", " 0 "},
      {-2.5, "-2.5 ", "-2,5 "},
      {0.25, " 0.25 ", " 0,25 "},
      {1234567, " 1234567 ", " 1234567 "},  // never a group separator
  };
  for (const auto& c : cases) {
    EXPECT_EQ(numberForm(c.value, '.'), c.point) << c.value;
    EXPECT_EQ(numberForm(c.value, ','), c.comma) << c.value;
  }
}

// Point form always uses '.' and drops the zero before it: 0.5 gives " .5", but 0 alone stays "
// 0".
TEST(PointForm, DecimalPointSignBlankNoLeadingZero) {
  const std::pair<double, std::string> cases[] = {
      {0.5, " .5"},    {0, " 0"},          {45.6, " 45.6"},     {-0.5, "-.5"},
      {-12.25, "-12.25"}, {1950, " 1950"}, {0.05, " .05"},      {2.0 / 3.0, " .666666666666667"},
      {1e-5, " 1E-05"},  {1234.5, " 1234.5"},
  };
  for (const auto& [value, expected] : cases) EXPECT_EQ(pointForm(value), expected) << value;
  ScopedDecimalSeparator comma(',');
  EXPECT_EQ(pointForm(0.5), " .5");  // the locale plays no part
  EXPECT_EQ(pointFormSingle(0.1f), " .1");
}

// A '0' place always prints a digit and a '#' place prints one only when it is significant. With
// "###000.000", 45.6789 gives "045.679": padded to three whole digits and rounded to three
// decimals. 1234.5 gives "1234.500", because extra whole digits are never cut.
TEST(MaskForm, ZeroAndHashPlaces) {
  struct Case {
    double value;
    const char* mask;
    std::string point;
    std::string comma;
  };
  const Case cases[] = {
      {45.6789, "###000.000", "045.679", "045,679"},
      {45.678, "###000.000", "045.678", "045,678"},
      {1234.5, "###000.000", "1234.500", "1234,500"},
      {0, "###000.000", "000.000", "000,000"},
      {0.5, "#.##", ".5", ",5"},
      {0, "#.##", ".", ","},
      {12.345, "#.##", "12.35", "12,35"},     // half away from zero on the decimal form
      {2.675, "0.00", "2.68", "2,68"},        // 2.675 is 2.67499.. in binary; 15 digits say 2.675
      {-2.675, "0.00", "-2.68", "-2,68"},
      {-0.001, "0.00", "0.00", "0,00"},       // no "-" on a value that rounds to zero
      {9.9999, "0.000", "10.000", "10,000"},  // carry into a new digit
      {0.99999, "#.##", "1.", "1,"},
      {2.5, "0", "3", "3"},
      {-2.5, "00", "-03", "-03"},
      {7, "####00.0000", "07.0000", "07,0000"},
      {123.456, "######0000.00", "0123.46", "0123,46"},
      {0.0625, "##0.0000", "0.0625", "0,0625"},
      {3.1, "0.0#", "3.1", "3,1"},
      {3.14159, "0.0#", "3.14", "3,14"},
      {1e-20, "0.00", "0.00", "0,00"},
      {1.5e17, "0", "150000000000000000", "150000000000000000"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(maskForm(c.value, c.mask, '.'), c.point) << c.value << " " << c.mask;
    EXPECT_EQ(maskForm(c.value, c.mask, ','), c.comma) << c.value << " " << c.mask;
  }
}

// Non-finite values give fixed words in every form, and the mask is ignored for them.
TEST(NumberText, NonFiniteValuesGiveDefinedText) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  EXPECT_EQ(localeForm(nan), "NaN");
  EXPECT_EQ(pointForm(-inf), "-Infinity");
  EXPECT_EQ(maskForm(inf, "0.00"), "Infinity");
}

// Leading blanks and tabs are skipped, then sign, digits, one point and an exponent are read only
// while they form a number. "1e" and "1e+" give 1, and "1,5" gives 1 because ',' ends the number.
// Empty, "-" and ".", and exponents out of range either way, give 0.
TEST(LeadingNumber, TakesTheNumberAtTheStart) {
  const std::pair<std::string, double> cases[] = {
      {"12abc", 12},  {"abc", 0},     {"-.5", -0.5},  {"1e3", 1000}, {"  7.25", 7.25},
      {"+4", 4},      {"1.2.3", 1.2}, {"", 0},        {"-", 0},      {".", 0},
      {"1e", 1},      {"1e+", 1},     {"2E-2x", 0.02}, {"1,5", 1},   {"1e999", 0},
      {"1e-999", 0},  {"1950 ", 1950}, {"\t3", 3},
  };
  for (const auto& [text, expected] : cases) EXPECT_DOUBLE_EQ(leadingNumber(text), expected) << text;
}

// The whole text must be one number with only the given separator. Surrounding blanks are allowed,
// and a bare ",5" or "5," is accepted but a lone "," is not. An overflowing exponent gives no
// value.
TEST(StrictLocaleNumber, WholeTextInTheLocaleForm) {
  struct Case {
    std::string text;
    char separator;
    std::optional<double> expected;
  };
  const Case cases[] = {
      {"12,5", ',', 12.5},   {"12.5", ',', std::nullopt},  // a group separator: invalid
      {"12.5", '.', 12.5},   {"12,5", '.', std::nullopt},
      {" 3 ", ',', 3},       {"-0,25", ',', -0.25},        {"+2", '.', 2},
      {"1.234,5", ',', std::nullopt}, {"", ',', std::nullopt}, {"  ", '.', std::nullopt},
      {"abc", '.', std::nullopt}, {"12abc", '.', std::nullopt}, {",5", ',', 0.5},
      {"5,", ',', 5},        {",", ',', std::nullopt},     {"1E3", '.', 1000},
      {"1e999", '.', std::nullopt}, {"1 2", '.', std::nullopt},
  };
  for (const auto& c : cases) {
    const auto got = strictLocaleNumber(c.text, c.separator);
    EXPECT_EQ(got.has_value(), c.expected.has_value()) << "'" << c.text << "' " << c.separator;
    // The values are compared only when both are present, since a mismatch in presence is already
    // reported.
    if (got && c.expected) {
      EXPECT_DOUBLE_EQ(*got, *c.expected) << c.text;
    }
  }
}

// Number texts saved under either separator, read under the injected one.
TEST(LocaleNumberText, TheOtherSeparatorGivesTheLocaleForm) {
  struct Case {
    char separator;
    const char* text;
    const char* expected;
  };
  // A plain number under either separator is rewritten in the injected separator's form: "12.50"
  // becomes "12,5" and "-,5" becomes "-0.5", with blanks trimmed. Any other text is returned
  // unchanged, including exponents, two separators, grouping, trailing letters and out-of-range
  // values.
  const Case cases[] = {
      {',', "612.4", "612,4"},   {',', "612,4", "612,4"},     {'.', "612,4", "612.4"},
      {'.', "1950", "1950"},     {'.', "", ""},               {',', "abc", "abc"},
      {',', "12.50", "12,5"},    {'.', "-,5", "-0.5"},        {'.', " 7,25 ", "7.25"},
      {',', "1e3", "1e3"},       {'.', "12,5,3", "12,5,3"},   {',', "1.234,5", "1.234,5"},
      {'.', "1,234.5", "1,234.5"}, {'.', "12,5x", "12,5x"},   {',', "1e999", "1e999"},
  };
  for (const auto& c : cases) {
    ScopedDecimalSeparator separator(c.separator);
    EXPECT_EQ(localeNumberText(c.text), c.expected) << "'" << c.text << "' " << c.separator;
  }
  EXPECT_EQ(otherDecimalSeparator(','), '.');
  EXPECT_EQ(otherDecimalSeparator('.'), ',');
}

// Ties go to the even neighbour: 0.5 gives 0, 1.5 gives 2 and 2.5 gives 2. 32767.5 rounds to
// 32768, which is out of range, and -32768.6 rounds to -32769, also out.
TEST(WholeNumbers, HalfToEvenAndRangeReported) {
  const std::pair<double, std::optional<int16_t>> cases[] = {
      {0.5, 0},       {1.5, 2},         {2.5, 2},        {-0.5, 0},     {-1.5, -2},
      {2.4999, 2},    {2.5001, 3},      {1950, 1950},    {32767, 32767}, {32767.5, std::nullopt},
      {-32768, -32768}, {-32768.6, std::nullopt}, {40000, std::nullopt},
      {std::numeric_limits<double>::quiet_NaN(), std::nullopt},
      {std::numeric_limits<double>::infinity(), std::nullopt},
  };
  for (const auto& [value, expected] : cases) EXPECT_EQ(roundToInt16(value), expected) << value;
  // 40000.5 ties to the even 40000.
  EXPECT_EQ(roundToInt32(40000.5), 40000);
  EXPECT_EQ(roundToInt32(3e9), std::nullopt);
}

// A count held within its range whatever the value: no wrap, no overflow.
TEST(WholeNumbers, RoundedWithinARange) {
  // Results are clamped to the bounds: 601.6 would round to 602 and is held at 601, -5 is raised
  // to 0, and NaN and -inf both give the lower bound.
  const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
  const std::pair<double, int32_t> cases[] = {
      {2.5, 2},   {3.5, 4},  {-5, 0},   {601, 601}, {601.4, 601}, {601.6, 601}, {1e9, 601},
      {1e20, 601}, {12e9, 601}, {inf, 601}, {-inf, 0}, {nan, 0},   {0.4, 0},     {-0.4, 0},
  };
  for (const auto& [value, expected] : cases) EXPECT_EQ(roundWithin(value, 0, 601), expected) << value;
  // Values past the int32 range clamp to its ends without overflowing.
  EXPECT_EQ(roundWithin(-3e9, INT32_MIN, INT32_MAX), INT32_MIN);
  EXPECT_EQ(roundWithin(3e9, INT32_MIN, INT32_MAX), INT32_MAX);
}

// The whole numbers of project files, the same under either separator: a number written
// with either, else the leading number with a point; rounded, held.
TEST(WholeNumbers, FromAProjectText) {
  // A number written with either separator is read first, otherwise the leading number with a
  // point: "3,7" gives 3.7 and rounds to 4, "3,7x" gives 3, and "1,5e2" gives 150. "1e999" fails
  // the first reading, and the leading number gives 0.
  const std::pair<const char*, int32_t> cases[] = {
      {"1e9", 601}, {"2e8", 601}, {"-5", 0},    {"3.7", 4},   {"99999999999999999999", 601}, {"", 0},
      {"abc", 0},   {"600", 600}, {"601", 601}, {"602", 601}, {"3,7", 4}, {" 12abc", 12},  {"2.5", 2},
      {"2,5", 2},   {"3,7x", 3},  {"1,5e2", 150}, {" 7 ", 7},
      {"1e999", 0},  // no number in range: the leading-number reading gives 0
  };
  // The injected separator must not change any result.
  for (char separator : {',', '.'}) {
    ScopedDecimalSeparator locale(separator);
    for (const auto& [text, expected] : cases) EXPECT_EQ(projectWholeNumber(text, 0, 601), expected) << text;
  }
  EXPECT_EQ(eitherSeparatorNumber("3,7"), 3.7);
  EXPECT_EQ(eitherSeparatorNumber("-0.25"), -0.25);
  EXPECT_EQ(eitherSeparatorNumber("12abc"), std::nullopt);
  // Mixing both separators is no number under either one.
  EXPECT_EQ(eitherSeparatorNumber("1.234,5"), std::nullopt);
  EXPECT_EQ(eitherSeparatorNumber(""), std::nullopt);
  EXPECT_EQ(projectWholeNumber("1950"), 1950);
  // Without bounds the whole int32 range applies, so 1e12 clamps to INT32_MAX.
  EXPECT_EQ(projectWholeNumber("1e12"), INT32_MAX);
  EXPECT_EQ(projectWholeNumber("-1e12"), INT32_MIN);
}

}  // namespace
}  // namespace platform
