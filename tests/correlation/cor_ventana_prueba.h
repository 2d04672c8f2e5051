#pragma once
// Fixture of the window tests: a scripted desktop (an unexpected box or dialog fails the
// test), a temporary program folder, the program-wide state emptied, and the three
// stations of the expected report copied into the test's folder.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

#include "cor_prueba.h"
#include "correlation/cor_entradas.h"
#include "platform/program_folder.h"
#include "platform/testing/scripted.h"

namespace cor_prueba {

class VentanaPrueba : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::setProgramFolder(dir.str() + "/");
    correlacion::estado() = {};
  }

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

  // The run of the expected report: norte, centro and sur in boxes 1, 4 and 9, years 1952
  // to 1961, coefficient 0.995.
  correlacion::EntradasCorrelacion tres_estaciones() {
    correlacion::EntradasCorrelacion e;
    e.series[0] = escribir(dir, "norte.txt", esperado("norte.txt"));
    e.series[3] = escribir(dir, "centro.txt", esperado("centro.txt"));
    e.series[8] = escribir(dir, "sur.txt", esperado("sur.txt"));
    e.a_inicio = "1952";
    e.a_fin = "1961";
    e.coeficiente = "0.995";
    e.resultados = dir.file("informe.txt");
    e.titular = "Cuenca del Duero";
    return e;
  }

  static platform::Event ventana(const char* nombre, const char* titulo,
                                 platform::Event::Kind kind = platform::Event::Kind::Modal) {
    return {kind, nombre, titulo};
  }

  platform::ScriptedDesktop desktop;
  platform::TempDir dir;
};

}  // namespace cor_prueba
