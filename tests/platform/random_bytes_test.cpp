/*
 * Feeds random byte strings to the item readers, the number parsers, the cp1252 conversion and the
 * profile file access, checking that each one ends or gives a finite value. It also formats random
 * finite doubles in point, locale and mask forms and checks that the forms agree.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>

#include "platform/cp1252.h"
#include "platform/item_reader.h"
#include "platform/numtext.h"
#include "platform/profile.h"
#include "platform/textfile.h"
#include "platform/testing/temp_dir.h"

namespace platform {
namespace {

// Random bytes, biased toward the characters the readers treat specially.
std::string randomBytes(std::mt19937& rng) {
  static const std::string special = "0123456789.,-+eE\" \t\r\n\x1A[]=;";
  std::uniform_int_distribution<int> len(0, 40), pick(0, 3), byte(0, 255);
  std::uniform_int_distribution<size_t> sp(0, special.size() - 1);
  std::string s;
  // Pick is 0 one time in four, giving any byte; otherwise the character comes from the special
  // set.
  for (int n = len(rng); n > 0; --n)
    s += pick(rng) == 0 ? static_cast<char>(byte(rng)) : special[sp(rng)];
  return s;
}

TEST(RandomBytes, EveryReaderAndNumberFunctionGivesADefinedResult) {
  // A fixed seed makes every failing input repeat from run to run.
  std::mt19937 rng(20261212);
  TempDir dir;
  const std::string ini = dir.file("r.in");
  for (int i = 0; i < 3000; ++i) {
    const std::string bytes = randomBytes(rng);
    ItemReader numbers(bytes), texts(bytes), lines(bytes);
    // Each reader is read at most 200 times, so a reader that never reaches its end cannot hang
    // the test.
    for (int k = 0; k < 200 && numbers.number(); ++k) {}
    for (int k = 0; k < 200 && texts.text(); ++k) {}
    for (int k = 0; k < 200 && lines.line(); ++k) {}
    EXPECT_TRUE(numbers.atEnd() && texts.atEnd());

    const double v = leadingNumber(bytes);
    EXPECT_TRUE(std::isfinite(v)) << bytes;
    if (const auto s = strictLocaleNumber(bytes, i % 2 ? ',' : '.')) {
      EXPECT_TRUE(std::isfinite(*s));
    }
    // A cp1252 round trip of text already converted must not change it.
    EXPECT_EQ(cp1252ToUtf8(utf8ToCp1252(cp1252ToUtf8(bytes))), cp1252ToUtf8(bytes));

    if (i % 10 != 0) continue;  // the file round trip is slower; a sample is enough
    ASSERT_TRUE(writeFileBytes(ini, bytes));
    (void)getProfileString("S", "K", "d", ini, 1 + i % 50);
    // Whatever bytes the file held before, a key written must then read back.
    ASSERT_TRUE(writeProfileString("S", "K", "v", ini));
    EXPECT_EQ(getProfileString("S", "K", "d", ini), "v") << bytes;
  }
}

TEST(RandomBytes, EveryValueFormatsWithoutSurprises) {
  std::mt19937_64 rng(42);
  const char* masks[] = {"###000.000", "#.##", "0", "######0000.00", "0.0000", "##0.0000"};
  for (int i = 0; i < 20000; ++i) {
    double v;
    const uint64_t bits = rng();
    // Raw bit patterns reach subnormals, huge exponents and negative zero.
    std::memcpy(&v, &bits, sizeof v);
    if (!std::isfinite(v)) continue;
    // The point form and the locale form read back as the same 15-digit value.
    const auto back = strictLocaleNumber(localeForm(v, ','), ',');
    ASSERT_TRUE(back.has_value()) << localeForm(v, ',');
    EXPECT_EQ(leadingNumber(pointForm(v)), *back) << pointForm(v);
    // Below 1e18, each mask's output has a comma only when the mask has a point.
    if (std::fabs(v) < 1e18) {
      for (const char* m : masks) {
        const std::string t = maskForm(v, m, ',');
        EXPECT_EQ(t.find(',') != std::string::npos, std::strchr(m, '.') != nullptr) << t;
        EXPECT_EQ(t.find_first_not_of("-0123456789,"), std::string::npos) << t;
      }
    }
  }
}

}  // namespace
}  // namespace platform
