#pragma once
// What the program's two grids share: column widths that hold their texts. Each shown column
// is at least its minimum and as wide as the longest text it holds, header included,
// measured in the grid's font with the cell margins of the style in use, so no text is cut
// short whatever the font. A column shown in the vertical header follows the same rule.

#include <QString>
#include <QTableWidget>
#include <vector>

namespace platform {

class Rejilla : public QTableWidget {
  Q_OBJECT
 public:
  // The narrowest a column may be, in twips (1/1440 inch); a width of 0 hides the column.
  void setColWidth(int columna, int twips);
  // The narrowest a column may be: wide enough for `texto`, the longest text the program
  // writes into it.
  void setColWidthForText(int columna, const QString& texto);
  // The width that shows every shown column without scrolling sideways, frame and vertical
  // scroll bar included, but no wider than most of the screen.
  int anchoParaColumnas() const;

 protected:
  Rejilla(int filas, int columnas, QWidget* parent);

  // The column whose texts the vertical header shows, so that they stay at the left when the
  // grid scrolls sideways. The column itself stays hidden in the grid; its width in twips
  // is the header's least width, and 0 hides the header.
  void columnaEnCabecera(int columna);

  // Every shown column as wide as its longest text and never below its minimum; after the
  // grid is filled or emptied.
  void ajustarColumnas();
  // Widens the column of one cell, or of its header section when `fila` is -1, when its new
  // text needs it.
  void ensanchar(int fila, int columna);

  void changeEvent(QEvent* evento) override;

 private:
  struct Minimo {
    int twips = -1;  // none given
    QString texto;
  };
  Minimo& minimo_de(int columna);
  int minimo(int columna) const;
  void ajustarColumna(int columna);
  void ajustarCabeceraVertical();
  int anchoCabeceraVertical() const;
  int anchoTexto(const QString& texto, const QFont& fuente) const;
  int anchoCelda(int fila, int columna) const;
  int anchoContenido(int columna) const;

  std::vector<Minimo> minimos_;
  int columna_cabecera_ = -1;  // none
};

}  // namespace platform
