#include "workbench/caja_mascara.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>

#include "workbench/etp_mascaras.h"

namespace etp {

CajaMascara::CajaMascara(QWidget* parent) : QLineEdit(parent) {
  connect(this, &QLineEdit::textEdited, this, [this] { editado_ = true; });
}

void CajaMascara::poner_mascara(const std::string& mascara) {
  mascara_ = mascara;
  // Qt's mask does the typing: "9" is an optional digit, every other character of ours is
  // a literal, and a blank fills the places left empty.
  QString qt;
  for (char c : mascara) {
    if (c == '#') {
      qt += QLatin1Char('9');
    } else {
      qt += QLatin1Char('\\');
      qt += QLatin1Char(c);
    }
  }
  setInputMask(mascara.empty() ? QString() : qt + QStringLiteral("; "));
}

std::string CajaMascara::texto() const {
  // text() drops the blank places of a masked box; the display keeps them.
  return (mascara_.empty() ? text() : displayText()).toStdString();
}

bool CajaMascara::poner(const std::string& t) {
  if (!mascara_.empty() && !cabe_en_mascara(t, mascara_)) return false;
  editado_ = false;
  setText(QString::fromStdString(t));
  return true;
}

void CajaMascara::terminar() {
  if (!editado_) return;
  editado_ = false;
  emit cambiado();
}

void CajaMascara::focusOutEvent(QFocusEvent* event) {
  QLineEdit::focusOutEvent(event);
  // The user comes back to a window that went inactive and goes on typing; the box's own
  // context menu is part of its editing.
  const QWidget* menu = QApplication::activePopupWidget();
  const bool propio = event->reason() == Qt::PopupFocusReason && menu && menu->parentWidget() == this;
  if (event->reason() != Qt::ActiveWindowFocusReason && !propio) terminar();
}

void CajaMascara::keyPressEvent(QKeyEvent* event) {
  QLineEdit::keyPressEvent(event);
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) terminar();
}

// A click past the last place, where nothing can be typed (a blank box shows a short text),
// puts the cursor on the first place, as Tab does.
void CajaMascara::mouseReleaseEvent(QMouseEvent* event) {
  QLineEdit::mouseReleaseEvent(event);
  const size_t primera = mascara_.find('#');
  if (primera == std::string::npos || hasSelectedText() || cursorPosition() < static_cast<int>(mascara_.size()))
    return;
  setCursorPosition(static_cast<int>(primera));
}

}  // namespace etp
