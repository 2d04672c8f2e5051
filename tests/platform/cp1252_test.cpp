#include <gtest/gtest.h>

#include <random>
#include <set>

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

// The refused character as a number, -1 for none (char32_t does not print).
long refusedCode(std::string_view text) {
  const auto c = firstCharOutsideCp1252(text);
  return c ? static_cast<long>(*c) : -1;
}

// Every code point is tried: it is refused exactly when the code page has no byte for it, so
// nothing is ever written as '?' in its place; the 256 decoded bytes all pass.
TEST(Cp1252, EveryCodePointOutsideThePageIsRefused) {
  std::set<char32_t> page;
  for (int b = 0; b < 256; ++b) {
    const std::string utf8 = cp1252ToUtf8(std::string(1, static_cast<char>(b)));
    EXPECT_EQ(refusedCode(utf8), -1) << b;
    size_t i = 0;
    char32_t cp = static_cast<unsigned char>(utf8[i]);
    if (utf8.size() == 2) cp = ((cp & 0x1F) << 6) | (utf8[1] & 0x3F);
    if (utf8.size() == 3) cp = ((cp & 0x0F) << 12) | ((utf8[1] & 0x3F) << 6) | (utf8[2] & 0x3F);
    page.insert(cp);
  }
  int refused = 0;
  for (char32_t cp = 0x80; cp <= 0x10FFFF; ++cp) {
    if (cp >= 0xD800 && cp <= 0xDFFF) continue;
    std::string utf8;
    if (cp < 0x800) {
      utf8 = {static_cast<char>(0xC0 | (cp >> 6)), static_cast<char>(0x80 | (cp & 0x3F))};
    } else if (cp < 0x10000) {
      utf8 = {static_cast<char>(0xE0 | (cp >> 12)), static_cast<char>(0x80 | ((cp >> 6) & 0x3F)),
              static_cast<char>(0x80 | (cp & 0x3F))};
    } else {
      utf8 = {static_cast<char>(0xF0 | (cp >> 18)), static_cast<char>(0x80 | ((cp >> 12) & 0x3F)),
              static_cast<char>(0x80 | ((cp >> 6) & 0x3F)), static_cast<char>(0x80 | (cp & 0x3F))};
    }
    const long found = refusedCode("abc " + utf8 + " z");
    if (page.count(cp)) {
      ASSERT_EQ(found, -1) << std::hex << static_cast<long>(cp);
    } else {
      ASSERT_EQ(found, static_cast<long>(cp)) << std::hex << static_cast<long>(cp);
      ++refused;
    }
  }
  EXPECT_EQ(refused, 0x10FFFF - 0x7F - 0x800 - 128);
}

TEST(Cp1252, TheRefusalNamesTheCharacterAndItsCode) {
  const struct {
    char32_t c;
    const char* message;
  } cases[] = {
      {U'\u0394', "El carácter \"Δ\" (U+0394) no existe en Windows-1252 y no se puede escribir"},
      {U'\u2082', "El carácter \"₂\" (U+2082) no existe en Windows-1252 y no se puede escribir"},
      {U'\uFEFF', "El carácter \"\xEF\xBB\xBF\" (U+FEFF) no existe en Windows-1252 y no se puede escribir"},
      {U'\U0001F600', "El carácter \"😀\" (U+1F600) no existe en Windows-1252 y no se puede escribir"},
  };
  for (const auto& c : cases) EXPECT_EQ(outsideCp1252Message(c.c), c.message);
  EXPECT_EQ(refusedCode("año Ł ₂"), 0x141);
  EXPECT_EQ(refusedCode("€ ‰ Œ \xC2\x81"), -1);
  EXPECT_EQ(refusedCode("a\xC3"), 0xFFFD);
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

// Two characters of the page are one letter in two cases exactly for these pairs of bytes:
// A to Z, 0xC0 to 0xDE with 0x20 more (0xD7 and 0xF7, × and ÷, are no letters), and Š š,
// Œ œ, Ž ž, Ÿ ÿ. ß (0xDF) and µ (0xB5) have no capital in the page.
TEST(Cp1252, NamesMatchWithoutLetterCaseForEveryLetterOfThePage) {
  auto oneLetter = [](int x, int y) {
    if (x > y) std::swap(x, y);
    if ((x >= 'A' && x <= 'Z') || (x >= 0xC0 && x <= 0xDE && x != 0xD7)) return y == x + 0x20;
    return (x == 0x8A && y == 0x9A) || (x == 0x8C && y == 0x9C) || (x == 0x8E && y == 0x9E) ||
           (x == 0x9F && y == 0xFF);
  };
  for (int x = 0; x < 256; ++x) {
    const std::string a = "n" + cp1252ToUtf8(std::string(1, static_cast<char>(x))) + "z";
    for (int y = 0; y < 256; ++y) {
      const std::string b = "N" + cp1252ToUtf8(std::string(1, static_cast<char>(y))) + "Z";
      const bool same = x == y || oneLetter(x, y);
      ASSERT_EQ(sameNameCp1252(a, b), same) << std::hex << x << " " << y;
      ASSERT_EQ(compareNamesCp1252(a, b) == 0, same) << std::hex << x << " " << y;
      ASSERT_EQ(compareNamesCp1252(a, b), -compareNamesCp1252(b, a)) << std::hex << x << " " << y;
    }
  }
}

TEST(Cp1252, TheOrderAndLowerCaseFormOfNames) {
  struct Case {
    const char* a;
    const char* b;
    int order;  // the sign of compareNamesCp1252(a, b)
  };
  const Case cases[] = {
      {"Música", "MÚSICA", 0},
      {"CONFIGURACIÓN\\AÑO", "configuración\\año", 0},
      {"ŒUVRE ŠŽŸ ÐÞ", "œuvre šžÿ ðþ", 0},
      {"STRASSE", "straße", -1},   // ß is no SS
      {"\u039C", "\u00B5", 1},     // nor is µ the Greek capital
      {"\xC9", "\xE9", -1},        // bytes that are no UTF-8 compare as they are
      {"Zeta", "ábaco", -1},
      {"ábaco", "Árbol", -1},
      {"Árbol", "ñandú", -1},
      {"Ñandú", "ñu", -1},
      {"_x", "Ax", -1},            // A to Z sort as small letters
      {"Ab", "abc", -1},
  };
  for (const Case& c : cases) {
    const int got = compareNamesCp1252(c.a, c.b);
    EXPECT_EQ((got > 0) - (got < 0), c.order) << c.a << " | " << c.b;
  }
  EXPECT_EQ(lowerCp1252Letters("MÚSICA Ÿ ß µ × Ω \xC9"), "música ÿ ß µ × Ω \xC9");
}

}  // namespace
}  // namespace platform
