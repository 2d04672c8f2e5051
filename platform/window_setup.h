#pragma once
// Small pieces every tool window builds the same way: centring on the screen and named
// menus whose entries run a handler.

#include <QString>
#include <functional>

class QAction;
class QMenu;
class QMenuBar;
class QObject;
class QWidget;

namespace platform {

// Moves the window to the middle of the primary screen (nothing without a screen).
void centerOnScreen(QWidget& window);

// Adds a menu captioned `text` to the bar; the menu and its entry in the bar are both named
// `name`.
QMenu* addNamedMenu(QMenuBar& bar, const QString& text, const QString& name);

// Adds an entry captioned `text` and named `name` that runs `handler` while `receiver` lives.
QAction* addNamedAction(QMenu& menu, const QString& text, const QString& name, QObject& receiver,
                        std::function<void()> handler);

}  // namespace platform
