#pragma once
// The viewer's files: Windows-1252 bytes with CR LF, LF or CR line ends, turned into the
// text box's text and back, each in one pass over the file.
//
// The text box pays for each paragraph it holds, so a file of more than kLineasSinAgrupar
// lines is put kLineasPorParrafo lines to a paragraph (fewer when they pass
// kCaracteresPorParrafo characters), its lines separated by U+2028 as Shift+Enter leaves
// them: a file of a hundred megabytes then opens in a fraction of a second, and its lines
// show and edit as any other.

#include <QString>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/textfile.h"

class QTextDocument;

inline constexpr int kLineasSinAgrupar = 8192;
inline constexpr int kLineasPorParrafo = 64;
inline constexpr int kCaracteresPorParrafo = 8192;

// The bytes as the text box takes them: every line end "\n", but U+2028 inside a paragraph
// of a long file.
QString texto_de_bytes(std::string_view bytes);

// The text box's document as Windows-1252 bytes with CR LF line ends (between paragraphs and
// at each U+2028 inside one), handed to `escribir` in pieces of about a megabyte; the first
// character that Windows-1252 cannot hold, when there is one (pieces before it may have been
// handed already).
std::optional<char32_t> volcar_documento(const QTextDocument& documento,
                                         const std::function<void(std::string_view)>& escribir);

// The first character of the text that Windows-1252 cannot hold; nullopt when it has none.
std::optional<char32_t> caracter_fuera_de_cp1252(const QString& texto);

// A file as the viewer read it.
struct FicheroVisor {
  QString texto;              // as texto_de_bytes gives it
  platform::FileStamp sello;  // the file whose bytes these are
};
// nullopt when the path is not a readable regular file.
std::optional<FicheroVisor> leer_fichero_visor(const std::string& ruta);

// The file's text with every line end as "\n"; nullopt when it is not a readable regular
// file.
std::optional<QString> texto_visor(const std::string& ruta);
