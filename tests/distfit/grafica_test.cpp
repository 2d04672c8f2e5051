// The probability chart of each fit as a chart description.
#include <gtest/gtest.h>

#include "distfit/grafica_mirtale.h"
#include "distfit/mirtale_textos.h"
#include "platform/numtext.h"

namespace {

using namespace mirtale;

// Arrays whose entries tell where they came from: 1000 + i, 2000 + i, ... at index i.
EstadoMirtale marcado() {
  // Indices 1 to 100 are filled and index 0 is left as constructed, so a cell reading 1005 can
  // only be valor_tabla[5] and 0.005 only probabilidad_tabla[5].
  EstadoMirtale s;
  for (size_t i = 1; i <= 100; ++i) {
    const double d = static_cast<double>(i);
    s.valor_tabla[i] = 1000 + d;
    s.probabilidad_tabla[i] = d / 1000;
    s.datos_ordenados[i] = 2000 + d;
    s.frecuencia_teorica[i] = d / 200;
  }
  return s;
}

// Expected cells go through the same single-precision locale formatting, so they follow the
// current decimal separator and float rounding.
std::string t(double v) { return platform::localeFormSingle(static_cast<float>(v)); }

// One fit to chart: the expected row count, the number of curve points, and for each of the four
// columns the function that gives the marked value at an index.
struct Caso {
  const char* tipo;
  const char* añoss;
  int filas;
  int puntos_curva;
  double (*curva_x)(int);
  double (*curva_y)(int);
  double (*obs_x)(int);
  double (*obs_y)(int);
  const char* palabra;
};

double vt(int i) { return 1000 + i; }
double pt(int i) { return i / 1000.0; }
double dor(int i) { return 2000 + i; }
double ft(int i) { return i / 200.0; }

// Rows come out one more than the larger of curve length and years: GOOD 10 gives 26 + 1 = 27, GUM
// 40 gives 40 + 1 = 41. LOG takes its curve from frecuencia_teorica and datos_ordenados, the
// others from valor_tabla and probabilidad_tabla.
const Caso kCasos[] = {
    {"GOOD", "10", 27, 26, vt, pt, dor, ft, "AJUSTE GOODRICH"},
    {"GUM", "40", 41, 14, vt, pt, dor, ft, "AJUSTE GUMBEL"},
    {"LOG", "20", 21, 20, ft, dor, pt, vt, "AJUSTE LOGARITMICO NORMAL"},
    {"GUM", "3", 15, 14, vt, pt, dor, ft, "AJUSTE GUMBEL"},
};

TEST(Grafica, FilasRepetidasYPapelesDeCadaAjuste) {
  const EstadoMirtale s = marcado();
  for (char sep : {',', '.'}) {
    platform::ScopedDecimalSeparator separador(sep);
    for (const Caso& c : kCasos) {
      SCOPED_TRACE(std::string(c.tipo) + " " + c.añoss + " " + sep);
      const chart::Chart g = grafica_mirtale({c.tipo, c.añoss, "1950", "norte.txt", "Cuenca alta"}, s);
      const int N = std::stoi(c.añoss);
      ASSERT_EQ(g.type, chart::ChartType::XY2d);
      ASSERT_EQ(g.rowCount(), c.filas);
      ASSERT_EQ(g.columnCount(), 4);
      // The curve starts at the origin in row 1.
      EXPECT_EQ(g.cell(1, 1), "0");
      EXPECT_EQ(g.cell(1, 2), "0");
      for (int r = 2; r <= c.filas; ++r) {
        // Curve row r shows index r - 1, held at the last point once the curve ends: for GUM 40,
        // rows 15 to 41 all show index 14.
        const int i = std::min(r - 1, c.puntos_curva);
        EXPECT_EQ(g.cell(r, 1), t(c.curva_x(i))) << r;
        EXPECT_EQ(g.cell(r, 2), t(c.curva_y(i))) << r;
      }
      for (int r = 1; r <= c.filas; ++r) {
        // Observed points start in row 1 with index r and repeat the Nth once the years run out:
        // for GUM 3, rows 3 to 15 all show index 3.
        const int i = std::min(r, N);
        EXPECT_EQ(g.cell(r, 3), t(c.obs_x(i))) << r;
        EXPECT_EQ(g.cell(r, 4), t(c.obs_y(i))) << r;
      }
      // Two spaces come before the first year, one after each other "=".
      EXPECT_EQ(g.footnote, std::string(c.palabra) + "   AÑOS = " + c.añoss + "   PRIMER AÑO =  1950   Estación: norte.txt");
      EXPECT_EQ(g.title, "Cuenca alta");
    }
  }
  // Under a decimal comma the cells carry the comma.
  platform::ScopedDecimalSeparator coma(',');
  const chart::Chart g = grafica_mirtale({"GOOD", "10", "1950", "", ""}, s);
  // Row 2 of GOOD's curve is probabilidad_tabla[1] = 0.001, written with the comma.
  EXPECT_EQ(g.cell(2, 2), "0,001");
}

TEST(Grafica, EjesSeriesTituloYPie) {
  const EstadoMirtale s = marcado();
  const chart::Chart g = grafica_mirtale({"GUM", "30", "1950", "", ""}, s);
  // With empty title and station the title falls back to kSinTitulo and the footnote ends after
  // the first year.
  EXPECT_EQ(g.title, textos::kSinTitulo);
  EXPECT_EQ(g.footnote, "AJUSTE GUMBEL   AÑOS = 30   PRIMER AÑO =  1950");
  EXPECT_FALSE(g.uniformAxis);
  EXPECT_EQ(g.x.title, "Pluviometría");
  EXPECT_EQ(g.y.title, "Probabilidad");
  const chart::Pen rojo{chart::kPenSolid, 1, {255, 0, 0}};
  EXPECT_EQ(g.x.grid, rojo);
  EXPECT_EQ(g.y.grid, rojo);
  EXPECT_EQ(g.y.minimum, 0.0);
  EXPECT_EQ(g.y.maximum, 1.0);
  // Only the probability axis is fixed to 0..1; the rainfall axis has no bounds set.
  EXPECT_FALSE(g.x.minimum);
  EXPECT_FALSE(g.x.maximum);
  ASSERT_EQ(g.series.size(), 2u);
  for (const chart::Series& serie : g.series) {
    EXPECT_EQ(serie.guideLineStyle, 5);
    EXPECT_EQ(serie.pen, (chart::Pen{chart::kPenSolid, 1, {0, 0, 0}}));
    EXPECT_FALSE(serie.markerAuto);
    EXPECT_EQ(serie.markerStyle, chart::kMarkerFilledCircle);
    EXPECT_EQ(serie.markerSize, 100);
  }
  // The first series is drawn as a line without markers, the second as markers without a line.
  EXPECT_TRUE(g.series[0].showLine);
  EXPECT_FALSE(g.series[0].markerShow);
  EXPECT_FALSE(g.series[1].showLine);
  EXPECT_TRUE(g.series[1].markerShow);
  EXPECT_TRUE(g.showLegend);
}

TEST(Grafica, SinPuntosObservadosRepiteElUltimoDeLaCurva) {
  const EstadoMirtale s = marcado();
  // With zero years the observed columns hold, in all 21 rows, the curve's last point, LOG's index
  // 20.
  const chart::Chart g = grafica_mirtale({"LOG", "0", "1950", "", ""}, s);
  ASSERT_EQ(g.rowCount(), 21);
  for (int r = 1; r <= 21; ++r) {
    EXPECT_EQ(g.cell(r, 3), t(ft(20)));
    EXPECT_EQ(g.cell(r, 4), t(dor(20)));
  }
}

TEST(Grafica, OtroTipoNoDibujaNada) {
  // A type that is none of GOOD, GUM or LOG yields a default chart.
  EXPECT_EQ(grafica_mirtale({"", "10", "1950", "", ""}, marcado()), chart::Chart{});
}

}  // namespace
