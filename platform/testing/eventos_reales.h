#pragma once
// A user's key presses and clicks as real events, for the tests where the focus matters:
// the window made active as the window system makes it, clicks that arrive at the native
// window (where the focus checks see them first), a page's tab clicked, typing over a box's
// text or key by key at a person's pace, Tab and other keys, a real message box answered with
// the mouse.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <functional>
#include <optional>
#include <string>

namespace prueba {

// Shows the window and waits until it is the active one.
inline void activar(QWidget& ventana) {
  ventana.show();
  ventana.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&ventana));
}

// Lets the events that the last action posted run, as the event loop would.
inline void esperar() { QTest::qWait(20); }

// A left click in the middle of `control`, through its window.
inline void pulsar(QWidget& control) {
  QWidget* ventana = control.window();
  QTest::mouseClick(ventana->windowHandle(), Qt::LeftButton, {}, control.mapTo(ventana, control.rect().center()));
  esperar();
}

// A left click on the tab of page `indice`, through its window.
inline void pulsar_pestaña(QTabWidget& pestañas, int indice) {
  QTabBar* barra = pestañas.tabBar();
  QWidget* ventana = pestañas.window();
  const QPoint punto = barra->mapTo(ventana, barra->tabRect(indice).center());
  QTest::mouseClick(ventana->windowHandle(), Qt::LeftButton, {}, punto);
  esperar();
}

// Keys typed one by one at a person's pace into the control that holds the window's focus:
// the window runs between keys.
inline void teclas(QWidget& ventana, const QString& texto) {
  for (const QChar c : texto) {
    QWidget* foco = ventana.focusWidget();
    ASSERT_NE(foco, nullptr);
    QTest::keyClicks(foco, QString(c));
    esperar();
  }
}

// A menu command chosen with the mouse: the menu's title in the window's menu bar, then the
// item in the menu that opens.
inline void elegir(QWidget& ventana, const char* menu, const char* accion) {
  auto* barra = ventana.findChild<QMenuBar*>();
  auto* m = ventana.findChild<QMenu*>(QString::fromUtf8(menu));
  auto* a = ventana.findChild<QAction*>(QString::fromUtf8(accion));
  ASSERT_TRUE(barra && m && a) << menu << " " << accion;
  const QPoint titulo = barra->mapTo(&ventana, barra->actionGeometry(m->menuAction()).center());
  QTest::mouseClick(ventana.windowHandle(), Qt::LeftButton, {}, titulo);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(m));
  QTest::mouseClick(m->windowHandle(), Qt::LeftButton, {}, m->actionGeometry(a).center());
  esperar();
}

// Types over the box's whole text, as the user does with Ctrl+A and the keys.
inline void teclear(QLineEdit& caja, const QString& texto) {
  QTest::keyClick(&caja, Qt::Key_A, Qt::ControlModifier);
  if (texto.isEmpty())
    QTest::keyClick(&caja, Qt::Key_Backspace);
  else
    QTest::keyClicks(&caja, texto);
}

// A key, with its modifiers, in the control that holds the window's focus.
inline void tecla(QWidget& ventana, Qt::Key tecla, Qt::KeyboardModifiers modificadores = {}) {
  QWidget* foco = ventana.focusWidget();
  ASSERT_NE(foco, nullptr);
  QTest::keyClick(foco, tecla, modificadores);
  esperar();
}

// Tab in the control that holds the window's focus.
inline void tab(QWidget& ventana) { tecla(ventana, Qt::Key_Tab); }

// Runs `accion`, which shows a real modal dialog of type `Dialogo`, and once the dialog is
// up runs `manejar` with it; what `accion` returns. A dialog that does not come within ten
// seconds is a test failure, told as "no <que> came".
template <typename Dialogo, typename Accion, typename Manejar>
auto cuando_aparezca(const std::string& que, Accion accion, Manejar manejar) {
  QTimer espera;
  QElapsedTimer pasado;
  pasado.start();
  QObject::connect(&espera, &QTimer::timeout, [&] {
    auto* dialogo = qobject_cast<Dialogo*>(QApplication::activeModalWidget());
    if (dialogo && dialogo->isVisible()) {
      espera.stop();
      manejar(*dialogo);
    } else if (pasado.elapsed() > 10000) {
      espera.stop();
      ADD_FAILURE() << "no " << que << " came";
    }
  });
  espera.start(5);
  return accion();
}

// Runs `accion`, which shows a real modal message box, and once the box is up runs
// `mientras` with it and clicks its button `boton` with the mouse; what `accion` returns. A
// box that does not come within ten seconds, or lacks the button, is a test failure (and
// is closed).
template <typename Accion>
auto responder(const char* boton, Accion accion, const std::function<void(QMessageBox&)>& mientras = {}) {
  return cuando_aparezca<QMessageBox>(std::string("box to answer ") + boton, accion, [&](QMessageBox& caja) {
    if (mientras) mientras(caja);
    for (QAbstractButton* b : caja.buttons()) {
      if (b->text() == QString::fromUtf8(boton)) {
        QTest::mouseClick(b, Qt::LeftButton);
        return;
      }
    }
    ADD_FAILURE() << "no button " << boton << " in the box " << caja.text().toStdString();
    caja.reject();
  });
}

// Runs `accion`, which shows Qt's real file dialog, and once the dialog is up types `ruta`
// into its name box and accepts it, or cancels it when `ruta` is nullopt; what `accion`
// returns. A dialog that does not come within ten seconds is a test failure.
template <typename Accion>
auto responder_fichero(const std::optional<std::string>& ruta, Accion accion) {
  return cuando_aparezca<QFileDialog>("file dialog", accion, [&](QFileDialog& dialogo) {
    auto* nombre = dialogo.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    if (!ruta || !nombre) {
      if (ruta) ADD_FAILURE() << "the file dialog has no name box";
      dialogo.reject();
      return;
    }
    // As typed by the user: the whole path in the name box, over the name the dialog
    // proposed (no other file stays selected), then "Guardar" or "Abrir".
    const QString texto = QString::fromStdString(*ruta);
    dialogo.selectFile(texto);
    nombre->setText(texto);
    static_cast<QDialog&>(dialogo).accept();  // QFileDialog::accept, through the public base
  });
}

}  // namespace prueba
