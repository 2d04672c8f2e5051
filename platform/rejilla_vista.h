#pragma once
// The read-only preview grid of the tools, addressed like a flexible grid: cells by (row, column) from 0,
// with fixed rows at the top and fixed columns at the left that hold no data. A column is as
// wide as its width in twips, or wider when a text needs it.
//
// The fixed row and column stay in view when the grid scrolls: the fixed row's texts show in
// the horizontal header and the fixed column's in the vertical header, while the model keeps
// every row and column so that the cells keep their (row, column). A header holds one row or
// column of sections, so the grid has at most one fixed row and one fixed column. The fixed
// column always reads as hidden (isColumnHidden); the vertical header shows it while its
// width is above 0. The corner cell of a fixed row and column keeps its text but shows
// nowhere.

#include <QString>

#include "platform/rejilla.h"

class RejillaVista : public platform::Rejilla {
  Q_OBJECT
 public:
  // `filas_fijas` and `columnas_fijas` are 0 or 1.
  RejillaVista(int filas, int columnas, int filas_fijas, int columnas_fijas,
               QWidget* parent = nullptr);

  int filas() const { return rowCount(); }
  int columnas() const { return columnCount(); }

  void setTextMatrix(int fila, int columna, const QString& texto);
  QString textMatrix(int fila, int columna) const;
  // Empties every cell, fixed ones included; the columns go back to their widths.
  void limpiar();

 private:
  // Where the text of a cell is kept: a header item for a fixed cell, the model's item for
  // the others and the corner.
  QTableWidgetItem* celda(int fila, int columna) const;

  bool fila_fija_;
  bool columna_fija_;
};
