// captura-shell <folder>: draws the splash window, the launcher, two sample charts and the
// viewer headless and saves them as PNG files in the folder.
#include <QApplication>

#include "platform/chart_view.h"
#include "platform/numtext.h"
#include "platform/program_folder.h"
#include "platform/testing/captura.h"
#include "shell/frmbrisalde.h"
#include "shell/frmprincipio.h"
#include "viewer/visor.h"

namespace {

// Builds a line chart of twelve monthly values in one series, with rows numbered from 1. The
// values are written as text with a comma as the decimal separator.
chart::Chart grafica_lineas() {
  const char* const meses[] = {"Octubre", "Noviembre", "Diciembre", "Enero", "Febrero", "Marzo",
                               "Abril", "Mayo", "Junio", "Julio", "Agosto", "Septiembre"};
  const char* const etp[] = {"52,4", "27,1", "14,9", "12,2", "16,8", "31,5",
                             "47,3", "", "112,6", "141,2", "130,8", "88,3"};
  chart::Chart c;
  c.type = chart::ChartType::Line2d;
  // Twelve rows and one column: row m holds month m's value and its label.
  c.resize(12, 1);
  for (int m = 1; m <= 12; ++m) {
    c.setCell(m, 1, etp[m - 1]);
    c.setRowLabel(m, meses[m - 1]);
  }
  c.title = "ETP mensual por el método de Thornthwaite";
  c.footnote = "AÑO: 1987   ETP ANUAL: 675,1   ESTACION: Vega de Arriba";
  c.uniformAxis = false;
  c.x.title = "Meses";
  c.y.title = "ETP";
  c.x.grid = c.y.grid = chart::Pen{chart::kPenSolid, 1, {255, 0, 0}};
  auto& s = c.series[0];
  s.legend = "ETP";
  s.pen = chart::Pen{chart::kPenSolid, 15, {0, 0, 0}};
  s.guideLineStyle = 5;
  s.markerShow = true;
  s.markerAuto = false;
  s.markerStyle = chart::kMarkerFilledCircle;
  s.markerSize = 100;
  return c;
}

// Builds two point series, one per pair of columns. Columns 1 and 2 hold the fitted curve and
// columns 3 and 4 the observations; each row gives a precipitation value and its probability.
chart::Chart grafica_xy() {
  chart::Chart c;
  c.type = chart::ChartType::XY2d;
  c.resize(10, 4);
  const double x[] = {0.05, 0.15, 0.25, 0.35, 0.45, 0.55, 0.65, 0.75, 0.85, 0.95};
  const double curva[] = {380, 455, 510, 555, 600, 645, 695, 750, 830, 960};
  const double obs[] = {370, 470, 500, 570, 590, 660, 680, 770, 810, 990};
  for (int r = 1; r <= 10; ++r) {
    c.setCell(r, 1, platform::localeForm(curva[r - 1]));
    c.setCell(r, 2, platform::localeForm(x[r - 1]));
    c.setCell(r, 3, platform::localeForm(obs[r - 1]));
    c.setCell(r, 4, platform::localeForm(x[r - 1]));
  }
  c.title = "Ajuste de Gumbel";
  c.footnote = "Serie: embalse.txt   Años 1960 a 1969";
  c.uniformAxis = false;
  c.x.title = "Precipitación anual (mm)";
  c.y.title = "Probabilidad";
  c.y.titleSize = 8;
  c.y.titleStyle = chart::kFontBold;
  // The probabilities here run from 0.05 to 0.95, so the y axis is fixed to the full 0–1 range
  // instead of being fitted to the data.
  c.y.minimum = 0;
  c.y.maximum = 1;
  c.x.grid = c.y.grid = chart::Pen{chart::kPenSolid, 1, {200, 200, 200}};
  c.showLegend = true;
  c.series[0].legend = "Ley ajustada";
  c.series[0].pen = chart::Pen{chart::kPenSolid, 15, {0, 0, 0}};
  c.series[1].legend = "Valores observados";
  // The observations show as markers only, while the fitted law is drawn as a line.
  c.series[1].showLine = false;
  c.series[1].markerShow = true;
  c.series[1].markerAuto = false;
  c.series[1].markerStyle = chart::kMarkerFilledCircle;
  c.series[1].markerSize = 100;
  c.series[1].pen = chart::Pen{chart::kPenSolid, 15, {200, 0, 0}};
  return c;
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  platform::captura::Captura captura(argc, argv, "captura-shell", QStringLiteral("."));
  // A nonzero start error from the capture helper becomes the process exit code before anything is
  // drawn.
  if (const int error = captura.error_inicio()) return error;
  // The program folder and the comma separator are set before any window or chart is built. The
  // viewer opens DM.txt from that folder, and the chart cells are comma-decimal text.
  platform::setProgramFolder(platform::executableFolder());
  platform::setDecimalSeparator(',');

  frmBrisalde splash;
  // These widgets live on the stack, so delete-on-close is turned off; closing them must never
  // delete them.
  splash.setAttribute(Qt::WA_DeleteOnClose, false);
  captura.guardar(splash, "shell-frmBrisalde.png");

  frmPrincipio principio;
  principio.setAttribute(Qt::WA_DeleteOnClose, false);
  principio.Image5_MouseMove();
  captura.guardar(principio, "shell-frmPrincipio.png");

  platform::ChartView lineas;
  lineas.resize(760, 520);
  lineas.setChart(grafica_lineas());
  captura.guardar(lineas, "shell-grafica-lineas.png");

  platform::ChartView xy;
  xy.resize(760, 520);
  xy.setChart(grafica_xy());
  captura.guardar(xy, "shell-grafica-xy.png");

  Visor visor;
  visor.abrir(platform::programFile("DM.txt"));
  captura.guardar(visor, "shell-visor.png");
  // The exit status is whatever the capture helper reports for the saves above.
  return captura.resultado();
}
