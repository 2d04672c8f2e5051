#pragma once
// The read-only preview grid of the tools, addressed like a flexible grid: cells by (row, column) from 0,
// with fixed rows at the top and fixed columns at the left that hold no data.

#include <QString>
#include <QTableWidget>

class RejillaVista : public QTableWidget {
  Q_OBJECT
 public:
  RejillaVista(int filas, int columnas, int filas_fijas, int columnas_fijas,
               QWidget* parent = nullptr);

  int filas() const { return rowCount(); }
  int columnas() const { return columnCount(); }

  void setTextMatrix(int fila, int columna, const QString& texto);
  QString textMatrix(int fila, int columna) const;
  // Width of a column in twips (1/1440 inch); 0 hides it.
  void setColWidth(int columna, int twips);
  // Empties every cell.
  void limpiar();

 private:
  int filas_fijas_;
  int columnas_fijas_;
};
