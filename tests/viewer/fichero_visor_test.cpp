// The viewer's files and its text box's text, both ways: line ends, long files in
// paragraphs of many lines, every code point Windows-1252 cannot hold refused, and the cost
// growing with the file and no faster.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QPlainTextDocumentLayout>
#include <QTextDocument>
#include <QStringList>
#include <algorithm>
#include <limits>
#include <set>

#include "platform/cp1252.h"
#include "viewer/fichero_visor.h"

namespace {

// QString::fromUcs4 would take a U+FEFF for a byte-order mark and drop it: the units are
// built by hand.
QString con_caracter(char32_t c) {
  QString s = QStringLiteral("ab");
  if (c < 0x10000) {
    s += QChar(static_cast<char16_t>(c));
  } else {
    s += QChar(QChar::highSurrogate(c));
    s += QChar(QChar::lowSurrogate(c));
  }
  return s + QStringLiteral("c");
}

// What saving writes of a text with the text box's line ends in it ("\n", U+2028 and
// U+2029): the encoding volcar_documento gives each paragraph; nullopt, with the character
// in `rechazado`, for one that Windows-1252 cannot hold.
std::optional<std::string> codificado(const QString& texto, char32_t& rechazado) {
  std::string bytes;
  const std::u16string_view unidades(reinterpret_cast<const char16_t*>(texto.utf16()),
                                     static_cast<size_t>(texto.size()));
  if (const auto c = platform::appendCp1252CrLf(bytes, unidades)) {
    rechazado = *c;
    return std::nullopt;
  }
  return bytes;
}

// The viewer's save of a text: the text put in a text box's document, as the viewer puts a
// file, and the document written by volcar_documento.
std::optional<std::string> guardado(const QString& texto) {
  QTextDocument documento;
  documento.setDocumentLayout(new QPlainTextDocumentLayout(&documento));
  documento.setPlainText(texto);
  std::string bytes;
  if (volcar_documento(documento, [&](std::string_view trozo) { bytes += trozo; })) return std::nullopt;
  return bytes;
}

// Every character goes through the viewer's check and its save: refused exactly when
// Windows-1252 has no byte for it, so none is ever written as '?' (U+FEFF among them). The
// C1 controls of the five undefined bytes pass, so that a file holding them saves unchanged.
TEST(FicheroVisor, EveryCodePointWindows1252CannotHoldIsRefused) {
  std::set<char32_t> pagina;
  for (char32_t c = 0; c < 0x80; ++c) pagina.insert(c);
  for (char32_t c = 0xA0; c <= 0xFF; ++c) pagina.insert(c);
  for (char32_t c : {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
                     0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
                     0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178})
    pagina.insert(c);
  ASSERT_EQ(pagina.size(), 256u);
  int rechazados = 0;
  for (char32_t c = 0; c <= 0x10FFFF; ++c) {
    if (c >= 0xD800 && c <= 0xDFFF) continue;
    const QString texto = con_caracter(c);
    const auto hallado = caracter_fuera_de_cp1252(texto);
    char32_t al_guardar = 0;
    const auto bytes = codificado(texto, al_guardar);
    if (pagina.count(c)) {
      ASSERT_EQ(hallado, std::nullopt) << std::hex << static_cast<long>(c);
      ASSERT_TRUE(bytes.has_value()) << std::hex << static_cast<long>(c);
      ASSERT_EQ(bytes->size(), c == '\n' ? 5u : 4u) << std::hex << static_cast<long>(c);
    } else {
      ASSERT_EQ(hallado, std::optional<char32_t>(c)) << std::hex << static_cast<long>(c);
      ++rechazados;
      // The text box's own line ends (Shift+Enter's, and between paragraphs) are saved as
      // such; typed or pasted, they are refused above.
      if (c == 0x2028 || c == 0x2029) {
        ASSERT_EQ(bytes, std::string("ab\r\nc"));
        continue;
      }
      ASSERT_FALSE(bytes.has_value()) << std::hex << static_cast<long>(c);
      ASSERT_EQ(al_guardar, c) << std::hex << static_cast<long>(c);
    }
  }
  EXPECT_EQ(rechazados, 0x110000 - 0x800 - 256);
  // A lone surrogate is no character at all.
  for (const char16_t u : {u'\xD800', u'\xDBFF', u'\xDC00', u'\xDFFF'})
    EXPECT_EQ(caracter_fuera_de_cp1252(QStringLiteral("a") + QChar(u) + QStringLiteral("b")), U'\uFFFD');
}

TEST(FicheroVisor, LineEndsBothWays) {
  struct Caso {
    std::string bytes;
    QString texto;     // as the text box takes it
    std::string guardado;
  };
  const Caso casos[] = {
      {"A\xd1O 1987\r\nCa\xf1" "ada \x80 5,5\rfin\nult", QString::fromUtf8("AÑO 1987\nCañada € 5,5\nfin\nult"),
       "A\xd1O 1987\r\nCa\xf1" "ada \x80 5,5\r\nfin\r\nult"},
      {"\r\n\r\r\n\n", "\n\n\n\n", "\r\n\r\n\r\n\r\n"},
      {"\f\r\n\x81\x8d\x8f\x90\x9d\x1a", QString::fromUtf8("\f\n\u0081\u008d\u008f\u0090\u009d\x1a"),
       "\f\r\n\x81\x8d\x8f\x90\x9d\x1a"},
      {"", "", ""},
  };
  for (const Caso& c : casos) {
    EXPECT_EQ(texto_de_bytes(c.bytes), c.texto) << c.bytes;
    EXPECT_EQ(guardado(c.texto), c.guardado) << c.bytes;
  }
  // The text box's own line ends: between paragraphs, and Shift+Enter's inside one.
  EXPECT_EQ(guardado(QString::fromUtf8("uno\u2029dos\u2028tres\u2029")), std::string("uno\r\ndos\r\ntres\r\n"));
}

// A file of many lines, `n` lines of `ancho` characters, "\r\n" after each.
std::string fichero_largo(int n, int ancho) {
  std::string s;
  s.reserve(static_cast<size_t>(n) * (ancho + 2));
  for (int i = 0; i < n; ++i) {
    std::string linea = std::to_string(i) + " A\xd1O 1961  612,4";
    linea.resize(static_cast<size_t>(ancho), i % 7 ? ' ' : '\xe9');
    s += linea + "\r\n";
  }
  return s;
}

TEST(FicheroVisor, ALongFileGoesManyLinesToAParagraphAndComesBackTheSame) {
  struct Caso {
    int lineas;
    int ancho;
    int parrafos;  // in the text box
  };
  const Caso casos[] = {
      {kLineasSinAgrupar, 20, kLineasSinAgrupar + 1},  // a paragraph a line, and the empty last
      {kLineasSinAgrupar + 1, 20, (kLineasSinAgrupar + 1) / kLineasPorParrafo + 1},
      {20000, 80, 20000 / kLineasPorParrafo + 1},
      // Long lines: fewer to a paragraph.
      {10000, 300, 10000 / (kCaracteresPorParrafo / 301 + 1) + 1},
  };
  for (const Caso& c : casos) {
    const std::string bytes = fichero_largo(c.lineas, c.ancho);
    const QString texto = texto_de_bytes(bytes);
    const QStringList parrafos = texto.split(QLatin1Char('\n'));
    EXPECT_EQ(parrafos.size(), c.parrafos) << c.lineas;
    qsizetype mayor = 0;
    for (const QString& p : parrafos) mayor = std::max(mayor, p.size());
    EXPECT_LE(mayor, kCaracteresPorParrafo + c.ancho + 1) << c.lineas;
    EXPECT_EQ(texto.count(QLatin1Char('\n')) + texto.count(QChar::LineSeparator), c.lineas);
    EXPECT_EQ(guardado(texto), bytes) << c.lineas;
  }
}

// The least time of a few runs, in seconds per megabyte.
template <typename F>
double por_megabyte(size_t bytes, int veces, F f) {
  qint64 menor = std::numeric_limits<qint64>::max();
  for (int i = 0; i < veces; ++i) {
    QElapsedTimer reloj;
    reloj.start();
    f();
    menor = std::min(menor, reloj.nsecsElapsed());
  }
  return static_cast<double>(menor) / 1e9 / (static_cast<double>(bytes) / 1e6);
}

// Decoding a file for the text box and encoding the text box's document back cost the same
// per megabyte in a file sixteen times larger (within a margin wide enough for a busy
// machine); the text box itself, which pays per paragraph, gets a paragraph for every
// kLineasPorParrafo lines. scripts/bench.sh times the viewer up to 100 MB.
TEST(FicheroVisor, ReadingAndWritingGrowNoFasterThanTheFile) {
  struct Medida {
    std::string bytes;
    QTextDocument documento;
    explicit Medida(int lineas) : bytes(fichero_largo(lineas, 78)) {
      documento.setDocumentLayout(new QPlainTextDocumentLayout(&documento));
      documento.setUndoRedoEnabled(false);
      documento.setPlainText(texto_de_bytes(bytes));
      EXPECT_LE(documento.blockCount(), lineas / kLineasPorParrafo + 1);
    }
    void leer() { EXPECT_EQ(texto_de_bytes(bytes).size(), documento.characterCount() - 1); }
    void escribir() {
      std::string escrito;
      EXPECT_EQ(volcar_documento(documento, [&](std::string_view trozo) { escrito += trozo; }), std::nullopt);
      EXPECT_EQ(escrito, bytes);
    }
  };
  Medida pequeño(12500);  // 1 MB
  Medida grande(16 * 12500);
  const double leer_1 = por_megabyte(pequeño.bytes.size(), 9, [&] { pequeño.leer(); });
  const double leer_16 = por_megabyte(grande.bytes.size(), 3, [&] { grande.leer(); });
  EXPECT_LT(leer_16, 3 * leer_1) << leer_1 * 1e3 << " ms/MB, " << leer_16 * 1e3 << " ms/MB";
  const double escribir_1 = por_megabyte(pequeño.bytes.size(), 9, [&] { pequeño.escribir(); });
  const double escribir_16 = por_megabyte(grande.bytes.size(), 3, [&] { grande.escribir(); });
  EXPECT_LT(escribir_16, 3 * escribir_1) << escribir_1 * 1e3 << " ms/MB, " << escribir_16 * 1e3 << " ms/MB";
}

}  // namespace
