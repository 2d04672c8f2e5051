/*
 * Builds printable text as CP1252 bytes with CRLF line ends, tracking column_, the 1-based column
 * of the next character, so that zone and tab can pad with blanks. Text, numbers and whole other
 * writers all append to bytes_. Each also records a character that CP1252 cannot hold, or a value
 * that is not finite. save and append write nothing and return false when either was seen.
 */
#include "print_writer.h"

#include <cmath>

#include "cp1252.h"
#include "textfile.h"

namespace platform {
namespace {

// True when the text is ASCII without a line end: its bytes go in as they are.
bool isPlain(std::string_view text) {
  for (const char c : text)
    if (c == '\n' || static_cast<unsigned char>(c) >= 0x80) return false;
  return true;
}

}  // namespace

PrintWriter& PrintWriter::text(std::string_view utf8) {
  if (isPlain(utf8)) {
    plain(utf8);
    return *this;
  }
  // Only the first unwritable character ever found is kept; later texts do not replace it.
  if (!unwritable_) unwritable_ = firstCharOutsideCp1252(utf8);
  size_t start = 0;
  while (start <= utf8.size()) {
    const size_t nl = utf8.find('\n', start);
    std::string_view piece = utf8.substr(start, nl == std::string_view::npos ? std::string_view::npos : nl - start);
    // A "\r\n" in the text becomes one line end; a '\r' with no '\n' after it is kept as a
    // character.
    const bool hadCr = !piece.empty() && piece.back() == '\r' && nl != std::string_view::npos;
    if (hadCr) piece.remove_suffix(1);
    // The column advances by the count appendCp1252 returns rather than by the UTF-8 byte length.
    column_ += static_cast<int>(appendCp1252(bytes_, piece));
    if (nl == std::string_view::npos) break;
    endLine();
    start = nl + 1;
  }
  return *this;
}

PrintWriter& PrintWriter::text(const PrintWriter& other) {
  bytes_ += other.bytes_;
  if (!unwritable_) unwritable_ = other.unwritable_;
  nonFinite_ = nonFinite_ || other.nonFinite_;
  // The other's column counts from its last line end; without one, from here.
  const bool newLine = other.bytes_.rfind('\n') != std::string::npos;
  // Both columns are 1-based, so one is taken off: text ending at column 4 (three characters)
  // appended at column 10 leaves column 13.
  column_ = newLine ? other.column_ : column_ + other.column_ - 1;
  return *this;
}

template <typename Append>
PrintWriter& PrintWriter::form(double value, Append append) {
  nonFinite_ = nonFinite_ || !std::isfinite(value);
  const size_t before = bytes_.size();
  append(bytes_);
  column_ += static_cast<int>(bytes_.size() - before);
  return *this;
}

PrintWriter& PrintWriter::number(double value) {
  return form(value, [&](std::string& out) { appendNumberForm(out, value, separator_); });
}

PrintWriter& PrintWriter::numberSingle(float value) {
  return form(value, [&](std::string& out) { appendNumberFormSingle(out, value, separator_); });
}

PrintWriter& PrintWriter::locale(double value, int width) {
  return form(value, [&](std::string& out) { appendLocaleForm(out, value, separator_, width); });
}

PrintWriter& PrintWriter::mask(double value, std::string_view mask, int width) {
  return form(value, [&](std::string& out) { appendMaskForm(out, value, mask, separator_, width); });
}

PrintWriter& PrintWriter::point(double value) {
  return form(value, [&](std::string& out) { appendPointForm(out, value); });
}

PrintWriter& PrintWriter::zone() {
  // Moves to the next column of the form 1 plus a multiple of kZoneWidth, always at least one
  // column on: from column 1 it goes to kZoneWidth + 1, never staying put.
  const int next = ((column_ - 1) / kZoneWidth + 1) * kZoneWidth + 1;
  return spaces(next - column_);
}

PrintWriter& PrintWriter::tab(int column) {
  if (column < 1) column = 1;
  // A target column already passed starts a new line first, after which column - 1 blanks reach
  // it.
  if (column_ > column) endLine();
  return spaces(column - column_);
}

PrintWriter& PrintWriter::spaces(int count) {
  if (count > 0) {
    bytes_.append(static_cast<size_t>(count), ' ');
    column_ += count;
  }
  return *this;
}

PrintWriter& PrintWriter::endLine() {
  bytes_ += "\r\n";
  column_ = 1;
  return *this;
}

PrintWriter& PrintWriter::formFeed() {
  bytes_ += '\f';
  return endLine();
}

std::string PrintWriter::utf8() const { return cp1252ToUtf8(bytes_); }

// A non-finite number also blocks the write, so a file never holds the NaN or Infinity text.
bool PrintWriter::save(const std::string& path) const { return !unwritable_ && !nonFinite_ && writeFileBytes(path, bytes()); }

bool PrintWriter::append(const std::string& path) const {
  return !unwritable_ && !nonFinite_ && appendFileBytes(path, bytes());
}

}  // namespace platform
