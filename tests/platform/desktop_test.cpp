#include <gtest/gtest.h>
#include <gtest/gtest-spi.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTimer>
#include <QWidget>

#include "platform/modules.h"
#include "platform/qt_desktop.h"
#include "platform/testing/scripted.h"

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

TEST(QtDesktop, StartsProgramsWithAnArgumentList) {
  QtDesktop d;
  EXPECT_TRUE(d.startProgram("/bin/true", {"a b; rm -rf /", "$(x)"}));
  EXPECT_FALSE(d.startProgram("/nonexistent/program", {}));
}

// Printing goes through the print module; with no printer on the machine the user is told
// so, in the real message box.
TEST(QtDesktop, PrintingWithoutAPrinterSaysSo) {
  if (!QPrinterInfo::availablePrinterNames().isEmpty()) GTEST_SKIP() << "this machine has a printer";
  QtDesktop d;
  std::vector<std::string> texts;
  const auto answer = [&] {
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box) return;
      texts.push_back(box->text().toStdString());
      box->buttons().constFirst()->click();
    });
  };
  QWidget w;
  answer();
  EXPECT_FALSE(d.printWindow(w));
  QPrinter printer;
  answer();
  EXPECT_FALSE(d.choosePrinter(printer));
  EXPECT_EQ(texts, (std::vector<std::string>{"No hay ninguna impresora disponible", "No hay ninguna impresora disponible"}));
}

TEST(Modules, GiveTheFunctionsOfTheModulesBesideTheProgramOrNothing) {
  EXPECT_NE(moduleFunction(kChartModule, "brisalde_draw_chart"), nullptr);
  EXPECT_NE(moduleFunction(kPrintModule, "brisalde_print_window"), nullptr);
  EXPECT_EQ(moduleFunction(kChartModule, "brisalde_no_such_function"), nullptr);
  EXPECT_EQ(moduleFunction("brisalde_no_such_module", "brisalde_draw_chart"), nullptr);
}

TEST(QtDesktop, DecimalSeparatorIsOneOfTheTwo) {
  const char c = systemDecimalSeparator();
  EXPECT_TRUE(c == '.' || c == ',');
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
  EXPECT_TRUE(desktop().printWindow(w));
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

TEST(ScriptedDesktop, ThePrintDialogPrintsToTheChosenPdfFileOrIsCancelled) {
  ScriptedDesktop script;
  script.chooseFile("/tmp/salida.pdf");
  script.cancelFile();
  QPrinter printer;
  printer.setDocName("informe.txt");
  EXPECT_TRUE(desktop().choosePrinter(printer));
  EXPECT_EQ(printer.outputFormat(), QPrinter::PdfFormat);
  EXPECT_EQ(printer.outputFileName(), "/tmp/salida.pdf");
  EXPECT_FALSE(desktop().choosePrinter(printer));
  using K = Event::Kind;
  EXPECT_EQ(script.events, (std::vector<Event>{{K::PrintDialog, "informe.txt", ""}, {K::PrintDialog, "informe.txt", ""}}));
  EXPECT_TRUE(script.exhausted());
}

}  // namespace
}  // namespace platform
