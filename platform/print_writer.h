#pragma once
// Print-style layout of the text files the program writes: items side by side, 14-column
// print zones, Tab(n) columns, CR LF line ends, saved in Windows-1252.
//
//   PrintWriter w;
//   w.tab(18).text("TITULO").tab(70).text("PAG.- ").number(1).endLine();

#include <string>
#include <string_view>

#include "numtext.h"

namespace platform {

class PrintWriter {
 public:
  static constexpr int kZoneWidth = 14;

  explicit PrintWriter(char separator = decimalSeparator()) : separator_(separator) {}

  // Text as it stands; a "\r\n" or "\n" inside it ends the line.
  PrintWriter& text(std::string_view utf8);
  // A number printed as a number: number form (" 1950 ", "-2,5 ").
  PrintWriter& number(double value);
  PrintWriter& numberSingle(float value);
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
  const std::string& utf8() const { return text_; }
  std::string bytes() const;  // Windows-1252

  // Writes everything so far to `path` (created or replaced). False on failure.
  bool save(const std::string& path) const;
  // Appends everything so far to `path`.
  bool append(const std::string& path) const;

 private:
  std::string text_;
  int column_ = 1;
  char separator_;
};

}  // namespace platform
