#include "print_writer.h"

#include "cp1252.h"
#include "textfile.h"

namespace platform {

PrintWriter& PrintWriter::text(std::string_view utf8) {
  size_t start = 0;
  while (start <= utf8.size()) {
    const size_t nl = utf8.find('\n', start);
    std::string_view piece = utf8.substr(start, nl == std::string_view::npos ? std::string_view::npos : nl - start);
    const bool hadCr = !piece.empty() && piece.back() == '\r' && nl != std::string_view::npos;
    if (hadCr) piece.remove_suffix(1);
    text_ += piece;
    column_ += utf8Length(piece);
    if (nl == std::string_view::npos) break;
    endLine();
    start = nl + 1;
  }
  return *this;
}

PrintWriter& PrintWriter::number(double value) { return text(numberForm(value, separator_)); }

PrintWriter& PrintWriter::numberSingle(float value) {
  return text(numberFormSingle(value, separator_));
}

PrintWriter& PrintWriter::zone() {
  const int next = ((column_ - 1) / kZoneWidth + 1) * kZoneWidth + 1;
  return spaces(next - column_);
}

PrintWriter& PrintWriter::tab(int column) {
  if (column < 1) column = 1;
  if (column_ > column) endLine();
  return spaces(column - column_);
}

PrintWriter& PrintWriter::spaces(int count) {
  if (count > 0) {
    text_.append(static_cast<size_t>(count), ' ');
    column_ += count;
  }
  return *this;
}

PrintWriter& PrintWriter::endLine() {
  text_ += "\r\n";
  column_ = 1;
  return *this;
}

PrintWriter& PrintWriter::formFeed() {
  text_ += '\f';
  return endLine();
}

std::string PrintWriter::bytes() const { return utf8ToCp1252(text_); }

bool PrintWriter::save(const std::string& path) const { return writeFileBytes(path, bytes()); }

bool PrintWriter::append(const std::string& path) const { return appendFileBytes(path, bytes()); }

}  // namespace platform
