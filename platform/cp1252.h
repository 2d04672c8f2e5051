#pragma once
// Windows-1252, the single-byte code page of every file the program reads and writes.
// Text inside the program is UTF-8.

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Decodes Windows-1252 bytes. The five bytes the code page leaves undefined map to the
// C1 control characters of the same value, so every byte sequence decodes.
std::string cp1252ToUtf8(std::string_view bytes);

// Encodes UTF-8 text. A character the code page lacks, and any malformed UTF-8 sequence,
// becomes '?'.
std::string utf8ToCp1252(std::string_view text);
// The same appended to `out`; returns the number of bytes appended, one per character.
size_t appendCp1252(std::string& out, std::string_view text);

// The first character of UTF-8 text that Windows-1252 cannot hold, so that it is never
// written as '?' (U+FEFF among them); U+FFFD for a malformed sequence. The C1 controls of
// the five undefined bytes are kept, so that a file holding those bytes saves unchanged.
// nullopt when every character can be written.
std::optional<char32_t> firstCharOutsideCp1252(std::string_view text);

// The same for UTF-16 text, as a toolkit holds it, taken as it is (a U+FEFF anywhere is a
// character, never a byte-order mark); U+FFFD for a lone surrogate.
std::optional<char32_t> firstCharOutsideCp1252(std::u16string_view text);

// Decodes Windows-1252 bytes into UTF-16, one unit per byte: `out` must hold bytes.size().
void cp1252ToUtf16(std::string_view bytes, char16_t* out);

// Appends UTF-16 text to `out` in Windows-1252, each line end in it ("\n", and Unicode's
// line and paragraph separators U+2028 and U+2029) as CR LF, up to the first character that
// the code page cannot hold, and returns that character (as firstCharOutsideCp1252 does);
// nullopt when the whole text was appended.
std::optional<char32_t> appendCp1252CrLf(std::string& out, std::u16string_view text);

// The refusal that names such a character: "El carácter "Ω" (U+03A9) no existe en
// Windows-1252 y no se puede escribir".
std::string outsideCp1252Message(char32_t c);

// Number of characters (code points) in UTF-8 text; a malformed byte counts as one.
int utf8Length(std::string_view text);

// Names matched without regard to letter case for every letter that Windows-1252 holds in
// both cases, in UTF-8 text: A to Z, À to Þ with à to þ (× and ÷ are no letters), Š š,
// Œ œ, Ž ž and Ÿ ÿ. ß and µ have no capital in the code page and match only themselves;
// every other byte, a malformed sequence included, compares as it is. The registry matches
// its key, value and folder names so (initialisation files and the program's folder take A
// to Z only: ascii_case.h).

// The text with those letters in lower case; each keeps its length in bytes.
std::string lowerCp1252Letters(std::string_view text);
// Whether two names are one.
bool sameNameCp1252(std::string_view a, std::string_view b);
// The order of names: below, at or above 0 as their lower-case forms compare byte by byte.
int compareNamesCp1252(std::string_view a, std::string_view b);

}  // namespace platform
