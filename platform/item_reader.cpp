/*
 * Decodes the whole file once into UTF-8 and walks it with one position. number, text and line
 * each move that position past what they read, while atEnd and atLineEnd only look. After an item,
 * finishItem consumes one comma or one line end, never both.
 */
#include "item_reader.h"

#include "cp1252.h"
#include "numtext.h"
#include "textfile.h"

namespace platform {
namespace {
// atEnd counts this mark as filler, and line() drops it when it alone forms the last line.
constexpr char kEofMark = 26;
bool isLineEnd(char c) { return c == '\r' || c == '\n'; }
bool isBlank(char c) { return c == ' ' || c == '\t'; }
}  // namespace

// A byte-order mark at the start is no item: the file reads as it would without it.
ItemReader::ItemReader(std::string_view bytes) : data_(cp1252ToUtf8(withoutByteOrderMark(bytes))) {}

std::optional<ItemReader> ItemReader::fromFile(const std::string& path) {
  const auto bytes = readFileBytes(path);
  if (!bytes) return std::nullopt;
  return ItemReader(*bytes);
}

bool ItemReader::atEnd() const {
  for (size_t i = pos_; i < data_.size(); ++i) {
    const char c = data_[i];
    if (!isBlank(c) && !isLineEnd(c) && c != kEofMark) return false;
  }
  return true;
}

bool ItemReader::atLineEnd() const { return pos_ >= data_.size() || isLineEnd(data_[pos_]); }

// CR LF, a lone CR and a lone LF each count as one line end; "\n\r" is two.
void ItemReader::skipLineEnd() {
  if (pos_ < data_.size() && data_[pos_] == '\r') {
    ++pos_;
    if (pos_ < data_.size() && data_[pos_] == '\n') ++pos_;
  } else if (pos_ < data_.size() && data_[pos_] == '\n') {
    ++pos_;
  }
}

void ItemReader::skipBlanks() {
  while (pos_ < data_.size() && isBlank(data_[pos_])) ++pos_;
}

std::string ItemReader::quotedItem() {
  // The first quote after the opening one closes the item, with no escape; without one the item
  // runs to the end of the data. E.g. "\"a,b\" x,5" gives a,b, then " x" is skipped up to the
  // comma.
  const size_t close = data_.find('"', pos_ + 1);
  const size_t end = close == std::string::npos ? data_.size() : close;
  std::string item = data_.substr(pos_ + 1, end - pos_ - 1);
  pos_ = close == std::string::npos ? data_.size() : close + 1;
  // Anything between the closing quote and the separator is not part of the item.
  while (pos_ < data_.size() && data_[pos_] != ',' && !isLineEnd(data_[pos_])) ++pos_;
  return item;
}

void ItemReader::finishItem() {
  skipBlanks();
  if (pos_ < data_.size() && data_[pos_] == ',')
    ++pos_;
  else
    skipLineEnd();
}

std::optional<double> ItemReader::number() {
  if (atEnd()) return std::nullopt;
  for (;;) {
    skipBlanks();
    if (pos_ < data_.size() && isLineEnd(data_[pos_]))
      skipLineEnd();
    else
      break;
  }
  std::string item;
  if (pos_ < data_.size() && data_[pos_] == '"') {
    item = quotedItem();
  } else {
    const size_t start = pos_;
    // A blank ends an unquoted number, so "1 2" gives 1 and then 2.
    while (pos_ < data_.size() && data_[pos_] != ',' && !isBlank(data_[pos_]) &&
           !isLineEnd(data_[pos_]))
      ++pos_;
    item = data_.substr(start, pos_ - start);
  }
  finishItem();
  return leadingNumber(item);
}

std::optional<std::string> ItemReader::text() {
  if (atEnd()) return std::nullopt;
  skipBlanks();
  // After "a," at a line end, this gives an empty text for the missing item and moves to the next
  // line.
  if (atLineEnd()) {
    skipLineEnd();
    return std::string();
  }
  std::string item;
  if (data_[pos_] == '"') {
    item = quotedItem();
  } else {
    const size_t start = pos_;
    while (pos_ < data_.size() && data_[pos_] != ',' && !isLineEnd(data_[pos_])) ++pos_;
    item = data_.substr(start, pos_ - start);
  }
  finishItem();
  return item;
}

std::optional<std::string> ItemReader::line() {
  if (pos_ >= data_.size()) return std::nullopt;
  const size_t start = pos_;
  while (pos_ < data_.size() && !isLineEnd(data_[pos_])) ++pos_;
  std::string result = data_.substr(start, pos_ - start);
  skipLineEnd();
  if (result.size() == 1 && result[0] == kEofMark && pos_ >= data_.size()) return std::nullopt;
  return result;
}

}  // namespace platform
