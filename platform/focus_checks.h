#pragma once
// Checks that run before the focus leaves a text box, as the original toolkit's validation
// did: on Tab and Backtab in a checked box, on a mouse press that would give the focus to
// another control (or switch a tab page), and on any other loss of focus. A refused check
// swallows the event, or puts the focus back, so the user stays in the box. Popups, menus
// and the window's activation leave the window's focus where it is and run no check, and a
// message box shown by a check never starts a second one.
//
// The box that holds the focus is followed through the window's own focus, not through the
// focus events alone: while a message box has the activation the focus moves without any
// event, and the leave and the entry still run once the move is seen (right after the Tab
// or press that caused it, or when the window is active again). A text the program sets in
// the box that holds the focus counts as unchanged, as the text it had on entry does.

#include <QObject>
#include <QPointer>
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
    // After the focus came into a box, and after the program set the text of the checked box
    // that holds the focus: the box's text as it is now is its unchanged text.
    std::function<void(QLineEdit*)> gotFocus;
    // After the focus left a box with the check passed.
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
  void watchTexts();
  // Brings the followed control up to the window's focus: the leave of the control that had
  // it (its check first, unless it already passed) and the entry of the one that has it now.
  void follow();
  // The same once the event being delivered has had its effect.
  void followLater();
  // Puts the focus back into a box whose check refused a move already made.
  void putBack(QLineEdit* box);
  // Runs the check of the box with the focus when a press on `target` would take it away;
  // true when the check refused and the press must be dropped.
  bool pressRefused(QWidget* target);
  // True when a press on `target` takes the focus away from `current`.
  bool pressLeaves(QWidget* target, QLineEdit* current) const;
  void programText(QLineEdit* box);

  QWidget& window_;
  QWindow* native_ = nullptr;
  Hooks hooks_;
  QPointer<QWidget> holder_;      // the control whose entry ran last
  QPointer<QLineEdit> passed_;    // the box whose check already passed for the coming leave
  QPointer<QLineEdit> returning_; // a refused box the focus is being put back into
  bool checking_ = false;
  bool edited_ = false;           // the text change under way is the user's
};

}  // namespace platform
