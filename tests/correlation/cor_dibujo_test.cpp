// The chart of a pair from a state made by hand; the charts of a real run are checked in
// cor_informe_test.cpp.

#include <gtest/gtest.h>

#include "correlation/cor_dibujo.h"

namespace correlacion {
namespace {

// Two annual stations over records 2 to 6 (record 1 lies before the first year), on the
// line y = 0.75 x + 1 with σ = 2: the bands lie 2·2·1.25 = 5 above and below it.
EstadoCorrelacion anual() {
  EstadoCorrelacion e;
  e.n_estaciones = 2;
  e.ficheros[1] = "/datos/a.txt";
  e.ficheros[2] = "/datos/b.txt";
  e.datos_por_año = 1;
  e.indice_inicio = 2;
  e.indice_fin = 6;
  e.datos.assign(3, Registros(7));
  const double x[] = {0, 99, 30, 10, 25, -0.5, 10}, y[] = {0, 99, 9, 40, -1, 3, 5};
  for (int k = 1; k <= 6; ++k) {
    e.datos[1][k][kValorAnual] = x[k];
    e.datos[2][k][kValorAnual] = y[k];
  }
  e.recta_v[1][2] = 0.75;
  e.recta_w[1][2] = 1;
  e.desviacion_tipica[1][2] = 2;
  e.coeficiente_admisible = 0.8;
  return e;
}

chart::Chart esperada(const std::vector<std::vector<std::string>>& filas, const std::string& nota) {
  chart::Chart g;
  g.type = chart::ChartType::XY2d;
  g.title = "Cuenca";
  g.footnote = nota;
  g.uniformAxis = false;
  g.x.title = "Estación 1";
  g.y.title = "Estación 2";
  g.y.titleSize = 8;
  g.y.titleStyle = chart::kFontBold;
  g.x.grid = g.y.grid = chart::Pen{chart::kPenSolid, 1, {0, 0, 0}};
  g.showLegend = true;
  g.cells = filas;
  g.rowLabels.assign(filas.size(), "");
  g.series.resize(4);
  g.series[0].legend = " Puntos Obtenidos ";
  g.series[1].legend = " Recta de correlación ";
  g.series[2].legend = g.series[3].legend = " Banda de garantia ";
  chart::Series& p = g.series[0];
  p.showLine = false;
  p.markerShow = true;
  p.guideLineStyle = 5;
  p.pen = chart::Pen{chart::kPenSolid, 1, {0, 0, 0}};
  p.markerAuto = false;
  p.markerSize = 50;
  p.markerStyle = chart::kMarkerFilledCircle;
  return g;
}

TEST(Dibujo, PointsOrderedByXWithTheLineAndTheBands) {
  for (const char separador : {',', '.'}) {
    SCOPED_TRACE(std::string("separator ") + separador);
    const auto t = [separador](std::string s) {
      for (char& c : s)
        if (c == ',') c = separador;
      return s;
    };
    // The -1 of record 4 leaves its point out; -0.5 is drawn; equal x keep their order.
    const chart::Chart g = dibujar(anual(), 1, 2, 6, "Cuenca", separador);
    EXPECT_EQ(g, esperada({{t("-0,5"), "3", t("-0,5"), t("0,625"), t("-0,5"), t("5,625"), t("-0,5"), t("-4,375")},
                           {"10", "40", "10", t("8,5"), "10", t("13,5"), "10", t("3,5")},
                           {"10", "5", "10", t("8,5"), "10", t("13,5"), "10", t("3,5")},
                           {"30", "9", "30", t("23,5"), "30", t("28,5"), "30", t("18,5")}},
                          t(" Estaciones:   a.txt    b.txt   Coeficiente de Correlación admisible = 0,8")));
  }
  // The last record drawn is the one the caller names.
  EXPECT_EQ(dibujar(anual(), 1, 2, 5, "Cuenca", ',').rowCount(), 3);
}

TEST(Dibujo, MonthlyValuesAreRoundedDownBeforeTheMissingTest) {
  EstadoCorrelacion e = anual();
  e.datos_por_año = 12;
  e.indice_inicio = 1;
  e.indice_fin = 1;
  e.datos.assign(3, Registros(2));
  for (int m = 1; m <= 12; ++m) {
    e.datos[1][1][m] = 5;
    e.datos[2][1][m] = -1;
  }
  e.datos[1][1][1] = 12.7;  // drawn at 12
  e.datos[2][1][1] = 3.2;   // drawn at 3
  e.datos[1][1][2] = -0.5;  // rounds down to -1: left out
  e.datos[2][1][2] = 8;
  e.datos[1][1][12] = 1;
  e.datos[2][1][12] = 2;
  const chart::Chart g = dibujar(e, 1, 2, 1, "Cuenca", '.');
  ASSERT_EQ(g.rowCount(), 2);
  EXPECT_EQ(g.cells[0], (std::vector<std::string>{"1", "2", "1", "1.75", "1", "6.75", "1", "-3.25"}));
  EXPECT_EQ(g.cells[1], (std::vector<std::string>{"12", "3", "12", "10", "12", "15", "12", "5"}));
}

TEST(Dibujo, APairWithoutPointsGivesAnEmptyChartWithItsSeries) {
  EstadoCorrelacion e = anual();
  for (int k = 1; k <= 6; ++k) e.datos[2][k][kValorAnual] = -1;
  const chart::Chart g = dibujar(e, 1, 2, 6, "Cuenca", ',');
  EXPECT_EQ(g.rowCount(), 0);
  ASSERT_EQ(g.series.size(), 4u);
  EXPECT_EQ(g.series[0].legend, " Puntos Obtenidos ");
  EXPECT_TRUE(g.showLegend);
}

}  // namespace
}  // namespace correlacion
