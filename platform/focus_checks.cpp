#include "platform/focus_checks.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTabBar>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

namespace platform {
namespace {

bool ignoredReason(Qt::FocusReason reason) {
  return reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason ||
         reason == Qt::MenuBarFocusReason;
}

}  // namespace

FocusChecks::FocusChecks(QWidget& window, Hooks hooks)
    : window_(window), hooks_(std::move(hooks)) {
  window.installEventFilter(this);
  for (QWidget* w : window.findChildren<QWidget*>()) w->installEventFilter(this);
  watchNativeWindow();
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

bool FocusChecks::pressRefused(QWidget* target) {
  auto* current = qobject_cast<QLineEdit*>(window_.focusWidget());
  if (!target || !isChecked(current) || !pressLeaves(target, current)) return false;
  if (!check(current)) return true;
  checked_ = current;
  return false;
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
    QWidget* top = window_.window();
    const QPoint at = top->mapFromGlobal(static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
    QWidget* target = top->childAt(at);
    return pressRefused(target ? target : top);
  }
  if (watched == &window_ && (event->type() == QEvent::Show || event->type() == QEvent::WinIdChange))
    watchNativeWindow();
  auto* w = qobject_cast<QWidget*>(watched);
  if (!w) return false;
  auto* box = qobject_cast<QLineEdit*>(w);
  switch (event->type()) {
    case QEvent::FocusIn: {
      if (ignoredReason(static_cast<QFocusEvent*>(event)->reason())) break;
      if (box && hooks_.gotFocus) hooks_.gotFocus(box);
      break;
    }
    case QEvent::KeyPress: {
      const int key = static_cast<QKeyEvent*>(event)->key();
      if (isChecked(box) && (key == Qt::Key_Tab || key == Qt::Key_Backtab)) {
        if (!check(box)) return true;
        checked_ = box;
      }
      break;
    }
    case QEvent::MouseButtonPress:
      // A press sent straight to a widget (not through the native window) changes no focus
      // by itself, but what it clicks still waits for the check.
      if (!event->spontaneous() && pressRefused(w)) return true;
      break;
    case QEvent::FocusOut: {
      if (!isChecked(box) || ignoredReason(static_cast<QFocusEvent*>(event)->reason())) break;
      const bool already = checked_ == box;
      checked_ = nullptr;
      if (!already && !check(box)) {
        auto back = hooks_.refocus ? hooks_.refocus : [](QLineEdit* b) { b->setFocus(Qt::OtherFocusReason); };
        QMetaObject::invokeMethod(box, [back, box] { back(box); }, Qt::QueuedConnection);
        break;
      }
      if (hooks_.lostFocus) hooks_.lostFocus(box);
      break;
    }
    default:
      break;
  }
  return false;
}

}  // namespace platform
