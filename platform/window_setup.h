#pragma once
// Small pieces every tool window builds the same way: centring on the screen, named menus
// whose entries run a handler, and one-line boxes.
//
// Every text box (QLineEdit) of a program that builds its windows with these pieces holds
// one line, as one-line boxes on the desktop do: a line break pasted, dropped, typed or set
// into it becomes a blank. The application takes this on when it starts; no window needs to
// ask for it. (A masked box's mask already drops a line break as any character it does not
// take.)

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

// A text as a one-line box holds it: each line break (CR LF, CR or LF) becomes one blank.
QString oneLine(const QString& text);

// Adds an entry captioned `text` and named `name` that runs `handler` while `receiver` lives.
QAction* addNamedAction(QMenu& menu, const QString& text, const QString& name, QObject& receiver,
                        std::function<void()> handler);

}  // namespace platform
