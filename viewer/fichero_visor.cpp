/*
 * Converts the viewer's files between Windows-1252 bytes and QString. texto_de_bytes decodes line
 * by line into one preallocated buffer and groups the lines of long files into paragraphs.
 * volcar_documento encodes a QTextDocument one paragraph at a time into a reused buffer that is
 * flushed to a callback. leer_fichero_visor pairs the decoded text with the file's stamp, and
 * texto_visor turns the grouping back into plain newlines.
 */
#include "viewer/fichero_visor.h"

#include <QTextBlock>
#include <QTextDocument>
#include <algorithm>

#include "platform/cp1252.h"

namespace {

std::u16string_view unidades(const QString& texto) {
  return {reinterpret_cast<const char16_t*>(texto.utf16()), static_cast<size_t>(texto.size())};
}

}  // namespace

QString texto_de_bytes(std::string_view bytes) {
  // The line count decides whether to group: it counts LF, or CR when the file has no LF at all.
  // For example, 10000 LF lines exceed kLineasSinAgrupar (8192), so they are grouped.
  size_t lineas = static_cast<size_t>(std::count(bytes.begin(), bytes.end(), '\n'));
  if (lineas == 0) lineas = static_cast<size_t>(std::count(bytes.begin(), bytes.end(), '\r'));
  const bool agrupar = lineas > static_cast<size_t>(kLineasSinAgrupar);

  // One character a byte at most: written in place, then cut to what was written.
  QString texto(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
  char16_t* const inicio = reinterpret_cast<char16_t*>(texto.data());
  char16_t* escrito = inicio;
  const char16_t* parrafo = inicio;  // where the paragraph being filled starts
  int lineas_parrafo = 0;
  const char* b = bytes.data();
  const char* const fin = b + bytes.size();
  while (true) {
    // The line, decoded in one call; then its end, if it has one.
    const char* const eol = std::find_if(b, fin, [](char c) { return c == '\n' || c == '\r'; });
    platform::cp1252ToUtf16(std::string_view(b, static_cast<size_t>(eol - b)), escrito);
    escrito += eol - b;
    if (eol == fin) break;
    b = eol + 1;
    // A CR followed directly by LF is one line end, so CR LF never gives an extra empty line.
    if (*eol == '\r' && b < fin && *b == '\n') ++b;
    // A paragraph closes after kLineasPorParrafo lines or once it holds kCaracteresPorParrafo
    // characters; until then the break is U+2028, which keeps the line inside the paragraph.
    if (agrupar && ++lineas_parrafo < kLineasPorParrafo && escrito - parrafo < kCaracteresPorParrafo) {
      *escrito++ = u'\u2028';
    } else {
      *escrito++ = u'\n';
      parrafo = escrito;
      lineas_parrafo = 0;
    }
  }
  texto.truncate(escrito - inicio);
  return texto;
}

std::optional<char32_t> volcar_documento(const QTextDocument& documento,
                                         const std::function<void(std::string_view)>& escribir) {
  constexpr size_t kTrozo = 1 << 20;
  std::string bytes;
  bytes.reserve(2 * kTrozo + 2 * kCaracteresPorParrafo);
  // A paragraph at a time, into a buffer used over and over: no copy of the whole text.
  for (QTextBlock parrafo = documento.begin(); parrafo.isValid(); parrafo = parrafo.next()) {
    // The separator goes before each paragraph but the first, so no CR LF follows the last one.
    if (parrafo != documento.begin()) bytes += "\r\n";
    if (const auto c = platform::appendCp1252CrLf(bytes, unidades(parrafo.text()))) return c;
    if (bytes.size() >= kTrozo) {
      escribir(bytes);
      bytes.clear();
    }
  }
  escribir(bytes);
  return std::nullopt;
}

std::optional<char32_t> caracter_fuera_de_cp1252(const QString& texto) {
  return platform::firstCharOutsideCp1252(unidades(texto));
}

std::optional<FicheroVisor> leer_fichero_visor(const std::string& ruta) {
  platform::FileStamp sello{};
  const auto bytes = platform::readFileBytes(ruta, sello);
  if (!bytes) return std::nullopt;
  return FicheroVisor{texto_de_bytes(*bytes), sello};
}

std::optional<QString> texto_visor(const std::string& ruta) {
  auto fichero = leer_fichero_visor(ruta);
  if (!fichero) return std::nullopt;
  fichero->texto.replace(QChar::LineSeparator, QLatin1Char('\n'));
  return std::move(fichero->texto);
}
