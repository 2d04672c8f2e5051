/*
 * A read-only grid in which the first row and the first column may stay fixed, like a flex grid.
 * The fixed row is shown by the horizontal header and the fixed column by the vertical one
 * (columnaEnCabecera). celda maps a (row, column) pair to a header item or a cell item, and
 * setTextMatrix and textMatrix go through it. limpiar gives every position an empty item and
 * resizes the columns.
 */
#include "platform/rejilla_vista.h"

#include <QHeaderView>

namespace {

// The headers show the fixed cells as the grid shows the others: texts to the right, and
// nothing for the user to click, select or drag.
void comoCeldasFijas(QHeaderView& cabecera) {
  cabecera.setSectionsClickable(false);
  cabecera.setHighlightSections(false);
  cabecera.setSectionResizeMode(QHeaderView::Fixed);
  cabecera.setDefaultAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

}  // namespace

RejillaVista::RejillaVista(int filas, int columnas, int filas_fijas, int columnas_fijas,
                           QWidget* parent)
    : Rejilla(filas, columnas, parent), fila_fija_(filas_fijas > 0), columna_fija_(columnas_fijas > 0) {
  // Only one fixed row and one fixed column are supported.
  Q_ASSERT(filas_fijas <= 1 && columnas_fijas <= 1);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionMode(QAbstractItemView::NoSelection);
  setFocusPolicy(Qt::NoFocus);
  setCornerButtonEnabled(false);
  comoCeldasFijas(*horizontalHeader());
  comoCeldasFijas(*verticalHeader());
  verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
  horizontalHeader()->setVisible(fila_fija_);
  verticalHeader()->setVisible(columna_fija_);
  // The fixed row's own cells stay hidden; its texts live in the horizontal header items.
  if (fila_fija_ && rowCount() > 0) setRowHidden(0, true);
  if (columna_fija_ && columnCount() > 0) columnaEnCabecera(0);
  limpiar();
}

QTableWidgetItem* RejillaVista::celda(int fila, int columna) const {
  if (fila < 0 || fila >= rowCount() || columna < 0 || columna >= columnCount()) return nullptr;
  const bool en_fila_fija = fila_fija_ && fila == 0;
  const bool en_columna_fija = columna_fija_ && columna == 0;
  // When both are fixed, (0,0) is the corner and falls through to item(0,0), a hidden cell.
  if (en_fila_fija && !en_columna_fija) return horizontalHeaderItem(columna);
  if (en_columna_fija && !en_fila_fija) return verticalHeaderItem(fila);
  return item(fila, columna);
}

void RejillaVista::setTextMatrix(int fila, int columna, const QString& texto) {
  if (QTableWidgetItem* c = celda(fila, columna)) {
    c->setText(texto);
    // -1 tells ensanchar to measure the header section, not a cell.
    ensanchar(fila_fija_ && fila == 0 ? -1 : fila, columna);
  }
}

QString RejillaVista::textMatrix(int fila, int columna) const {
  const QTableWidgetItem* c = celda(fila, columna);
  return c ? c->text() : QString();
}

void RejillaVista::limpiar() {
  for (int f = 0; f < rowCount(); ++f) {
    for (int c = 0; c < columnCount(); ++c) {
      auto* nueva = new QTableWidgetItem();
      // Enabled only: cells can be neither selected nor edited.
      nueva->setFlags(Qt::ItemIsEnabled);
      nueva->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      setItem(f, c, nueva);
    }
  }
  // Empty header items, or the headers would number the sections.
  if (fila_fija_)
    for (int c = 0; c < columnCount(); ++c) setHorizontalHeaderItem(c, new QTableWidgetItem());
  if (columna_fija_)
    for (int f = 0; f < rowCount(); ++f) setVerticalHeaderItem(f, new QTableWidgetItem());
  ajustarColumnas();
}
