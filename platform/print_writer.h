#pragma once
// Print-style layout of the text files the program writes: items side by side, 14-column
// print zones, Tab(n) columns, CR LF line ends. The text is kept as the Windows-1252 bytes
// the file gets: each text is converted once as it comes in, numbers are written as bytes.
//
//   PrintWriter w;
//   w.tab(18).text("TITULO").tab(70).text("PAG.- ").number(1).endLine();

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "numtext.h"

namespace platform {

class PrintWriter {
 public:
  static constexpr int kZoneWidth = 14;

  explicit PrintWriter(char separator = decimalSeparator()) : separator_(separator) {}

  // Text as it stands; a "\r\n" or "\n" inside it ends the line. A character that
  // Windows-1252 lacks is noted (unwritable) and the writer's text is then never saved.
  PrintWriter& text(std::string_view utf8);
  // What another writer holds, as if written here.
  PrintWriter& text(const PrintWriter& other);
  // A number printed as a number: number form (" 1950 ", "-2,5 ").
  PrintWriter& number(double value);
  PrintWriter& numberSingle(float value);
  // A number in locale form ("1950", "-2,5"), after the blanks that bring it to `width`
  // columns (a longer one is written whole).
  PrintWriter& locale(double value, int width = 0);
  // A number under a mask of "0" and "#" places, with the writer's separator, after the
  // blanks that bring it to `width` columns (a longer one is written whole).
  PrintWriter& mask(double value, std::string_view mask, int width = 0);
  // A number in point form (" .5", "-12.25").
  PrintWriter& point(double value);
  // The move to the next 14-column print zone (the "," between items).
  PrintWriter& zone();
  // Column n (from 1): blanks up to it, or, when the line already reaches past it, a new
  // line and blanks up to it.
  PrintWriter& tab(int column);
  // n blanks.
  PrintWriter& spaces(int count);
  // CR LF.
  PrintWriter& endLine();
  // A form feed that starts a new page.
  PrintWriter& formFeed();

  // The column the next character goes to, from 1.
  int column() const { return column_; }
  char separator() const { return separator_; }
  // Everything so far: as text, and as the file's Windows-1252 bytes.
  std::string utf8() const;
  const std::string& bytes() const& { return bytes_; }
  std::string bytes() && { return std::move(bytes_); }

  // The first character given to the writer that Windows-1252 lacks; nullopt when none.
  std::optional<char32_t> unwritable() const { return unwritable_; }
  // True when a number given to the writer was no finite number (its text would read
  // "Infinity" or "NaN"): the writer's text is then never saved.
  bool nonFinite() const { return nonFinite_; }

  // Writes everything so far to `path` (created or replaced). False on failure, and when a
  // character is unwritable or a number not finite: nothing is then written.
  bool save(const std::string& path) const;
  // Appends everything so far to `path`; as save.
  bool append(const std::string& path) const;

 private:
  // Appends the form of `value`, written by `append` at the end of the bytes, and counts its
  // columns.
  template <typename Append>
  PrintWriter& form(double value, Append append);
  // Appends bytes of plain ASCII holding no line end.
  void plain(std::string_view ascii) {
    bytes_.append(ascii);
    column_ += static_cast<int>(ascii.size());
  }

  std::string bytes_;
  std::optional<char32_t> unwritable_;
  bool nonFinite_ = false;
  int column_ = 1;
  char separator_;
};

}  // namespace platform
