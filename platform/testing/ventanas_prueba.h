#pragma once
// Fixture of the tools' window tests: a scripted desktop (an unexpected box or dialog fails
// the test), a temporary program folder, and the controls found by their names.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QLineEdit>
#include <QWidget>

#include "platform/program_folder.h"
#include "platform/testing/scripted.h"
#include "platform/testing/temp_dir.h"

namespace prueba {

class PruebaDeVentanas : public ::testing::Test {
 protected:
  void SetUp() override { platform::setProgramFolder(dir.str() + "/"); }

  void TearDown() override {
    EXPECT_TRUE(desktop.exhausted()) << "answers left unused";
    desktop.modalHandlers.clear();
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

  template <typename T = QLineEdit>
  static T* control(QWidget& w, const QString& nombre) {
    auto* c = w.findChild<T*>(nombre);
    EXPECT_NE(c, nullptr) << nombre.toStdString();
    return c;
  }
  static QLineEdit* caja(QWidget& w, const QString& nombre) { return control<QLineEdit>(w, nombre); }

  platform::ScriptedDesktop desktop;
  platform::TempDir dir;
};

}  // namespace prueba
