#pragma once
// Reads the text files the program reads: a stream of items separated by commas, blanks
// (after numbers) and line ends. Lines may end in CR LF, LF or CR. Text comes back as UTF-8.

#include <optional>
#include <string>
#include <string_view>

namespace platform {

class ItemReader {
 public:
  // `bytes` are the file's Windows-1252 bytes; a UTF-8 byte-order mark at their start is
  // skipped (withoutByteOrderMark).
  explicit ItemReader(std::string_view bytes);

  // Opens a file; nullopt when it cannot be read (missing, a folder, a device, a pipe).
  static std::optional<ItemReader> fromFile(const std::string& path);

  // The next item read as a number. A number ends at a comma, a blank or a line end; a
  // non-numeric item gives 0 and "12abc" gives 12. Blank lines before it are skipped.
  // nullopt when the data has ended: only blanks, line ends and an end-of-file mark remain.
  std::optional<double> number();

  // The next item read as text: a quoted item to its closing quote (it may hold commas),
  // any other to the next comma or line end, without its leading blanks. At an empty line,
  // an empty text. nullopt when the data has ended.
  std::optional<std::string> text();

  // The rest of the current line, whole, and the move to the next. nullopt at the end of
  // the data.
  std::optional<std::string> line();

  // True when only blanks, line ends and an end-of-file mark remain.
  bool atEnd() const;

 private:
  bool atLineEnd() const;
  void skipLineEnd();
  void skipBlanks();
  // A quoted item from its opening quote to the closing one (or the end of the data).
  std::string quotedItem();
  // After an item: blanks skipped, then one comma or one line end consumed.
  void finishItem();

  std::string data_;  // UTF-8
  size_t pos_ = 0;
};

}  // namespace platform
