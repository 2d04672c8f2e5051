#include "viewer/fichero_visor.h"

#include <algorithm>

#include "platform/cp1252.h"

namespace {

std::u16string_view unidades(const QString& texto) {
  return {reinterpret_cast<const char16_t*>(texto.utf16()), static_cast<size_t>(texto.size())};
}

bool fin_de_linea(char16_t c) { return c == u'\n' || c == u'\u2028' || c == u'\u2029'; }

}  // namespace

QString texto_de_bytes(std::string_view bytes) {
  size_t lineas = static_cast<size_t>(std::count(bytes.begin(), bytes.end(), '\n'));
  if (lineas == 0) lineas = static_cast<size_t>(std::count(bytes.begin(), bytes.end(), '\r'));
  const bool agrupar = lineas > static_cast<size_t>(kLineasSinAgrupar);

  // Decoded one character a byte, then the line ends turned in place: the text only shrinks.
  QString texto(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
  char16_t* const inicio = reinterpret_cast<char16_t*>(texto.data());
  platform::cp1252ToUtf16(bytes, inicio);
  const char16_t* const fin = inicio + bytes.size();
  char16_t* escrito = inicio;
  const char16_t* parrafo = inicio;  // where the paragraph being filled starts
  int lineas_parrafo = 0;
  for (const char16_t* c = inicio; c < fin; ++c) {
    if (*c != u'\n' && *c != u'\r') {
      *escrito++ = *c;
      continue;
    }
    if (*c == u'\r' && c + 1 < fin && c[1] == u'\n') ++c;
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

std::optional<std::string> bytes_de_texto(const QString& texto, char32_t& rechazado) {
  const std::u16string_view t = unidades(texto);
  std::string bytes;
  bytes.reserve(t.size() + t.size() / 32);
  size_t linea = 0;
  for (size_t i = 0; i <= t.size(); ++i) {
    if (i < t.size() && !fin_de_linea(t[i])) continue;
    if (const auto c = platform::appendCp1252Strict(bytes, t.substr(linea, i - linea))) {
      rechazado = *c;
      return std::nullopt;
    }
    if (i < t.size()) bytes += "\r\n";
    linea = i + 1;
  }
  return bytes;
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
