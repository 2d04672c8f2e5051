#pragma once
// Fixture of the window tests: a scripted desktop (an unexpected box or dialog fails the
// test), a temporary program folder, and the controls found by their names.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QLineEdit>
#include <QWidget>

#include "platform/program_folder.h"
#include "platform/testing/scripted.h"
#include "ti_prueba.h"

namespace ti_prueba {

class VentanaPrueba : public ::testing::Test {
 protected:
  void SetUp() override { platform::setProgramFolder(dir.str() + "/"); }

  void TearDown() override {
    EXPECT_TRUE(desktop.exhausted()) << "answers left unused";
    for (QWidget* w : QApplication::topLevelWidgets()) w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  static QLineEdit* caja(QWidget& w, const QString& nombre) {
    auto* e = w.findChild<QLineEdit*>(nombre);
    EXPECT_NE(e, nullptr) << nombre.toStdString();
    return e;
  }

  platform::ScriptedDesktop desktop;
  platform::TempDir dir;
};

}  // namespace ti_prueba
