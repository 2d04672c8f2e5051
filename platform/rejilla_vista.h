#pragma once
// The read-only preview grid of the tools, addressed like a flexible grid: cells by (row, column) from 0,
// with fixed rows at the top and fixed columns at the left that hold no data. A column is as
// wide as its width in twips, or wider when a text needs it.

#include <QString>

#include "platform/rejilla.h"

class RejillaVista : public platform::Rejilla {
  Q_OBJECT
 public:
  RejillaVista(int filas, int columnas, int filas_fijas, int columnas_fijas,
               QWidget* parent = nullptr);

  int filas() const { return rowCount(); }
  int columnas() const { return columnCount(); }

  void setTextMatrix(int fila, int columna, const QString& texto);
  QString textMatrix(int fila, int columna) const;
  // Empties every cell; the columns go back to their widths.
  void limpiar();

 private:
  int filas_fijas_;
  int columnas_fijas_;
};
