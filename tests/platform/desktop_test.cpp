#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <QWidget>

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

}  // namespace
}  // namespace platform
