#pragma once
// What the grid tests check of the columns: that every text shows whole in its cell, and
// widths given in twips.

#include <string>
#include <vector>

class QTableWidget;
class QWidget;

namespace platform::prueba {

// The texts a grid would cut short with an ellipsis, as "fila,columna: texto" (the header
// as row -1): a cell's text, measured in its font, plus the cell's margins and grid line
// must fit the column's width. Hidden columns are skipped.
std::vector<std::string> textos_recortados(const QTableWidget& rejilla);

// `twips` in the pixels of `w`'s screen.
int pixeles(const QWidget& w, int twips);

}  // namespace platform::prueba
