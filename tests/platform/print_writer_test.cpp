#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>

#include "platform/cp1252.h"
#include "platform/print_writer.h"
#include "platform/textfile.h"

namespace platform {
namespace {

TEST(PrintWriter, ItemsSideBySideWithNumberForm) {
  PrintWriter w('.');
  w.number(1950).number(12.5).number(-3).text("x").endLine();
  EXPECT_EQ(w.utf8(), " 1950  12.5 -3 x\r\n");
  PrintWriter c(',');
  c.number(0.5).endLine();
  EXPECT_EQ(c.utf8(), " 0,5 \r\n");
}

TEST(PrintWriter, PrintZonesOfFourteenColumns) {
  struct Case {
    std::string before;
    std::string expected;
  };
  const Case cases[] = {
      {"", "              X"},                                 // column 1 moves to 15
      {"abc", "abc           X"},
      {"1234567890123", "1234567890123 X"},                   // column 14 moves to 15
      {"12345678901234", "12345678901234              X"},    // at 15 moves to 29
      {"123456789012345", "123456789012345             X"},   // past 15 moves to 29
  };
  for (const auto& c : cases) {
    PrintWriter w;
    w.text(c.before).zone().text("X");
    EXPECT_EQ(w.utf8(), c.expected) << c.before;
  }
}

TEST(PrintWriter, TabColumns) {
  PrintWriter w;
  w.tab(5).text("a").tab(10).text("b").endLine();
  EXPECT_EQ(w.utf8(), "    a    b\r\n");

  PrintWriter same;
  same.text("abcd").tab(5).text("e");
  EXPECT_EQ(same.utf8(), "abcde");  // already at column 5: stays

  PrintWriter past;
  past.text("abcdef").tab(3).text("X");
  EXPECT_EQ(past.utf8(), "abcdef\r\n  X");  // past it: next line at column 3
}

TEST(PrintWriter, ColumnsCountCharactersAndLineBreaksInsideText) {
  PrintWriter w;
  w.text("año").tab(6).text("|");
  EXPECT_EQ(w.column(), 7);
  EXPECT_EQ(w.bytes(), "a\xF1o  |");

  PrintWriter nl;
  nl.text("uno\r\ndos").zone().text("tres\n").zone().text("x");
  EXPECT_EQ(nl.utf8(), "uno\r\ndos           tres\r\n              x");
}

// Numbers written straight into the bytes: each form as numtext writes it, blanks before the
// locale and mask forms up to a width, and the column after each.
TEST(PrintWriter, NumbersInTheirFormsAndWidths) {
  struct Case {
    std::function<void(PrintWriter&)> write;
    std::string expected;
  };
  const Case cases[] = {
      {[](PrintWriter& w) { w.locale(1234.5); }, "1234,5"},
      {[](PrintWriter& w) { w.locale(1234.5, 10); }, "    1234,5"},
      {[](PrintWriter& w) { w.locale(-0.25, 4); }, "-0,25"},  // longer than the width: whole
      {[](PrintWriter& w) { w.mask(45.678, "####.##"); }, "45,68"},
      {[](PrintWriter& w) { w.mask(45.678, "####.##", 8); }, "   45,68"},
      {[](PrintWriter& w) { w.mask(-0.004, "0.00", 6); }, "  0,00"},
      {[](PrintWriter& w) { w.mask(1e300, "0", 3); }, "1" + std::string(300, '0')},
      {[](PrintWriter& w) { w.mask(std::nan(""), "0.0", 5); }, "  NaN"},
      {[](PrintWriter& w) { w.point(0.5).point(-12.25); }, " .5-12.25"},
      {[](PrintWriter& w) { w.text("x").number(2).mask(3, "0.0", 40); }, "x 2 " + std::string(37, ' ') + "3,0"},
  };
  for (const auto& c : cases) {
    PrintWriter w(',');
    w.text(" ");
    c.write(w);
    EXPECT_EQ(w.bytes(), " " + c.expected);
    EXPECT_EQ(w.column(), static_cast<int>(c.expected.size()) + 2) << c.expected;
  }
}

TEST(PrintWriter, AnotherWritersTextGoesOnFromTheColumn) {
  PrintWriter bloque;
  bloque.text("Año").tab(6).text("x");
  PrintWriter w;
  w.text("ab").text(bloque);
  EXPECT_EQ(w.bytes(), "abA\xF1o  x");
  EXPECT_EQ(w.column(), 9);
  bloque.endLine().text("y");
  w.text(bloque);
  EXPECT_EQ(w.utf8(), "abAño  xAño  x\r\ny");
  EXPECT_EQ(w.column(), 2);
}

TEST(PrintWriter, FormFeedStartsAPage) {
  PrintWriter w;
  w.text("a").endLine().formFeed().text("b");
  EXPECT_EQ(w.utf8(), "a\r\n\f\r\nb");
}

TEST(PrintWriter, SavesWindows1252AndAppends) {
  const auto dir = std::filesystem::temp_directory_path() / ("pw_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const std::string path = (dir / "r.txt").string();
  PrintWriter w;
  w.text("Año ").number(1).endLine();
  ASSERT_TRUE(w.save(path));
  ASSERT_TRUE(w.append(path));
  EXPECT_EQ(*readFileBytes(path), "A\xF1o  1 \r\nA\xF1o  1 \r\n");
  EXPECT_FALSE(w.save((dir / "missing" / "r.txt").string()));
  EXPECT_FALSE(w.save(dir.string()));

  // A text holding a character that Windows-1252 lacks, given on its own or through another
  // writer, is never saved with a "?" in its place: nothing is written.
  for (const char* texto : {"ΔP", "CO₂", "Łódź", "Lluvia 🌧", "\xEF\xBB\xBF" "BOM"}) {
    SCOPED_TRACE(texto);
    PrintWriter informe, bloque;
    bloque.text("Estación: ").text(texto).endLine();
    informe.text("Título").endLine().text(bloque).text("Año ").number(2);
    ASSERT_TRUE(informe.unwritable().has_value());
    EXPECT_EQ(informe.unwritable(), firstCharOutsideCp1252(texto));
    EXPECT_FALSE(informe.save(path));
    EXPECT_FALSE(informe.append(path));
    EXPECT_EQ(*readFileBytes(path), "A\xF1o  1 \r\nA\xF1o  1 \r\n");
  }
  EXPECT_FALSE(w.unwritable().has_value());
  std::filesystem::remove_all(dir);
}

// The last guard behind the runs' own checks: a number that is no finite number, in any of
// the writer's number forms and given on its own or through another writer, is noted and
// the text is never saved, so no file ever reads "Infinity" or "NaN".
TEST(PrintWriter, ANumberThatIsNotFiniteIsNeverSaved) {
  const auto dir = std::filesystem::temp_directory_path() / ("pwf_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const std::string path = (dir / "r.txt").string();
  const std::function<void(PrintWriter&, double)> formas[] = {
      [](PrintWriter& w, double v) { w.number(v); },
      [](PrintWriter& w, double v) { w.numberSingle(static_cast<float>(v)); },
      [](PrintWriter& w, double v) { w.locale(v, 10); },
      [](PrintWriter& w, double v) { w.mask(v, "#####.##", 8); },
      [](PrintWriter& w, double v) { w.point(v); },
  };
  for (const double v : {INFINITY, -INFINITY, NAN}) {
    for (size_t f = 0; f < std::size(formas); ++f) {
      SCOPED_TRACE(std::to_string(v) + ", forma " + std::to_string(f));
      PrintWriter informe, bloque;
      formas[f](bloque, v);
      informe.text("Total ").text(bloque).endLine();
      EXPECT_TRUE(bloque.nonFinite());
      EXPECT_TRUE(informe.nonFinite());
      EXPECT_FALSE(informe.save(path));
      EXPECT_FALSE(informe.append(path));
      EXPECT_FALSE(std::filesystem::exists(path));
    }
  }
  PrintWriter finito;
  finito.number(1E+308).mask(-1.7976931348623157E+308, "0.00").point(5E-324).locale(0);
  EXPECT_FALSE(finito.nonFinite());
  EXPECT_TRUE(finito.save(path));
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace platform
