#include "workbench/caja_mascara.h"

#include "workbench/etp_mascaras.h"

namespace etp {

CajaMascara::CajaMascara(QWidget* parent) : QLineEdit(parent) {
  connect(this, &QLineEdit::textEdited, this, [this] { emit cambiado(); });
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
  setText(QString::fromStdString(t));
  return true;
}

}  // namespace etp
