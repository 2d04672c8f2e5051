#include "viewer/visor.h"

#include <QFileInfo>
#include <QFontDatabase>
#include <QPlainTextEdit>

#include "platform/cp1252.h"
#include "platform/textfile.h"

std::optional<QString> texto_visor(const std::string& ruta) {
  const auto bytes = platform::readFileBytes(ruta);
  if (!bytes) return std::nullopt;
  QString texto = QString::fromStdString(platform::cp1252ToUtf8(*bytes));
  texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  texto.replace(QChar('\r'), QChar('\n'));
  return texto;
}

Visor::Visor(QWidget* parent) : QMainWindow(parent) {
  setObjectName(QStringLiteral("visor"));
  setWindowTitle(QStringLiteral("Brisalde"));
  texto_ = new QPlainTextEdit(this);
  texto_->setObjectName(QStringLiteral("texto"));
  texto_->setReadOnly(true);
  texto_->setLineWrapMode(QPlainTextEdit::NoWrap);
  QFont fijo = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  fijo.setFamilies({fijo.family(), QStringLiteral("DejaVu Sans Mono"), QStringLiteral("Liberation Mono"),
                    QStringLiteral("Courier New")});
  fijo.setStyleHint(QFont::TypeWriter);
  fijo.setFixedPitch(true);
  texto_->setFont(fijo);
  setCentralWidget(texto_);
  resize(820, 600);
}

bool Visor::abrir(const std::string& ruta) {
  const auto texto = texto_visor(ruta);
  texto_->setPlainText(texto.value_or(QString()));
  setWindowTitle(QFileInfo(QString::fromStdString(ruta)).fileName() + QStringLiteral(" - Brisalde"));
  return texto.has_value();
}

QString Visor::texto() const { return texto_->toPlainText(); }
