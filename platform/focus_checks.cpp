#include "platform/focus_checks.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QTabBar>
#include <QWidget>
#include <QWindow>
#include <utility>

namespace platform {
namespace {

// Popups and the menu bar borrow the focus and give it back; the window's focus stays.
bool ignoredReason(Qt::FocusReason reason) {
  return reason == Qt::PopupFocusReason || reason == Qt::MenuBarFocusReason;
}

}  // namespace

FocusChecks::FocusChecks(QWidget& window, Hooks hooks)
    : window_(window), hooks_(std::move(hooks)), holder_(window.focusWidget()) {
  window.installEventFilter(this);
  for (QWidget* w : window.findChildren<QWidget*>()) w->installEventFilter(this);
  watchNativeWindow();
  watchTexts();
}

// A real mouse press gives the focus away before any widget sees the press, so presses are
// watched where they first arrive: at the native window.
void FocusChecks::watchNativeWindow() {
  QWindow* native = window_.window()->windowHandle();
  if (native && native != native_) {
    if (native_) native_->removeEventFilter(this);
    native_ = native;
    native_->installEventFilter(this);
  }
}

// The user's changes come with textEdited before textChanged; a change without it is the
// program's.
void FocusChecks::watchTexts() {
  for (QLineEdit* box : window_.findChildren<QLineEdit*>()) {
    if (!isChecked(box)) continue;
    connect(box, &QLineEdit::textEdited, this, [this] { edited_ = true; });
    connect(box, &QLineEdit::textChanged, this, [this, box] {
      if (!std::exchange(edited_, false)) programText(box);
    });
  }
}

void FocusChecks::programText(QLineEdit* box) {
  if (box == window_.focusWidget() && hooks_.gotFocus) hooks_.gotFocus(box);
}

bool FocusChecks::isChecked(QLineEdit* box) const { return box && hooks_.checked && hooks_.checked(box); }

bool FocusChecks::check(QLineEdit* box) {
  if (!hooks_.check) return true;
  checking_ = true;
  const bool ok = hooks_.check(box);
  checking_ = false;
  return ok;
}

bool FocusChecks::leave(QLineEdit* box) {
  if (!check(box)) return false;
  if (hooks_.lostFocus) hooks_.lostFocus(box);
  return true;
}

void FocusChecks::follow() {
  if (checking_ || returning_) return;
  QWidget* now = window_.focusWidget();
  // The menu bar holds the focus only while it is driven from the keyboard.
  if (now == holder_ || qobject_cast<QMenuBar*>(now)) return;
  auto* left = qobject_cast<QLineEdit*>(holder_.data());
  const bool checked = isChecked(left);
  if (checked) {
    const bool passed = passed_ == left;
    passed_ = nullptr;
    if (!passed && !check(left)) {
      putBack(left);
      return;
    }
  }
  holder_ = now;
  if (checked && hooks_.lostFocus) hooks_.lostFocus(left);
  auto* entered = qobject_cast<QLineEdit*>(now);
  if (entered && holder_ == now && hooks_.gotFocus) hooks_.gotFocus(entered);
}

void FocusChecks::followLater() {
  QMetaObject::invokeMethod(
      this,
      [this] {
        follow();
        // A Tab or press that moved no focus leaves the next leave to its own check.
        if (!checking_) passed_ = nullptr;
      },
      Qt::QueuedConnection);
}

void FocusChecks::putBack(QLineEdit* box) {
  returning_ = box;
  auto back = hooks_.refocus ? hooks_.refocus : [](QLineEdit* b) { b->setFocus(Qt::OtherFocusReason); };
  QMetaObject::invokeMethod(
      this,
      [this, back, box = QPointer<QLineEdit>(box)] {
        if (box) back(box);
        returning_ = nullptr;
        // A box that can no longer hold the focus (hidden, disabled) is given up.
        if (!box || window_.focusWidget() != box) {
          holder_ = nullptr;
          follow();
        }
      },
      Qt::QueuedConnection);
}

bool FocusChecks::pressRefused(QWidget* target) {
  auto* current = qobject_cast<QLineEdit*>(window_.focusWidget());
  if (!target || !isChecked(current) || !pressLeaves(target, current)) return false;
  if (!check(current)) return true;
  passed_ = current;
  return false;
}

bool FocusChecks::pressLeaves(QWidget* target, QLineEdit* current) const {
  // A press on a page tab leaves the page.
  for (QWidget* p = target; p && p != &window_; p = p->parentWidget())
    if (qobject_cast<QTabBar*>(p)) return true;
  // Elsewhere, the control the press gives the focus to, if any.
  QWidget* focused = target;
  while (focused && focused != &window_ && !(focused->focusPolicy() & Qt::ClickFocus))
    focused = focused->parentWidget();
  return focused && focused != &window_ && focused != current && !current->isAncestorOf(focused);
}

bool FocusChecks::eventFilter(QObject* watched, QEvent* event) {
  if (checking_) return false;
  if (watched == native_) {
    if (event->type() != QEvent::MouseButtonPress) return false;
    follow();
    if (returning_) return true;
    QWidget* top = window_.window();
    const QPoint at = top->mapFromGlobal(static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
    QWidget* target = top->childAt(at);
    if (pressRefused(target ? target : top)) return true;
    followLater();
    return false;
  }
  if (watched == &window_) {
    if (event->type() == QEvent::Show || event->type() == QEvent::WinIdChange) watchNativeWindow();
    if (event->type() == QEvent::WindowActivate) follow();
  }
  auto* w = qobject_cast<QWidget*>(watched);
  if (!w) return false;
  auto* box = qobject_cast<QLineEdit*>(w);
  switch (event->type()) {
    case QEvent::FocusIn:
    case QEvent::FocusOut:
      if (!ignoredReason(static_cast<QFocusEvent*>(event)->reason())) follow();
      break;
    case QEvent::KeyPress: {
      const int key = static_cast<QKeyEvent*>(event)->key();
      if (isChecked(box) && (key == Qt::Key_Tab || key == Qt::Key_Backtab)) {
        follow();
        if (returning_ || !check(box)) return true;
        passed_ = box;
        followLater();
      }
      break;
    }
    case QEvent::MouseButtonPress:
      // A press sent straight to a widget (not through the native window) changes no focus
      // by itself, but what it clicks still waits for the check.
      if (!event->spontaneous()) {
        follow();
        if (returning_ || pressRefused(w)) return true;
        followLater();
      }
      break;
    default:
      break;
  }
  return false;
}

}  // namespace platform
