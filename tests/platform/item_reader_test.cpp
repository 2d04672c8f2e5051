/*
 * Table-driven tests for ItemReader. Each Case gives input bytes and a list of reads run in order
 * on one reader, each expecting a number, a text, or the end, which shows as an empty optional.
 * The tables pin down separators, line ends, quoting and text decoding. A further test reads every
 * prefix of an awkward byte string in each of the three ways to show that reading stops, and the
 * last checks that fromFile reports failure for a missing path, a folder and a device.
 */
#include <gtest/gtest.h>

#include <variant>
#include <vector>

#include "platform/item_reader.h"

namespace platform {
namespace {

// A read: 'n' number, 't' text, 'l' line. The expected result is a number, a text or
// the end of the data.
struct Read {
  // 'n' calls number(); 't' calls text(); any other letter calls line().
  char kind;
  // monostate means the read must return no value, that is, the reader reports the end.
  std::variant<double, std::string, std::monostate> expected;
};
constexpr std::monostate kEnd{};

struct Case {
  const char* name;
  std::string data;
  std::vector<Read> reads;
};

void runCase(const Case& c) {
  // One reader serves the whole case, so every read continues from where the previous one stopped.
  ItemReader r(c.data);
  for (size_t i = 0; i < c.reads.size(); ++i) {
    const Read& read = c.reads[i];
    // Failures are labelled with the case name and the 1-based index of the read.
    SCOPED_TRACE(std::string(c.name) + ", read " + std::to_string(i + 1));
    if (read.kind == 'n') {
      const auto got = r.number();
      if (std::holds_alternative<std::monostate>(read.expected)) {
        EXPECT_FALSE(got.has_value());
      } else {
        // An ASSERT failure returns from runCase, so the rest of this case's reads are skipped.
        ASSERT_TRUE(got.has_value());
        EXPECT_DOUBLE_EQ(*got, std::get<double>(read.expected));
      }
    } else {
      const auto got = read.kind == 't' ? r.text() : r.line();
      if (std::holds_alternative<std::monostate>(read.expected)) {
        // gtest streams the message only when the expectation fails, that is, when got holds a
        // value, so the dereference then is valid.
        EXPECT_FALSE(got.has_value()) << *got;
      } else {
        ASSERT_TRUE(got.has_value());
        EXPECT_EQ(*got, std::get<std::string>(read.expected));
      }
    }
  }
}

TEST(ItemReader, Numbers) {
  // Several rows fix edge cases: an empty item between commas reads as 0, a comma splits "1,5"
  // into two numbers, and the mark after the first item counts as a non-numeric item worth 0.
  const Case cases[] = {
      {"year and values on a line", "1950 12.5 0.3\r\n1951 7 8\r\n",
       {{'n', 1950.0}, {'n', 12.5}, {'n', 0.3}, {'n', 1951.0}, {'n', 7.0}, {'n', 8.0}, {'n', kEnd}}},
      {"commas and blanks", "1, 2 ,3,  4\r\n", {{'n', 1.0}, {'n', 2.0}, {'n', 3.0}, {'n', 4.0}, {'n', kEnd}}},
      {"LF line ends", "1\n2\n", {{'n', 1.0}, {'n', 2.0}, {'n', kEnd}}},
      {"CR line ends", "1\r2\r", {{'n', 1.0}, {'n', 2.0}, {'n', kEnd}}},
      {"blank lines skipped", "\r\n\r\n  \r\n5\r\n\r\n", {{'n', 5.0}, {'n', kEnd}}},
      {"no final line end", "3.5", {{'n', 3.5}, {'n', kEnd}}},
      {"empty item between commas", "1,,3", {{'n', 1.0}, {'n', 0.0}, {'n', 3.0}}},
      {"non-numeric gives 0", "abc 12abc -.5", {{'n', 0.0}, {'n', 12.0}, {'n', -0.5}}},
      {"a UTF-8 byte-order mark is no item", "\xEF\xBB\xBF" "1990 5\r\n", {{'n', 1990.0}, {'n', 5.0}, {'n', kEnd}}},
      {"only at the start", "1 \xEF\xBB\xBF" "2", {{'n', 1.0}, {'n', 0.0}, {'n', kEnd}}},
      {"decimal comma ends the number", "1,5", {{'n', 1.0}, {'n', 5.0}, {'n', kEnd}}},
      {"quoted number", "\"12\",3", {{'n', 12.0}, {'n', 3.0}}},
      {"end-of-file mark", "7\r\n\x1A", {{'n', 7.0}, {'n', kEnd}}},
      {"tabs are blanks", "1\t2", {{'n', 1.0}, {'n', 2.0}}},
      {"empty data", "", {{'n', kEnd}, {'t', kEnd}, {'l', kEnd}}},
      {"only blanks", "  \r\n \t ", {{'n', kEnd}, {'t', kEnd}}},
      {"exponent", "1e3 2E-1", {{'n', 1000.0}, {'n', 0.2}}},
  };
  for (const auto& c : cases) runCase(c);
}

TEST(ItemReader, Texts) {
  const Case cases[] = {
      {"unquoted to comma or line end", "  Estacion Norte, 2\r\nuno dos\r\n",
       {{'t', std::string("Estacion Norte")}, {'n', 2.0}, {'t', std::string("uno dos")}, {'t', kEnd}}},
      {"quoted holds commas", "\"a, b\",\"c\"\r\n", {{'t', std::string("a, b")}, {'t', std::string("c")}}},
      {"empty line is an empty text", "a\r\n\r\nb\r\n",
       {{'t', std::string("a")}, {'t', std::string("")}, {'t', std::string("b")}}},
      {"trailing blanks kept", "abc  \r\n", {{'t', std::string("abc  ")}}},
      {"unclosed quote runs to the end", "\"abc", {{'t', std::string("abc")}, {'t', kEnd}}},
      {"text after the closing quote dropped", "\"ab\"cd,e", {{'t', std::string("ab")}, {'t', std::string("e")}}},
      {"decoded from Windows-1252", "A\xF1o\r\n", {{'t', std::string("Año")}}},
      {"number then text on one line", "12 Sur\r\n", {{'n', 12.0}, {'t', std::string("Sur")}}},
  };
  for (const auto& c : cases) runCase(c);
}

TEST(ItemReader, Lines) {
  const Case cases[] = {
      {"whole lines with commas and quotes", "a, \"b\"\r\n\r\nc",
       {{'l', std::string("a, \"b\"")}, {'l', std::string("")}, {'l', std::string("c")}, {'l', kEnd}}},
      {"mixed line ends", "a\rb\nc\r\n", {{'l', std::string("a")}, {'l', std::string("b")}, {'l', std::string("c")}, {'l', kEnd}}},
      {"end-of-file mark alone", "a\r\n\x1A", {{'l', std::string("a")}, {'l', kEnd}}},
  };
  for (const auto& c : cases) runCase(c);
}

TEST(ItemReader, NeverReadsPastTheEndOfAnyByteSequence) {
  // Every prefix of an awkward file, read every way, ends in a reported end.
  const std::string data = "\"a,\x01\xFF\r\n1e\"\r\r\n,,\x1A-.,\"";
  // n runs through data.size() inclusive, so both the empty prefix and the whole string are read,
  // each with a fresh reader per kind.
  for (size_t n = 0; n <= data.size(); ++n) {
    for (char kind : {'n', 't', 'l'}) {
      ItemReader r(data.substr(0, n));
      int reads = 0;
      for (;;) {
        const bool more = kind == 'n' ? r.number().has_value()
                          : kind == 't' ? r.text().has_value()
                                        : r.line().has_value();
        if (!more) break;
        // Capping successful reads at 100 turns a reader that stops advancing into a failure
        // instead of an endless loop.
        ASSERT_LT(++reads, 100) << "no progress at prefix " << n;
      }
    }
  }
}

TEST(ItemReader, MissingFileOrFolderIsReported) {
  // Each path must fail: one that does not exist, a folder, and a device that never ends.
  EXPECT_FALSE(ItemReader::fromFile("/nonexistent/x.txt").has_value());
  EXPECT_FALSE(ItemReader::fromFile("/tmp").has_value());
  EXPECT_FALSE(ItemReader::fromFile("/dev/zero").has_value());
}

}  // namespace
}  // namespace platform
