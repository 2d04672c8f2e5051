#include "platform/rejilla_vista.h"

#include <QHeaderView>

RejillaVista::RejillaVista(int filas, int columnas, int filas_fijas, int columnas_fijas,
                           QWidget* parent)
    : Rejilla(filas, columnas, parent),
      filas_fijas_(filas_fijas),
      columnas_fijas_(columnas_fijas) {
  horizontalHeader()->hide();
  verticalHeader()->hide();
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionMode(QAbstractItemView::NoSelection);
  setFocusPolicy(Qt::NoFocus);
  verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
  limpiar();
}

void RejillaVista::setTextMatrix(int fila, int columna, const QString& texto) {
  if (QTableWidgetItem* celda = item(fila, columna)) {
    celda->setText(texto);
    ensanchar(fila, columna);
  }
}

QString RejillaVista::textMatrix(int fila, int columna) const {
  const QTableWidgetItem* celda = item(fila, columna);
  return celda ? celda->text() : QString();
}

void RejillaVista::limpiar() {
  const QBrush fija = palette().brush(QPalette::Button);
  for (int f = 0; f < rowCount(); ++f) {
    for (int c = 0; c < columnCount(); ++c) {
      auto* celda = new QTableWidgetItem();
      celda->setFlags(Qt::ItemIsEnabled);
      celda->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      if (f < filas_fijas_ || c < columnas_fijas_) celda->setBackground(fija);
      setItem(f, c, celda);
    }
  }
  ajustarColumnas();
}
