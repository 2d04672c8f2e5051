#include <gtest/gtest.h>

#include <random>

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

// Both directions copy runs of ASCII eight bytes at a time: texts with runs of every length
// between the other characters, at every offset, must still convert character by character.
TEST(Cp1252, LongAsciiRunsBetweenOtherCharacters) {
  std::mt19937 rng(1252);
  std::uniform_int_distribution<int> run(0, 20), byte(0x80, 0xFF), ascii(0x20, 0x7E);
  for (int i = 0; i < 2000; ++i) {
    std::string bytes;
    for (int piece = 0; piece < 6; ++piece) {
      for (int n = run(rng); n > 0; --n) bytes += static_cast<char>(ascii(rng));
      bytes += static_cast<char>(byte(rng));
    }
    const std::string utf8 = cp1252ToUtf8(bytes);
    EXPECT_EQ(utf8ToCp1252(utf8), bytes);
    EXPECT_EQ(utf8Length(utf8), static_cast<int>(bytes.size()));
    std::string appended = "x";
    EXPECT_EQ(appendCp1252(appended, utf8), bytes.size());
    EXPECT_EQ(appended, "x" + bytes);
  }
}

}  // namespace
}  // namespace platform
