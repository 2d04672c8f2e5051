#pragma once
// Every window of the tool centres itself on the screen when it loads.

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace correlacion {

inline void centrar(QWidget& w) {
  if (const QScreen* pantalla = QGuiApplication::primaryScreen()) {
    const QRect area = pantalla->geometry();
    w.move((area.width() - w.width()) / 2, (area.height() - w.height()) / 2);
  }
}

}  // namespace correlacion
