// The viewer's printed pages: page breaks at form feeds and where a page fills, lines never
// wrapped, the screen's fixed-pitch font; printed offscreen to PDF files.
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QPlainTextEdit>
#include <QPrinter>

#include "common/salidas.h"
#include "platform/printing.h"
#include "platform/testing/ficheros_prueba.h"
#include "platform/testing/ventanas_prueba.h"
#include "tests/common/pdf_ventana.h"
#include "viewer/impresion.h"
#include "viewer/visor.h"

namespace {

using prueba::paginas_pdf;

const std::string kInforme = BRISALDE_SOURCE_DIR "/tests/engines/casos/bal1_informe_coma.txt";

TEST(Paginar, BreaksAtFormFeedsAndWhereAPageFills) {
  struct Caso {
    const char* texto;
    std::vector<QStringList> paginas;
  };
  const Caso casos[] = {
      {"a\nb\nc\nd\n", {{"a", "b", "c"}, {"d"}}},
      {"a\nb\nc\n", {{"a", "b", "c"}}},
      // A report's form-feed lines: no blank page before the first, no line of their own.
      {"\f\nTITULO\nx\n\f\nTITULO\n", {{"TITULO", "x"}, {"TITULO"}}},
      {"uno\fdos\n\fTRES\n", {{"uno"}, {"dos"}, {"TRES"}}},
      {"a\n\f\n\f\nb\n\f\n", {{"a"}, {"b"}}},
      {"a\n\n\nb", {{"a", "", ""}, {"b"}}},
      {"a\tb\t\n12345678\tc\n", {{"a       b       ", "12345678        c"}}},
      {"fin\x1a", {{"fin"}}},
      {"", {{}}},
  };
  for (const Caso& c : casos) EXPECT_EQ(paginar(QString::fromUtf8(c.texto), 3), c.paginas) << c.texto;
}

// Every control character is dropped from the printed line: C0 but the tab (form feeds and
// line ends break pages and lines), DEL, and C1, which the five bytes Windows-1252 leaves
// undefined decode to. Every other character of the code page is printed.
TEST(Paginar, DropsEveryControlCharacter) {
  for (char16_t c = 0; c <= 0xFF; ++c) {
    if (c == '\t' || c == '\n' || c == '\f') continue;
    const bool control = c < 0x20 || (c >= 0x7F && c <= 0x9F);
    const QString linea = QStringLiteral("a") + QChar(c) + QStringLiteral("b");
    EXPECT_EQ(paginar(linea, 3), (std::vector<QStringList>{{control ? QStringLiteral("ab") : linea}}))
        << static_cast<int>(c);
  }
  // As the viewer shows a file holding them.
  platform::TempDir tmp;
  const std::string f = tmp.file("informe.txt");
  ASSERT_TRUE(platform::writeFileBytes(f, "A\x7f\x81\x8d" "B\x8f\x90\x9d" "C\x1b\x01\tD\x80\r\n\x0c" "E\x1a\r\n"));
  Visor v;
  ASSERT_TRUE(v.abrir(f));
  EXPECT_EQ(paginar(v.texto(), 60), (std::vector<QStringList>{{QString::fromUtf8("ABC     D€")}, {"E"}}));
}

class Impresion : public prueba::PruebaDeVentanas {};

TEST_F(Impresion, AReportWithFormFeedsPrintsOnePagePerPageOfTheReport) {
  Visor v;
  ASSERT_TRUE(v.abrir(kInforme));
  const std::string pdf = dir.file("informe.pdf");
  desktop.chooseFile(pdf);
  v.findChild<QAction*>("menu_archivo_imprimir")->trigger();
  EXPECT_EQ(desktop.events, (std::vector<platform::Event>{{platform::Event::Kind::PrintDialog, "bal1_informe_coma.txt", ""}}));
  EXPECT_EQ(paginas_pdf(pdf), 2);
  // In the font of the screen.
  const QString familia = QFontInfo(v.findChild<QPlainTextEdit*>("texto")->font()).family().remove(' ');
  EXPECT_NE(prueba::leer(pdf).find("+" + familia.toStdString()), std::string::npos) << familia.toStdString();
}

TEST_F(Impresion, LongLinesAreNeverWrappedAndFullPagesContinueOnTheNext) {
  // 120 lines of 250 columns, a form feed before line 61: wrapped at a page's width, they
  // would not fit two pages.
  const QString larga = QString(240, '9');
  QString texto;
  for (int i = 1; i <= 120; ++i) texto += (i == 61 ? "\f" : "") + QString("%1").arg(i, 10) + larga + "\n";
  const QFont fijo = Visor().findChild<QPlainTextEdit*>("texto")->font();
  QPrinter impresora(QPrinter::HighResolution);
  impresora.setOutputFormat(QPrinter::PdfFormat);
  impresora.setOutputFileName(QString::fromStdString(dir.file("ancho.pdf")));
  EXPECT_EQ(imprimir_texto(impresora, texto, fijo), 2);
  EXPECT_EQ(paginas_pdf(dir.file("ancho.pdf")), 2);

  // 1000 short lines with no form feed fill several pages, each of at least 40 lines.
  QString largo;
  for (int i = 1; i <= 1000; ++i) largo += QString::number(i) + "\n";
  impresora.setOutputFileName(QString::fromStdString(dir.file("largo.pdf")));
  const int paginas = imprimir_texto(impresora, largo, fijo);
  EXPECT_GE(paginas, 2);
  EXPECT_LE(paginas, 1000 / 40);
  EXPECT_EQ(paginas_pdf(dir.file("largo.pdf")), paginas);
}

TEST_F(Impresion, OnlyThePagesChosenInTheDialogArePrinted) {
  const QString texto = *texto_visor(kInforme) + *texto_visor(kInforme);  // four pages
  QPrinter impresora(QPrinter::HighResolution);
  impresora.setOutputFormat(QPrinter::PdfFormat);
  impresora.setOutputFileName(QString::fromStdString(dir.file("todo.pdf")));
  EXPECT_EQ(imprimir_texto(impresora, texto, QFont("DejaVu Sans Mono", 9)), 4);
  impresora.setOutputFileName(QString::fromStdString(dir.file("parte.pdf")));
  impresora.setPrintRange(QPrinter::PageRange);
  impresora.setFromTo(2, 3);
  EXPECT_EQ(imprimir_texto(impresora, texto, QFont("DejaVu Sans Mono", 9)), 2);
  EXPECT_EQ(paginas_pdf(dir.file("parte.pdf")), 2);
}

TEST_F(Impresion, WithoutAPrinterTheReportGoesToAPdfFileWithTheSamePages) {
  desktop.printerInstalled = false;
  Visor v;
  ASSERT_TRUE(v.abrir(kInforme));
  desktop.chooseFile(dir.file("informe"));
  v.findChild<QAction*>("menu_archivo_imprimir")->trigger();
  // Proposed beside the report; ".pdf" added to a name without an extension.
  EXPECT_EQ(desktop.events, (std::vector<platform::Event>{
                                {platform::Event::Kind::Save, BRISALDE_SOURCE_DIR "/tests/engines/casos/bal1_informe_coma.pdf",
                                 platform::kPdfFilter}}));
  EXPECT_EQ(paginas_pdf(dir.file("informe.pdf")), 2);

  // A new document is proposed under its title.
  desktop.events.clear();
  Visor nuevo;
  desktop.cancelFile();
  nuevo.findChild<QAction*>("menu_archivo_imprimir")->trigger();
  EXPECT_EQ(desktop.events, (std::vector<platform::Event>{{platform::Event::Kind::Save, "Sin título.pdf", platform::kPdfFilter}}));
}

// The PDF passes the runs' rule before it is written: it never replaces a file of the program
// nor the report it prints (which would lose the report).
TEST_F(Impresion, APdfNeverReplacesAFileOfTheProgramNorTheReportItPrints) {
  desktop.printerInstalled = false;
  const std::string ayuda = prueba::escribir(dir, "CR.txt", "Ayuda\r\n");
  const std::string informe = prueba::escribir(dir, "informe.txt", "Informe\r\n");
  const struct {
    std::string abierto, elegido, mensaje;
  } casos[] = {
      {kInforme, ayuda, "No se puede utilizar " + ayuda + " porque es un fichero del programa."},
      {informe, informe, "No se puede escribir en " + informe + " porque es uno de los ficheros de datos."},
  };
  aplicar_regla_a_los_pdf();
  for (const auto& c : casos) {
    desktop.events.clear();
    Visor v;
    ASSERT_TRUE(v.abrir(c.abierto));
    desktop.chooseFile(c.elegido);
    v.findChild<QAction*>("menu_archivo_imprimir")->trigger();
    EXPECT_EQ(desktop.messageTexts(), std::vector<std::string>{c.mensaje}) << c.elegido;
  }
  platform::setPdfCheck(nullptr);
  EXPECT_EQ(prueba::leer(ayuda), "Ayuda\r\n");
  EXPECT_EQ(prueba::leer(informe), "Informe\r\n");
}

// Through Qt's real save dialog and boxes: the report itself is refused, and another file is
// replaced only after a "Sí".
TEST_F(Impresion, APdfReplacesAnotherFileOnlyAfterAQuestion) {
  const std::string informe = prueba::escribir(dir, "informe.txt", "Informe\r\n");
  const std::string otro = prueba::escribir(dir, "notas.txt", "notas de campo");
  Visor v;
  ASSERT_TRUE(v.abrir(informe));
  prueba::comprobar_pdf_de_ventana(
      desktop, [&v] { v.findChild<QAction*>("menu_archivo_imprimir")->trigger(); }, {informe}, otro);
}

TEST_F(Impresion, ACancelledPrintDialogPrintsNothing) {
  Visor v;
  ASSERT_TRUE(v.abrir(kInforme));
  desktop.cancelFile();
  v.findChild<QAction*>("menu_archivo_imprimir")->trigger();
  EXPECT_EQ(desktop.events.size(), 1u);  // the dialog, and no message after it
}

}  // namespace
