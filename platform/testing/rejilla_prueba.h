#pragma once
// What the grid tests check of the columns: that every text shows whole in its cell.

#include <string>
#include <vector>

class QTableWidget;

namespace platform::prueba {

// The texts a grid would cut short with an ellipsis, as "fila,columna: texto" (the header
// as row -1): a cell's text, measured in its font, plus the cell's margins and grid line
// must fit the column's width. Hidden columns are skipped.
std::vector<std::string> textos_recortados(const QTableWidget& rejilla);

}  // namespace platform::prueba
