#include <gtest/gtest.h>

#include "platform/cp1252.h"

namespace platform {
namespace {

TEST(Cp1252, EveryByteSurvivesARoundTrip) {
  std::string all;
  for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
  EXPECT_EQ(utf8ToCp1252(cp1252ToUtf8(all)), all);
}

TEST(Cp1252, MapsTheCharactersOfSpanishTexts) {
  struct Case {
    std::string utf8;
    std::string bytes;
  };
  const Case cases[] = {
      {"año", "a\xF1o"},
      {"Gráfica", "Gr\xE1" "fica"},
      {"¿Desea continua?", "\xBF" "Desea continua?"},
      {"€ – “x”", "\x80 \x96 \x93x\x94"},
      {"", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(utf8ToCp1252(c.utf8), c.bytes) << c.utf8;
    EXPECT_EQ(cp1252ToUtf8(c.bytes), c.utf8) << c.utf8;
  }
}

TEST(Cp1252, UnmappableAndMalformedInputBecomesQuestionMarks) {
  EXPECT_EQ(utf8ToCp1252("→"), "?");
  EXPECT_EQ(utf8ToCp1252("😀x"), "?x");
  EXPECT_EQ(utf8ToCp1252("a\xC3"), "a?");        // cut sequence at the end
  EXPECT_EQ(utf8ToCp1252("\xE2\x82"), "??");     // cut three-byte sequence
  EXPECT_EQ(utf8ToCp1252("\xFF\x80z"), "??z");   // stray bytes
}

TEST(Cp1252, CountsCharactersNotBytes) {
  EXPECT_EQ(utf8Length("año"), 3);
  EXPECT_EQ(utf8Length(""), 0);
  EXPECT_EQ(utf8Length("\xC3"), 1);
}

}  // namespace
}  // namespace platform
