/*
 * Builds a line chart of the twelve monthly values of one year from the Thornthwaite or
 * Blaney-Criddle array, with the year and annual value in its footnote, and steps a year index
 * forward or back through the run's years. The year count is read again from its text at every
 * step, so paging stays inside the arrays whatever the box holds.
 */
#include "workbench/etp_grafica.h"

#include <algorithm>

#include "engines/datos_etp.h"
#include "platform/numtext.h"
#include "common/common.h"
#include "workbench/etp_textos.h"

namespace etp {

namespace {

// The run's number of years as the chart pages through them: at least 1, at most what the
// arrays hold.
int años_grafica(const std::string& años) {
  const auto v = platform::strictLocaleNumber(años);
  // A count that is unreadable or does not round to a whole number counts as one year before the
  // clamp.
  const int n = v ? platform::roundToInt32(*v).value_or(1) : 1;
  return std::clamp(n, 1, kMaxAñosEtp);
}

}  // namespace

chart::Chart grafica_etp(const EntradaGraficaEtp& e, int año) {
  chart::Chart g;
  if (e.metodo != kThornthwaite && e.metodo != kBlaney) return g;
  const bool thornthwaite = e.metodo == kThornthwaite;
  const int y = std::clamp(año, 1, kMaxAñosEtp);
  const auto& fila = (thornthwaite ? etp_thornthwaite : etp_blaney)[static_cast<size_t>(y)];

  g.type = chart::ChartType::Line2d;
  g.resize(12, 1);
  for (int m = 1; m <= 12; ++m) {
    g.setCell(m, 1, platform::localeForm(fila[static_cast<size_t>(m)]));
    g.setRowLabel(m, meses[static_cast<size_t>(m)]);
  }
  chart::Series& serie = g.series[0];
  serie.guideLineStyle = 5;
  serie.pen = chart::Pen{chart::kPenSolid, 1, {0, 0, 0}};
  serie.markerAuto = false;
  serie.showLine = true;
  serie.markerShow = true;
  serie.markerSize = 100;
  serie.markerStyle = chart::kMarkerFilledCircle;
  g.x.title = "Meses";
  g.y.title = "ETP";
  g.uniformAxis = false;
  const chart::Pen rejilla{chart::kPenSolid, 1, {255, 0, 0}};
  g.x.grid = rejilla;
  g.y.grid = rejilla;
  const double primero = platform::strictLocaleNumber(e.primer).value_or(0);
  // The year shown is the first year plus the index less one: a first year of 1990 at index 3
  // shows 1992, and an unreadable first year counts as 0.
  g.footnote = "AÑO: " + platform::localeForm(primero - 1 + y) + "   ETP ANUAL: " + platform::localeForm(fila[13]) +
               (thornthwaite ? textos::kEstacionThornthwaite : textos::kEstacionBlaney) + e.estacion;
  g.title = thornthwaite ? textos::kTituloThornthwaite : textos::kTituloBlaney;
  return g;
}

int año_siguiente(int actual, const std::string& años) { return actual < años_grafica(años) ? actual + 1 : 1; }

int año_anterior(int actual, const std::string& años) {
  // Going back from index 1 wraps to the last year, and an index beyond a count that has shrunk
  // steps down to that count.
  return actual < 2 ? años_grafica(años) : std::min(actual - 1, años_grafica(años));
}

}  // namespace etp
