#include "platform/testing/rejilla_prueba.h"

#include <QFontMetricsF>
#include <QHeaderView>
#include <QStyle>
#include <QTableWidget>
#include <cmath>

namespace platform::prueba {

namespace {

// Whole pixels the text takes in `fuente`.
int avance(const QFont& fuente, const QString& texto) {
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
  const int linea = rejilla.showGrid() ? 1 : 0;
  const QHeaderView* cabecera = rejilla.horizontalHeader();
  const int margen_cabecera = cabecera->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, cabecera);
  for (int c = 0; c < rejilla.columnCount(); ++c) {
    if (rejilla.isColumnHidden(c)) continue;
    const int ancho = rejilla.columnWidth(c);
    if (!cabecera->isHidden()) {
      const QString titulo = rejilla.model()->headerData(c, Qt::Horizontal).toString();
      if (avance(cabecera->font(), titulo) + 2 * margen_cabecera > ancho) anotar(-1, c, titulo);
    }
    for (int f = 0; f < rejilla.rowCount(); ++f) {
      const QTableWidgetItem* celda = rejilla.item(f, c);
      if (!celda || celda->text().isEmpty()) continue;
      const QFont fuente = celda->data(Qt::FontRole).isValid() ? celda->font() : rejilla.font();
      if (avance(fuente, celda->text()) + 2 * margen_celda + linea > ancho) anotar(f, c, celda->text());
    }
  }
  return recortados;
}

int pixeles(const QWidget& w, int twips) { return twips * w.logicalDpiX() / 1440; }

}  // namespace platform::prueba
