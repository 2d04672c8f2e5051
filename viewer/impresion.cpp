/*
 * Prints plain text on a QPrinter. paginar splits the text at newlines and form feeds into pages
 * of printable lines. imprimir_texto finds the widest line and shrinks the font until that line
 * fits the page width. It then paginates by the number of lines that fit the page height and
 * paints the requested page range.
 */
#include "viewer/impresion.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr int kTabulador = 8;

// The line as a printer puts it on paper: tabs expanded, control characters dropped (DEL
// and the C1 controls too, which the file's undefined bytes decode to).
QString linea_impresa(const QString& linea) {
  QString out;
  out.reserve(linea.size());
  for (const QChar c : linea) {
    if (c == QLatin1Char('\t'))
      out += QString(kTabulador - out.size() % kTabulador, QLatin1Char(' '));
    else if (c.category() != QChar::Other_Control)
      out += c;
  }
  return out;
}

}  // namespace

std::vector<QStringList> paginar(const QString& texto, int lineas_por_pagina) {
  lineas_por_pagina = std::max(lineas_por_pagina, 1);
  std::vector<QStringList> paginas(1);
  QStringList lineas = texto.split(QLatin1Char('\n'));
  if (lineas.back().isEmpty()) lineas.removeLast();  // the last line's end
  for (const QString& linea : lineas) {
    const QStringList trozos = linea.split(QLatin1Char('\f'));
    for (qsizetype i = 0; i < trozos.size(); ++i) {
      // A form feed starts a new page only when the current page has lines, so "a\f\fb" gives two
      // pages, not a blank page between them.
      if (i > 0 && !paginas.back().isEmpty()) paginas.emplace_back();
      // The empty pieces beside a form feed print nothing, but an empty line with no form feed
      // still prints as a blank line.
      if (trozos[i].isEmpty() && trozos.size() > 1) continue;
      if (paginas.back().size() == lineas_por_pagina) paginas.emplace_back();
      paginas.back() << linea_impresa(trozos[i]);
    }
  }
  if (paginas.size() > 1 && paginas.back().isEmpty()) paginas.pop_back();
  return paginas;
}

int imprimir_texto(QPrinter& impresora, const QString& texto, const QFont& fuente) {
  QPainter pintor;
  if (!pintor.begin(&impresora)) return -1;
  const QRectF hoja(QPointF(0, 0), QSizeF(pintor.viewport().size()));

  // The widest line sets the size: smaller than on screen only when it would not fit.
  qsizetype columnas = 1;
  for (const QStringList& pagina : paginar(texto, std::numeric_limits<int>::max()))
    for (const QString& linea : pagina) columnas = std::max(columnas, linea.size());
  QFont letra(fuente);
  // A font set in pixels has no point size; at 96 pixels to the inch, 16 px gives 12 pt.
  if (letra.pointSizeF() <= 0) letra.setPointSizeF(letra.pixelSize() * 72.0 / 96.0);
  for (int intento = 0; intento < 8; ++intento) {
    const double ancho = QFontMetricsF(letra, &impresora).horizontalAdvance(QString(columnas, QLatin1Char('0')));
    if (ancho <= hoja.width()) break;
    // The size is scaled by the width ratio less 0.5%, and this is retried up to eight times,
    // because the measured width need not shrink in exact proportion.
    letra.setPointSizeF(letra.pointSizeF() * hoja.width() / ancho * 0.995);
  }
  pintor.setFont(letra);
  const QFontMetricsF medidas(letra, &impresora);
  const int por_pagina = static_cast<int>(std::floor(hoja.height() / medidas.lineSpacing()));
  const std::vector<QStringList> paginas = paginar(texto, por_pagina);

  int primera = 1;
  int ultima = static_cast<int>(paginas.size());
  // The range counts from 1, and its last page is clamped to the pages that exist and never falls
  // before the first.
  if (impresora.printRange() == QPrinter::PageRange && impresora.fromPage() > 0) {
    primera = impresora.fromPage();
    ultima = std::min(ultima, std::max(impresora.toPage(), primera));
  }
  int impresas = 0;
  for (int p = primera; p <= ultima; ++p) {
    if (impresas > 0 && !impresora.newPage()) break;
    double y = medidas.ascent();
    for (const QString& linea : paginas[p - 1]) {
      pintor.drawText(QPointF(0, y), linea);
      y += medidas.lineSpacing();
    }
    ++impresas;
  }
  pintor.end();
  return impresas;
}
