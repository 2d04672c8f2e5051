/*
 * Builds the footnote and the XY chart of one pair for the results window. The chart has two data
 * columns holding the running sums of each series, and one row per year labelled with that year.
 */
#include "doublemass/dm_grafica.h"

#include "common/common.h"

namespace doblemasa {

std::string nota_pareja(const std::string& ruta_a, const std::string& ruta_b) {
  return "Fichero 1:   " + nombre_fichero(ruta_a) + "  " + "Fichero 2:   " + nombre_fichero(ruta_b);
}

chart::Chart grafica_pareja(const std::string& titular, int16_t primer_año,
                            const std::vector<double>& acumulados_a,
                            const std::vector<double>& acumulados_b, const std::string& nota,
                            char separador) {
  chart::Chart g;
  // A double mass plots one running sum against the other: an XY chart of the column pair.
  g.type = chart::ChartType::XY2d;
  g.x.title = kEjeX;
  g.y.title = kEjeY;
  g.footnote = nota;
  g.title = titular;

  const int filas = static_cast<int>(acumulados_a.size());
  // The row count comes from acumulados_a alone, and acumulados_b is read at the same indices.
  g.resize(filas, 2);
  // Chart cells are 1-based, so vector element fila - 1 goes to row fila.
  for (int fila = 1; fila <= filas; ++fila) {
    g.setCell(fila, 1, platform::localeForm(acumulados_a[fila - 1], separador));
    g.setCell(fila, 2, platform::localeForm(acumulados_b[fila - 1], separador));
  }
  // Each row is labelled with its year: primer_año 1980 with 3 rows gives 1980, 1981 and 1982.
  for (int i = 0; i < filas; ++i) g.setRowLabel(i + 1, platform::localeForm(primer_año + i, separador));

  g.showLegend = true;
  g.y.titleSize = 8;
  g.y.titleStyle = chart::kFontBold;
  g.uniformAxis = false;
  const chart::Pen rejilla{chart::kPenSolid, 1, {0, 0, 0}};
  g.x.grid = rejilla;
  g.y.grid = rejilla;
  // The same pen and marker settings are applied to every series the chart holds after resize.
  for (chart::Series& s : g.series) {
    chart::Pen pen;
    pen.width = 10;
    s.pen = pen;
    s.showLine = true;
    s.markerShow = true;
    s.markerAuto = false;
    s.markerSize = 10;
    s.markerStyle = kMarcaSerie;
  }
  return g;
}

}  // namespace doblemasa
