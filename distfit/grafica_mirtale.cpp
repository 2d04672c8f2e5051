/*
 * Builds the probability chart of the last fit as a four-column XY grid: columns 1 and 2 hold the
 * fitted curve starting from the origin, and columns 3 and 4 hold the observed points. construir
 * holds all the layout, and the three fit functions only pass it a Papeles that says which
 * EstadoMirtale arrays take each role. grafica_mirtale picks the fit from the window's chart kind.
 */
#include "distfit/grafica_mirtale.h"

#include <algorithm>

#include "distfit/mirtale_textos.h"
#include "platform/numtext.h"

namespace mirtale {

namespace {

// One fit's layout: how many curve points it has, how few rows the grid may have, and which
// transfer arrays feed each column.
struct Papeles {
  int M;  // curve points
  int C;  // minimum row count
  const Traspaso& curva_x;
  const Traspaso& curva_y;
  const Traspaso& observado_x;
  const Traspaso& observado_y;
  const char* palabra;
};

// Grid cells hold text, so each value is narrowed to float and written in the locale's form.
std::string celda(double v) { return platform::localeFormSingle(static_cast<float>(v)); }

chart::Chart construir(const EntradaGrafica& e, const Papeles& p) {
  chart::Chart g;
  const auto añoss = platform::strictLocaleNumber(e.añoss);
  const auto leido = añoss ? platform::roundToInt16(*añoss) : std::nullopt;
  // A year count that is not a 16-bit whole number gives an empty chart.
  if (!leido) return g;
  // The arrays end at index 100.
  const int N = std::clamp<int>(*leido, 0, kMaxAjuste);
  // Gumbel with 10 years gives R = max(11, 15) = 15 rows, and with 30 years it gives 31.
  const int R = std::max(N + 1, p.C);

  g.type = chart::ChartType::XY2d;
  g.resize(R, 4);
  // Row 1 of the curve is the origin, so curve point i goes in row i + 1.
  g.setCell(1, 1, celda(0));
  g.setCell(1, 2, celda(0));
  for (int i = 1; i <= R - 1; ++i) {
    // Past M, every row repeats the last curve point: with 31 rows, rows 16 to 31 all hold point
    // 14.
    const size_t k = static_cast<size_t>(std::min(i, p.M));
    g.setCell(i + 1, 1, celda(p.curva_x[k]));
    g.setCell(i + 1, 2, celda(p.curva_y[k]));
  }
  for (int i = 1; i <= R; ++i) {
    // Without observed points the rows take the curve's last point.
    const bool propio = N > 0;
    // With 10 observed points in 15 rows, rows 11 to 15 repeat point 10.
    const size_t k = static_cast<size_t>(propio ? std::min(i, N) : p.M);
    g.setCell(i, 3, celda(propio ? p.observado_x[k] : p.curva_x[k]));
    g.setCell(i, 4, celda(propio ? p.observado_y[k] : p.curva_y[k]));
  }

  const chart::Pen negro{chart::kPenSolid, 1, {0, 0, 0}};
  for (size_t s = 0; s < g.series.size(); ++s) {
    chart::Series& serie = g.series[s];
    // Series 0 is the curve, drawn as a line; every other series is markers only.
    const bool curva = s == 0;
    serie.legend = curva ? textos::kLeyendaCurva : textos::kLeyendaObservados;
    serie.guideLineStyle = 5;
    serie.pen = negro;
    serie.markerAuto = false;
    serie.markerSize = 100;
    serie.markerStyle = chart::kMarkerFilledCircle;
    serie.showLine = curva;
    serie.markerShow = !curva;
  }
  g.showLegend = true;
  g.uniformAxis = false;
  const chart::Pen rejilla{chart::kPenSolid, 1, {255, 0, 0}};
  g.x.title = textos::kEjeX;
  g.y.title = textos::kEjeY;
  g.x.grid = rejilla;
  g.y.grid = rejilla;
  g.y.minimum = 0;
  g.y.maximum = 1;

  // The year count shown is the clamped N, not the box text.
  g.footnote = std::string(p.palabra) + "   AÑOS =" + " " + std::to_string(N) + "   PRIMER AÑO = " + " " + e.primers;
  if (!e.Text1.empty()) g.footnote += "   Estación: " + e.Text1;
  g.title = e.titulo.empty() ? textos::kSinTitulo : e.titulo;
  return g;
}

}  // namespace

chart::Chart grgum(const EntradaGrafica& e, const EstadoMirtale& s) {
  return construir(e, {14, 15, s.valor_tabla, s.probabilidad_tabla, s.datos_ordenados,
                       s.frecuencia_teorica, "AJUSTE GUMBEL"});
}

// The lognormal fit swaps the arrays: the curve reads frecuencia_teorica and datos_ordenados.
chart::Chart grlogar(const EntradaGrafica& e, const EstadoMirtale& s) {
  return construir(e, {20, 21, s.frecuencia_teorica, s.datos_ordenados, s.probabilidad_tabla,
                       s.valor_tabla, "AJUSTE LOGARITMICO NORMAL"});
}

chart::Chart grgood(const EntradaGrafica& e, const EstadoMirtale& s) {
  return construir(e, {26, 27, s.valor_tabla, s.probabilidad_tabla, s.datos_ordenados,
                       s.frecuencia_teorica, "AJUSTE GOODRICH"});
}

// Any kind other than "GUM", "LOG" or "GOOD", including the empty one before any fit, gives an
// empty chart.
chart::Chart grafica_mirtale(const EntradaGrafica& e, const EstadoMirtale& s) {
  if (e.tipo_grafica == "LOG") return grlogar(e, s);
  if (e.tipo_grafica == "GOOD") return grgood(e, s);
  if (e.tipo_grafica == "GUM") return grgum(e, s);
  return {};
}

}  // namespace mirtale
