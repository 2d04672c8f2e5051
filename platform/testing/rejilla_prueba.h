#pragma once
// What the grid tests check of the columns: that every text shows whole in its cell, which
// header stands where, and widths given in twips.

#include <QPoint>
#include <QString>
#include <optional>
#include <string>
#include <vector>

class QTableWidget;
class QWidget;

namespace platform::prueba {

// The texts a grid would cut short with an ellipsis, as "fila,columna: texto" (the header
// as row -1, the vertical header as column -1): a cell's text, measured in its font, plus
// the cell's margins and grid line must fit the column's width, a header's text plus the
// header's margins its section. Hidden rows of the vertical header and hidden columns are
// skipped.
std::vector<std::string> textos_recortados(const QTableWidget& rejilla);

// The header section that shows at `punto` of the grid (in the grid's own coordinates), with
// its text; none when the point falls on no header.
struct EnCabecera {
  Qt::Orientation orientacion;
  int seccion;
  QString texto;
};
std::optional<EnCabecera> cabecera_en(const QTableWidget& rejilla, QPoint punto);

// `twips` in the pixels of `w`'s screen.
int pixeles(const QWidget& w, int twips);

}  // namespace platform::prueba
