#include "platform/window_setup.h"

#include <QAction>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QWidget>

namespace platform {

void centerOnScreen(QWidget& window) {
  if (const QScreen* pantalla = QGuiApplication::primaryScreen()) {
    const QRect area = pantalla->geometry();
    window.move((area.width() - window.width()) / 2, (area.height() - window.height()) / 2);
  }
}

QMenu* addNamedMenu(QMenuBar& bar, const QString& text, const QString& name) {
  QMenu* menu = bar.addMenu(text);
  menu->setObjectName(name);
  menu->menuAction()->setObjectName(name);
  return menu;
}

QAction* addNamedAction(QMenu& menu, const QString& text, const QString& name, QObject& receiver,
                        std::function<void()> handler) {
  QAction* action = menu.addAction(text);
  action->setObjectName(name);
  QObject::connect(action, &QAction::triggered, &receiver, [handler = std::move(handler)] { handler(); });
  return action;
}

}  // namespace platform
