#pragma once
// Checks that run before the focus leaves a text box, as the original toolkit's validation
// did: on Tab and Backtab in a checked box, on a mouse press that would give the focus to
// another control (or switch a tab page), and on any other loss of focus. A refused check
// swallows the event, or puts the focus back, so the user stays in the box. Focus changes
// caused by popups, menus and window activation run no check, and a message box shown by a
// check never starts a second one.

#include <QObject>
#include <functional>

class QLineEdit;
class QWidget;
class QWindow;

namespace platform {

class FocusChecks : public QObject {
 public:
  struct Hooks {
    // Whether a box has a check.
    std::function<bool(QLineEdit*)> checked;
    // The box's check; false refuses the leave.
    std::function<bool(QLineEdit*)> check;
    // After the focus came into a box, and after it left it with the check passed.
    std::function<void(QLineEdit*)> gotFocus;
    std::function<void(QLineEdit*)> lostFocus;
    // Puts the focus back into a box whose check refused (default: setFocus).
    std::function<void(QLineEdit*)> refocus;
  };

  // Watches every control of `window` that exists now. The window owns it as a member, so
  // that it is gone before the window's own parts are destroyed.
  FocusChecks(QWidget& window, Hooks hooks);

  // Runs the box's check; true when the box may be left.
  bool check(QLineEdit* box);
  // Runs the check and, when it passes, what follows an accepted leave.
  bool leave(QLineEdit* box);

  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool isChecked(QLineEdit* box) const;
  void watchNativeWindow();
  // Runs the check of the box with the focus when a press on `target` would take it away;
  // true when the check refused and the press must be dropped.
  bool pressRefused(QWidget* target);
  // True when a press on `target` takes the focus away from `current`.
  bool pressLeaves(QWidget* target, QLineEdit* current) const;

  QWidget& window_;
  QWindow* native_ = nullptr;
  Hooks hooks_;
  QLineEdit* checked_ = nullptr;  // the box whose check already ran for the coming focus loss
  bool checking_ = false;
};

}  // namespace platform
