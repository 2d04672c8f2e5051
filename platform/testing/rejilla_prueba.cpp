/*
 * Checks grid layouts for tests. textos_recortados compares each visible text's pixel width, plus
 * the style's margins, with the width it is given and records the texts that do not fit.
 * cabecera_en walks from the widget under a point up to the grid to find the header section there.
 * pixeles converts twips at the widget's logical DPI.
 */
#include "platform/testing/rejilla_prueba.h"

#include <QFontMetricsF>
#include <QHeaderView>
#include <QStyle>
#include <QTableWidget>
#include <algorithm>
#include <cmath>

namespace platform::prueba {

namespace {

// Whole pixels the text takes in `fuente`.
int avance(const QFont& fuente, const QString& texto) {
  // Rounds up, so an advance of 40.2 pixels counts as 41 and a text never passes by a fraction.
  return static_cast<int>(std::ceil(QFontMetricsF(fuente).horizontalAdvance(texto)));
}

}  // namespace

std::vector<std::string> textos_recortados(const QTableWidget& rejilla) {
  std::vector<std::string> recortados;
  const auto anotar = [&recortados](int fila, int columna, const QString& texto) {
    recortados.push_back(std::to_string(fila) + "," + std::to_string(columna) + ": " + texto.toStdString());
  };
  // A cell draws its text between two margins, inside the grid line at its right.
  const int margen_celda = rejilla.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &rejilla) + 1;
  // A shown grid line takes one pixel of the column's width.
  const int linea = rejilla.showGrid() ? 1 : 0;
  const QHeaderView* cabecera = rejilla.horizontalHeader();
  const int margen_cabecera = cabecera->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, cabecera);
  for (int c = 0; c < rejilla.columnCount(); ++c) {
    if (rejilla.isColumnHidden(c)) continue;
    const int ancho = rejilla.columnWidth(c);
    if (!cabecera->isHidden()) {
      const QString titulo = rejilla.model()->headerData(c, Qt::Horizontal).toString();
      // Example: a 50-pixel title with margin 3 needs 56, so a 55-pixel section records "-1,c:
      // title".
      if (avance(cabecera->font(), titulo) + 2 * margen_cabecera > ancho) anotar(-1, c, titulo);
    }
    for (int f = 0; f < rejilla.rowCount(); ++f) {
      const QTableWidgetItem* celda = rejilla.item(f, c);
      if (!celda || celda->text().isEmpty()) continue;
      // The item's own font counts only when it set one; otherwise the text draws in the grid's
      // font.
      const QFont fuente = celda->data(Qt::FontRole).isValid() ? celda->font() : rejilla.font();
      // Example: a 60-pixel text with cell margin 3 and a grid line needs 60+6+1=67, so a 66-pixel
      // column records it.
      if (avance(fuente, celda->text()) + 2 * margen_celda + linea > ancho) anotar(f, c, celda->text());
    }
  }
  // The vertical header's texts, in the width the grid gives the header when it lays it out
  // (it may not have yet).
  const QHeaderView* lateral = rejilla.verticalHeader();
  if (!lateral->isHidden()) {
    const int margen = lateral->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, lateral);
    // Clamps the size hint between the header's minimum and maximum widths, the width the grid
    // would lay it out at.
    const int ancho =
        std::min(std::max(lateral->minimumWidth(), lateral->sizeHint().width()), lateral->maximumWidth());
    for (int f = 0; f < rejilla.rowCount(); ++f) {
      if (rejilla.isRowHidden(f)) continue;
      const QString titulo = rejilla.model()->headerData(f, Qt::Vertical).toString();
      if (avance(lateral->font(), titulo) + 2 * margen > ancho) anotar(f, -1, titulo);
    }
  }
  return recortados;
}

std::optional<EnCabecera> cabecera_en(const QTableWidget& rejilla, QPoint punto) {
  // childAt gives the deepest widget, such as a header's viewport, so the loop climbs through the
  // parents until it finds a header or reaches the grid.
  for (const QWidget* w = rejilla.childAt(punto); w && w != &rejilla; w = w->parentWidget()) {
    const auto* cabecera = qobject_cast<const QHeaderView*>(w);
    if (!cabecera) continue;
    const QPoint p = cabecera->mapFrom(&rejilla, punto);
    // A horizontal header is indexed by x and a vertical one by y; a point past the last section
    // gives -1.
    const int seccion = cabecera->logicalIndexAt(cabecera->orientation() == Qt::Horizontal ? p.x() : p.y());
    if (seccion < 0) return std::nullopt;
    return EnCabecera{cabecera->orientation(), seccion,
                      rejilla.model()->headerData(seccion, cabecera->orientation()).toString()};
  }
  return std::nullopt;
}

// There are 1440 twips to an inch and integer division truncates: 100 twips at 96 DPI gives
// 9600/1440, which is 6.
int pixeles(const QWidget& w, int twips) { return twips * w.logicalDpiX() / 1440; }

}  // namespace platform::prueba
