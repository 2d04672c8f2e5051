#pragma once
// What a label shows, read as a screen reader reads it: the text itself when the label shows
// plain text, the text of its markup when it shows rich text ("a<b>c</b>" reads "ac").

#include <QAccessible>
#include <QLabel>
#include <QString>

namespace prueba {

inline QString texto_mostrado(QLabel& etiqueta) {
  QAccessibleInterface* accesible = QAccessible::queryAccessibleInterface(&etiqueta);
  return accesible ? accesible->text(QAccessible::Name) : QStringLiteral("<sin interfaz accesible>");
}

}  // namespace prueba
