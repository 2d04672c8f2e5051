#pragma once
// Fixture of the window tests: a scripted desktop (an unexpected box or dialog fails the
// test), a temporary program folder, and the controls found by their names.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QLineEdit>
#include <QWidget>

#include "doublemass/dm_entradas.h"
#include "dm_prueba.h"
#include "platform/program_folder.h"
#include "platform/testing/scripted.h"

namespace dm_prueba {

class VentanaPrueba : public ::testing::Test {
 protected:
  void SetUp() override { platform::setProgramFolder(dir.str() + "/"); }

  void TearDown() override {
    EXPECT_TRUE(desktop.exhausted()) << "answers left unused";
    // The tool's windows delete themselves on closing; the tests' own stay theirs.
    for (QWidget* w : QApplication::topLevelWidgets()) w->close();
    borrar_cerradas();
  }

  // Destroys the windows that closed themselves.
  static void borrar_cerradas() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

  // The visible top-level windows with that object name.
  static int visibles(const char* nombre) {
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == QLatin1String(nombre) && w->isVisible()) ++n;
    return n;
  }

  static QLineEdit* caja(QWidget& w, const QString& nombre) {
    auto* e = w.findChild<QLineEdit*>(nombre);
    EXPECT_NE(e, nullptr) << nombre.toStdString();
    return e;
  }

  // Three series 1990 to 1995 and a valid form that uses them in boxes 1, 4 and 7.
  doblemasa::EntradasDobleMasa tres_series() {
    doblemasa::EntradasDobleMasa e;
    e.series[0] = escribir(dir, "norte.txt", serie(1990, {10, 20, 30, 40, 50, 60}));
    e.series[3] = escribir(dir, "centro.txt", serie(1990, {1.5, 2.5, 3.5, 4.5, 5.5, 6.5}));
    e.series[6] = escribir(dir, "sur.txt", serie(1990, {100, 0, 100, 0, 100, 0}));
    e.a_inicio = "1990";
    e.a_fin = "1995";
    e.informe = dir.file("informe.txt");
    e.titulo = "Prueba";
    e.titular = "Cuenca";
    return e;
  }

  platform::ScriptedDesktop desktop;
  platform::TempDir dir;
};

}  // namespace dm_prueba
