#include <gtest/gtest.h>
#include <gtest/gtest-spi.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPainter>
#include <QPointer>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <filesystem>

#include "platform/modules.h"
#include "platform/printing.h"
#include "platform/qt_desktop.h"
#include "platform/testing/eventos_reales.h"
#include "platform/testing/ficheros_prueba.h"
#include "platform/testing/scripted.h"
#include "platform/testing/temp_dir.h"
#include "platform/testing/texto_mostrado.h"
#include "platform/textfile.h"

namespace platform {
namespace {

TEST(QtFilter, TurnsDialogFiltersIntoQtFilters) {
  const std::pair<std::string, std::string> cases[] = {
      {"*.*", "Todos los archivos (*)"},
      {"(*.in) (Fichero de entrada)|*.in", "(*.in) (Fichero de entrada) (*.in)"},
      {"Doble masa (*.dob)|*.dob|Todos (*.*)|*.*", "Doble masa (*.dob) (*.dob);;Todos (*.*) (*)"},
      {"Textos|*.txt;*.dat", "Textos (*.txt *.dat)"},
  };
  for (const auto& [filter, expected] : cases) EXPECT_EQ(qtFilter(filter), expected) << filter;
}

TEST(QtDesktop, ModalDisplayEndsWhenTheWindowIsHidden) {
  QtDesktop d;
  QWidget w;
  bool shownDuring = false;
  QTimer::singleShot(0, [&] {
    shownDuring = w.isVisible() && w.windowModality() == Qt::ApplicationModal;
    w.hide();
  });
  d.showModal(w);
  EXPECT_TRUE(shownDuring);
  EXPECT_FALSE(w.isVisible());
}

TEST(QtDesktop, ModalDisplayEndsWhenTheWindowIsDestroyed) {
  QtDesktop d;
  auto* w = new QWidget;
  w->setAttribute(Qt::WA_DeleteOnClose);
  QTimer::singleShot(0, [w] { w->close(); });
  d.showModal(*w);
  SUCCEED();
}

// Every box shows its text exactly as given: a path that holds what looks like a tag, an
// "&", blanks and the text's own line breaks.
TEST(QtDesktop, BoxesShowTheirTextExactlyAsGiven) {
  const std::string texts[] = {
      "No se puede abrir /datos/a<b>c</b>.txt para lectura.\r\nCompruebe que existe el fichero y el path es correcto.",
      "El fichero <i>sur</i> & norte.txt ya existe. ¿Desea reemplazarlo?",
      "Cuenca <A> y <b>B</b>  &amp; C\n<br>fin",
  };
  QtDesktop qt;
  for (const std::string& text : texts) {
    std::vector<std::string> shown;
    const auto read = [&shown](QMessageBox& box) {
      auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
      ASSERT_NE(label, nullptr);
      shown.push_back(prueba::texto_mostrado(*label).toStdString());
    };
    prueba::responder("Aceptar", [&] { qt.message(text, kAppTitle); return 0; }, read);
    EXPECT_TRUE(prueba::responder("Sí", [&] { return qt.ask(text, kAppTitle); }, read));
    EXPECT_EQ(prueba::responder("No", [&] { return qt.askYesNoCancel(text, kAppTitle); }, read), Answer::No);
    EXPECT_EQ(shown, std::vector<std::string>(3, text));
  }
}

TEST(QtDesktop, StartsProgramsWithAnArgumentList) {
  QtDesktop d;
  EXPECT_TRUE(d.startProgram("/bin/true", {"a b; rm -rf /", "$(x)"}));
  EXPECT_FALSE(d.startProgram("/nonexistent/program", {}));
}

TEST(QtDesktop, TheBusyCursorComesAndGoes) {
  QtDesktop d;
  d.setBusy(true);
  ASSERT_NE(QApplication::overrideCursor(), nullptr);
  EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
  d.setBusy(false);
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// Whether a printer is installed comes from the print module, as Qt Print Support tells it.
TEST(QtDesktop, TellsWhetherAPrinterIsInstalledThroughThePrintModule) {
  EXPECT_EQ(QtDesktop().printerInstalled(), !QPrinterInfo::availablePrinterNames().isEmpty());
}

TEST(Modules, GiveTheFunctionsOfTheModulesBesideTheProgramOrNothing) {
  EXPECT_NE(moduleFunction(kChartModule, "brisalde_draw_chart"), nullptr);
  for (const char* f : {"brisalde_printer_installed", "brisalde_print_dialog", "brisalde_paint_on_printer",
                        "brisalde_paint_window"})
    EXPECT_NE(moduleFunction(kPrintModule, f), nullptr) << f;
  EXPECT_EQ(moduleFunction(kChartModule, "brisalde_no_such_function"), nullptr);
  EXPECT_EQ(moduleFunction("brisalde_no_such_module", "brisalde_draw_chart"), nullptr);
}

TEST(QtDesktop, DecimalSeparatorIsOneOfTheTwo) {
  const char c = systemDecimalSeparator();
  EXPECT_TRUE(c == '.' || c == ',');
}

// Each locale's separator from Qt's own data (none need be installed): "," and "." as the
// locale writes them; the Arabic "٫", which Windows-1252 lacks, gives ".", whatever digits
// the locale writes.
TEST(QtDesktop, DecimalSeparatorOfALocale) {
  const std::pair<const char*, char> cases[] = {
      {"es_ES", ','}, {"de_DE", ','}, {"fr_FR", ','}, {"en_US", '.'}, {"C", '.'},
      {"ar_EG", '.'}, {"ar_SA", '.'}, {"fa_IR", '.'},  // 0٫8 with Arabic digits
      {"ar_DZ", ','},                                  // Arabic with Latin digits and a comma
      {"mr_IN", '.'}, {"ccp_BD", '.'},                 // Devanagari digits; Chakma, past the first plane
  };
  for (const auto& [name, separator] : cases) EXPECT_EQ(decimalSeparatorOf(QLocale(name)), separator) << name;
  // Every locale Qt knows gives a comma or a point, the comma where the locale writes one.
  for (const QLocale& l : QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory)) {
    const char c = decimalSeparatorOf(l);
    EXPECT_TRUE(c == ',' || c == '.') << l.name().toStdString() << " " << int(c);
    EXPECT_EQ(c == ',', l.decimalPoint() == ",") << l.name().toStdString();
  }
}

// The program's one reading of the locale, under the environment that names it: a locale
// whose separator Windows-1252 lacks gives ".", the others their own. Each locale is read by
// this test run again in a process of its own, which only prints what it reads.
TEST(QtDesktop, SystemDecimalSeparatorUnderTheUsersLocale) {
  if (qEnvironmentVariableIsSet("BRISALDE_SOLO_SEPARADOR")) {
    std::printf("separador=%d\n", systemDecimalSeparator());
    return;
  }
  const std::pair<const char*, char> cases[] = {
      {"ar_EG.UTF-8", '.'}, {"ar_SA.UTF-8", '.'}, {"fa_IR.UTF-8", '.'}, {"es_ES.UTF-8", ','}, {"en_GB.UTF-8", '.'}};
  for (const auto& [locale, separator] : cases) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("LC_ALL", locale);
    env.insert("BRISALDE_SOLO_SEPARADOR", "1");
    p.setProcessEnvironment(env);
    p.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=QtDesktop.SystemDecimalSeparatorUnderTheUsersLocale"});
    ASSERT_TRUE(p.waitForFinished(30000)) << locale;
    const QString out = QString::fromLatin1(p.readAllStandardOutput());
    EXPECT_TRUE(out.contains(QString("separador=%1\n").arg(int(separator)))) << locale << ": " << out.toStdString();
  }
}

TEST(ScriptedDesktop, RecordsDialogsWindowsAndPrograms) {
  ScriptedDesktop script;
  script.chooseFile("/datos/serie.txt");
  script.cancelFile();
  QWidget w;
  w.setObjectName("dm_informe");
  w.setWindowTitle("Resultados");
  bool handled = false;
  script.modalHandlers.push_back([&](QWidget& shown) { handled = &shown == &w && shown.isVisible(); });

  CommonDialog dialog{"*.*", "previo.txt"};
  EXPECT_TRUE(dialog.showOpen());
  EXPECT_EQ(dialog.fileName, "/datos/serie.txt");
  EXPECT_FALSE(dialog.showSave());
  EXPECT_EQ(dialog.fileName, "/datos/serie.txt");  // a cancel keeps the name
  desktop().showModal(w);
  EXPECT_TRUE(handled);
  desktop().showModeless(w);
  EXPECT_TRUE(desktop().printWindow(w, {}));
  EXPECT_TRUE(desktop().startProgram("visor", {"a.txt"}));
  desktop().message("hecho");

  using K = Event::Kind;
  EXPECT_EQ(script.events, (std::vector<Event>{{K::Open, "previo.txt", "*.*"},
                                               {K::Save, "/datos/serie.txt", "*.*"},
                                               {K::Modal, "dm_informe", "Resultados"},
                                               {K::Modeless, "dm_informe", "Resultados"},
                                               {K::Print, "dm_informe", "Resultados"},
                                               {K::Start, "visor|a.txt", ""},
                                               messageEvent("hecho")}));
  EXPECT_TRUE(script.exhausted());
  EXPECT_EQ(&messages(), static_cast<Messages*>(&script));
}

TEST(ScriptedDesktop, AnswersYesNoCancelQuestionsInOrder) {
  ScriptedDesktop script;
  script.answer(Answer::Cancel);
  script.answerYes();
  script.answer(Answer::No);
  script.answer(Answer::Yes);
  EXPECT_EQ(desktop().askYesNoCancel("¿Guardar a.txt?"), Answer::Cancel);
  EXPECT_TRUE(desktop().ask("¿Seguro?"));  // the two kinds of question keep their own answers
  EXPECT_EQ(desktop().askYesNoCancel("¿Guardar b.txt?", "Visor"), Answer::No);
  EXPECT_EQ(desktop().askYesNoCancel("¿Guardar c.txt?"), Answer::Yes);
  EXPECT_EQ(script.events, (std::vector<Event>{askYesNoCancelEvent("¿Guardar a.txt?"), askEvent("¿Seguro?"),
                                               askYesNoCancelEvent("¿Guardar b.txt?", "Visor"),
                                               askYesNoCancelEvent("¿Guardar c.txt?")}));
  EXPECT_EQ(script.messageTexts(),
            (std::vector<std::string>{"¿Guardar a.txt?", "¿Seguro?", "¿Guardar b.txt?", "¿Guardar c.txt?"}));
  EXPECT_TRUE(script.exhausted());
}

TEST(ScriptedDesktop, AnUnexpectedYesNoCancelQuestionFailsAndCancels) {
  EXPECT_NONFATAL_FAILURE(
      {
        ScriptedDesktop script;
        EXPECT_EQ(desktop().askYesNoCancel("¿inesperada?"), Answer::Cancel);
      },
      "unexpected question");
  ScriptedDesktop script;
  script.answer(Answer::No);
  EXPECT_FALSE(script.exhausted());  // an answer left unused shows
  script.choices.clear();
}

// Pages numbered 1 to n, one per page.
PaintPages pages(int n) {
  return [n](QPrinter& printer) {
    QPainter painter;
    if (!painter.begin(&printer)) return false;
    for (int i = 1; i <= n; ++i) {
      if (i > 1) printer.newPage();
      painter.drawText(100, 100, QString::number(i));
    }
    return painter.end();
  };
}

TEST(ScriptedDesktop, ThePrintDialogPrintsToTheChosenPdfFileOrIsCancelled) {
  TempDir dir;
  ScriptedDesktop script;
  script.chooseFile(dir.file("salida.pdf"));
  script.cancelFile();
  script.chooseFile(dir.file("otra.pdf"));
  QPrinter printer;
  printer.setDocName("informe.txt");
  EXPECT_TRUE(desktop().printDocument(printer, "/datos/informe.txt", pages(2)));
  EXPECT_EQ(printer.outputFormat(), QPrinter::PdfFormat);
  EXPECT_EQ(prueba::paginas_pdf(dir.file("salida.pdf")), 2);
  EXPECT_FALSE(desktop().printDocument(printer, "/datos/informe.txt", pages(2)));
  EXPECT_FALSE(desktop().printDocument(printer, "/datos/informe.txt", [](QPrinter&) { return false; }));
  using K = Event::Kind;
  EXPECT_EQ(script.events, (std::vector<Event>{{K::PrintDialog, "informe.txt", ""},
                                               {K::PrintDialog, "informe.txt", ""},
                                               {K::PrintDialog, "informe.txt", ""},
                                               messageEvent(kNotPrinted)}));
  EXPECT_TRUE(script.exhausted());
}

TEST(PdfNames, TheDocumentsNameWithPdfForItsExtension) {
  const std::pair<std::string, std::string> proposals[] = {
      {"/datos/informe.txt", "/datos/informe.pdf"},
      {"/datos/informe", "/datos/informe.pdf"},
      {"/da.tos/informe", "/da.tos/informe.pdf"},
      {"/datos/.oculto", "/datos/.oculto.pdf"},
      {"Sin título", "Sin título.pdf"},
      {"Gráficas Obtenidas", "Gráficas Obtenidas.pdf"},
  };
  for (const auto& [document, pdf] : proposals) EXPECT_EQ(pdfProposal(document), pdf) << document;
  // ".pdf" is added to a name chosen without an extension; any other is kept.
  const std::pair<std::string, std::string> chosen[] = {
      {"/datos/informe", "/datos/informe.pdf"},
      {"/da.tos/informe", "/da.tos/informe.pdf"},
      {"/datos/informe.pdf", "/datos/informe.pdf"},
      {"/datos/informe.PDF", "/datos/informe.PDF"},
      {"/datos/informe.doc", "/datos/informe.doc"},
  };
  for (const auto& [name, pdf] : chosen) EXPECT_EQ(pdfChosen(name), pdf) << name;
}

class WithoutAPrinter : public ::testing::Test {
 protected:
  WithoutAPrinter() { script.printerInstalled = false; }
  ~WithoutAPrinter() override {
    EXPECT_TRUE(script.exhausted());
    setPdfCheck(nullptr);
  }
  TempDir dir;
  ScriptedDesktop script;
};

TEST_F(WithoutAPrinter, ADocumentGoesToAPdfFileChosenInASaveDialog) {
  script.chooseFile(dir.file("informe"));  // ".pdf" added
  QPrinter printer(QPrinter::HighResolution);
  printer.setDocName("informe.txt");
  EXPECT_TRUE(desktop().printDocument(printer, "/datos/informe.txt", pages(3)));
  EXPECT_EQ(script.events, (std::vector<Event>{{Event::Kind::Save, "/datos/informe.pdf", kPdfFilter}}));
  EXPECT_EQ(prueba::paginas_pdf(dir.file("informe.pdf")), 3);
  EXPECT_FALSE(std::filesystem::exists(dir.file("informe")));
}

TEST_F(WithoutAPrinter, AWindowsImageGoesToAPdfFileOfOnePage) {
  QWidget w;
  w.setObjectName("cor_grafica");
  w.setWindowTitle("Gráficas Obtenidas");
  w.resize(400, 300);
  script.chooseFile(dir.file("grafica.pdf"));
  EXPECT_TRUE(desktop().printWindow(w, {}));
  using K = Event::Kind;
  EXPECT_EQ(script.events, (std::vector<Event>{{K::Print, "cor_grafica", "Gráficas Obtenidas"},
                                               {K::Save, "Gráficas Obtenidas.pdf", kPdfFilter}}));
  EXPECT_EQ(prueba::paginas_pdf(dir.file("grafica.pdf")), 1);
  EXPECT_NE(prueba::leer(dir.file("grafica.pdf")).find("/Subtype /Image"), std::string::npos);
}

// A file of the chosen name keeps its bytes unless a whole PDF replaces it; the user hears
// why, except after a cancel.
TEST_F(WithoutAPrinter, NothingIsWrittenUnlessTheWholePdfCanBe) {
  struct Case {
    const char* what;
    std::optional<std::string> file;  // nullopt: the dialog is cancelled
    bool refused;                     // by the program's rule
    PaintPages paint;
    std::vector<std::string> messages;
  };
  const std::string existing = dir.file("existente.pdf");
  const std::string question = replaceQuestion(existing);
  const Case cases[] = {
      {"cancelled", std::nullopt, false, pages(1), {}},
      {"refused by the rule", dir.file("existente"), true, pages(1), {"rechazado " + existing}},
      {"the printer did not start", existing, false, [](QPrinter&) { return false; },
       {question, cannotWriteMessage(existing)}},
      {"nothing was painted", existing, false, [](QPrinter&) { return true; }, {question, cannotWriteMessage(existing)}},
      {"a folder that is missing", dir.file("no/existe.pdf"), false, pages(1),
       {cannotWriteMessage(dir.file("no/existe.pdf"))}},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(writeFileBytes(existing, "anterior"));
    script.events.clear();
    script.files.push_back(c.file);
    if (c.messages.size() > 1) script.answerYes();
    setPdfCheck([&c](const std::string& path, const std::vector<std::string>&) {
      if (c.refused) messages().message("rechazado " + path);
      return !c.refused;
    });
    QPrinter printer;
    EXPECT_FALSE(desktop().printDocument(printer, "informe.txt", c.paint)) << c.what;
    EXPECT_EQ(script.messageTexts(), c.messages) << c.what;
    EXPECT_EQ(prueba::leer(existing), "anterior") << c.what;
  }
  EXPECT_FALSE(std::filesystem::exists(dir.file("no")));
}

// A PDF that cannot be written is told with the message of a file that cannot be written,
// naming it, and leaves nothing at its name, beside it or in the temporary folder: a folder
// that is missing, a path under a regular file, a write that fails halfway, and, where the
// system lets the test mount a small disk, a full disk, a read-only one and a full
// temporary folder.
TEST_F(WithoutAPrinter, APdfThatCannotBeWrittenIsToldByNameAndLeavesNothing) {
  const std::string nota = dir.file("nota.txt");
  ASSERT_TRUE(writeFileBytes(nota, "notas de campo"));
  const prueba::DiscoPequeno lleno, solo_lectura(true), temporal_lleno;
  struct Case {
    const char* what;
    std::string pdf;
    std::string temporal;  // the temporary folder while it prints
    bool halfway = false;  // every write fails past a few bytes
  };
  std::vector<Case> cases = {
      {"a folder that is missing", dir.file("falta/grafica.pdf"), dir.str()},
      {"a path under a regular file", nota + "/grafica.pdf", dir.str()},
      {"a write that fails halfway", dir.file("grafica.pdf"), dir.str(), true},
  };
  if (lleno.montado() && lleno.llenar()) cases.push_back({"a full disk", lleno.file("grafica.pdf"), dir.str()});
  if (solo_lectura.montado())
    cases.push_back({"a read-only disk", solo_lectura.file("grafica.pdf"), dir.str()});
  if (temporal_lleno.montado() && temporal_lleno.llenar())
    cases.push_back({"a full temporary folder", dir.file("grafica.pdf"), temporal_lleno.str()});
  if (cases.size() < 6) std::fprintf(stderr, "No small disk could be mounted: its cases are left out.\n");
  QWidget w;
  w.resize(300, 200);
  for (const Case& c : cases) {
    const std::string folder = std::filesystem::path(c.pdf).parent_path().string();
    const bool isFolder = std::filesystem::is_directory(folder);
    const auto antes = isFolder ? prueba::nombres(folder) : std::set<std::string>();
    const auto temporales = prueba::nombres(c.temporal);
    script.events.clear();
    script.chooseFile(c.pdf);
    script.chooseFile(c.pdf);
    {
      const prueba::CarpetaTemporal temporal(c.temporal);
      std::optional<prueba::EscriturasFallidas> limite;
      if (c.halfway) limite.emplace(16);
      QPrinter printer;
      EXPECT_FALSE(desktop().printDocument(printer, "informe.txt", pages(2))) << c.what;
      EXPECT_FALSE(desktop().printWindow(w, {})) << c.what;
    }
    EXPECT_EQ(script.messageTexts(), (std::vector<std::string>(2, cannotWriteMessage(c.pdf)))) << c.what;
    EXPECT_FALSE(std::filesystem::exists(c.pdf)) << c.what;
    if (isFolder) {
      EXPECT_EQ(prueba::nombres(folder), antes) << c.what;
    }
    EXPECT_EQ(prueba::nombres(c.temporal), temporales) << c.what;
  }
  EXPECT_FALSE(std::filesystem::exists(dir.file("falta")));
  EXPECT_EQ(prueba::leer(nota), "notas de campo");
}

// The save dialog asks nothing: an existing file is replaced only after a "Sí", and a "No"
// brings the dialog back with the name chosen. A new file, or a folder's name, asks nothing.
TEST_F(WithoutAPrinter, AnExistingFileIsReplacedOnlyAfterTheUserSaysSo) {
  const std::string existing = dir.file("grafica.pdf");
  const std::string nuevo = dir.file("otra.pdf");
  ASSERT_TRUE(writeFileBytes(existing, "anterior"));
  ASSERT_TRUE(std::filesystem::create_directory(dir.file("carpeta.pdf")));
  QWidget w;
  w.setObjectName("dibujo");
  w.setWindowTitle("Grafico");
  w.resize(300, 200);
  using K = Event::Kind;
  const Event print{K::Print, "dibujo", "Grafico"};
  const Event ask = askEvent(replaceQuestion(existing));
  const Event again{K::Save, existing, kPdfFilter};

  // No, no, then cancelled: the file keeps its bytes.
  script.chooseFile(existing);
  script.answerNo();
  script.chooseFile(existing);
  script.answerNo();
  script.cancelFile();
  EXPECT_FALSE(desktop().printWindow(w, {}));
  EXPECT_EQ(script.events, (std::vector<Event>{print, {K::Save, "Grafico.pdf", kPdfFilter}, ask, again, ask, again}));
  EXPECT_EQ(prueba::leer(existing), "anterior");

  // No, then another name: the new file is written, the old one kept.
  script.events.clear();
  script.chooseFile(existing);
  script.answerNo();
  script.chooseFile(nuevo);
  EXPECT_TRUE(desktop().printWindow(w, {}));
  EXPECT_EQ(script.messageTexts(), std::vector<std::string>{ask.text});
  EXPECT_EQ(prueba::paginas_pdf(nuevo), 1);
  EXPECT_EQ(prueba::leer(existing), "anterior");

  // Sí: replaced. A folder's name is not asked about; it cannot be written.
  script.events.clear();
  script.chooseFile(existing);
  script.answerYes();
  EXPECT_TRUE(desktop().printWindow(w, {}));
  EXPECT_EQ(prueba::paginas_pdf(existing), 1);
  script.chooseFile(dir.file("carpeta.pdf"));
  EXPECT_FALSE(desktop().printWindow(w, {}));
  EXPECT_EQ(script.messageTexts(), (std::vector<std::string>{ask.text, cannotWriteMessage(dir.file("carpeta.pdf"))}));

  // A link to a file asks as the file does, and the PDF goes where it leads; a link to
  // nothing yet asks nothing.
  const std::string enlace = dir.file("enlace.pdf");
  const std::string colgante = dir.file("colgante.pdf");
  ASSERT_TRUE(writeFileBytes(existing, "anterior"));
  std::filesystem::create_symlink(existing, enlace);
  std::filesystem::create_symlink(dir.file("aun-no.pdf"), colgante);
  script.events.clear();
  script.chooseFile(enlace);
  script.answerYes();
  EXPECT_TRUE(desktop().printWindow(w, {}));
  script.chooseFile(colgante);
  EXPECT_TRUE(desktop().printWindow(w, {}));
  EXPECT_EQ(script.messageTexts(), std::vector<std::string>{replaceQuestion(enlace)});
  EXPECT_TRUE(std::filesystem::is_symlink(enlace));
  EXPECT_EQ(prueba::paginas_pdf(existing), 1);
  EXPECT_EQ(prueba::paginas_pdf(dir.file("aun-no.pdf")), 1);
}

// The rule sees the files printed: the document, or the inputs a window names.
TEST_F(WithoutAPrinter, TheRuleSeesTheDocumentOrTheWindowsInputs) {
  std::vector<std::vector<std::string>> seen;
  setPdfCheck([&seen](const std::string&, const std::vector<std::string>& inputs) {
    seen.push_back(inputs);
    return false;
  });
  QWidget w;
  script.chooseFile(dir.file("a.pdf"));
  EXPECT_FALSE(desktop().printWindow(w, {"/datos/norte.txt", "/datos/proyecto.in"}));
  script.chooseFile(dir.file("b.pdf"));
  QPrinter printer;
  EXPECT_FALSE(desktop().printDocument(printer, "/datos/informe.txt", pages(1)));
  EXPECT_EQ(seen, (std::vector<std::vector<std::string>>{{"/datos/norte.txt", "/datos/proyecto.in"}, {"/datos/informe.txt"}}));
  EXPECT_FALSE(std::filesystem::exists(dir.file("a.pdf")));
}

// The real dialogs: Qt's own save dialog for the PDF, and the print dialog when a printer
// is installed. `act` runs on each modal dialog that shows.
class RealDialogs : public ::testing::Test {
 protected:
  RealDialogs() {
    // A window closed by an earlier test, still active until its deferred delete, would
    // become the dialogs' parent and take them with it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    setDesktop(&qt);
    timer.setInterval(10);
    QObject::connect(&timer, &QTimer::timeout, [this] {
      QWidget* shown = QApplication::activeModalWidget();
      if (!shown) return;
      if (auto* box = qobject_cast<QMessageBox*>(shown)) {
        boxes.push_back(box->text().toStdString());
        box->accept();
      } else if (auto* dialog = qobject_cast<QDialog*>(shown)) {
        dialogs.push_back(dialog->metaObject()->className());
        act(*dialog);
      }
    });
    timer.start();
  }
  ~RealDialogs() override { setDesktop(nullptr); }

  QtDesktop qt;
  TempDir dir;
  QTimer timer;
  std::function<void(QDialog&)> act = [](QDialog& d) { d.reject(); };
  std::vector<std::string> dialogs, boxes;
};

// A window that goes away while its file dialog is open takes the dialog with it: the
// dialog counts as cancelled, and nothing is deleted twice.
TEST_F(RealDialogs, AFileDialogWhoseWindowGoesAwayIsCancelled) {
  auto* w = new QWidget;
  w->show();
  w->activateWindow();
  QApplication::setActiveWindow(w);
  ASSERT_EQ(QApplication::activeWindow(), w);
  QPointer<QWidget> guard(w);
  act = [&](QDialog& d) {
    EXPECT_EQ(d.parentWidget(), guard.data());
    delete guard.data();
  };
  EXPECT_EQ(desktop().openFile("(*.txt) (Texto)|*.txt", ""), std::nullopt);
  EXPECT_TRUE(guard.isNull());
}

TEST_F(RealDialogs, WithoutAPrinterTheSaveDialogNamesThePdf) {
  qt.printerInstalled = [] { return false; };
  QStringList filters, proposed;
  act = [&](QDialog& d) {
    auto& files = static_cast<QFileDialog&>(d);
    filters = files.nameFilters();
    proposed = files.selectedFiles();
    // Typed by the user (selectFile leaves a name box with the focus alone).
    files.findChild<QLineEdit*>("fileNameEdit")->setText(QString::fromStdString(dir.file("grafica")));
    d.accept();  // QFileDialog::accept, through the public base
  };
  QWidget w;
  w.setWindowTitle("Grafico");
  w.resize(300, 200);
  EXPECT_TRUE(desktop().printWindow(w, {}));
  EXPECT_EQ(dialogs, std::vector<std::string>{"QFileDialog"});
  EXPECT_EQ(filters, QStringList{"(*.pdf) (Documento PDF) (*.pdf)"});
  ASSERT_EQ(proposed.size(), 1);
  EXPECT_TRUE(proposed.front().endsWith("/Grafico.pdf")) << proposed.front().toStdString();
  EXPECT_EQ(prueba::paginas_pdf(dir.file("grafica.pdf")), 1);

  // Cancelled: no box.
  act = [](QDialog& d) { d.reject(); };
  QPrinter printer;
  EXPECT_FALSE(desktop().printDocument(printer, "informe.txt", pages(1)));
  EXPECT_EQ(dialogs, (std::vector<std::string>{"QFileDialog", "QFileDialog"}));
  EXPECT_TRUE(boxes.empty());
}

TEST_F(RealDialogs, WithAPrinterThePrintDialogComesFirst) {
  qt.printerInstalled = [] { return true; };
  QPrinter printer;
  EXPECT_FALSE(desktop().printDocument(printer, "informe.txt", pages(1)));  // cancelled
  EXPECT_EQ(dialogs, std::vector<std::string>{"QPrintDialog"});
  EXPECT_TRUE(boxes.empty());
}

}  // namespace
}  // namespace platform
