// The chart description a chart window fills, and its drawing by ChartView.
#include <gtest/gtest.h>

#include <QBarCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QLabel>
#include <QLegendMarker>
#include <QLineSeries>
#include <QScatterSeries>
#include <QValueAxis>

#include "platform/chart.h"
#include "platform/chart_view.h"
#include "platform/numtext.h"
#include "platform/testing/texto_mostrado.h"

namespace {

using chart::Chart;
using chart::Point;

const char* const kMeses[] = {"Octubre", "Noviembre", "Diciembre", "Enero", "Febrero", "Marzo",
                              "Abril", "Mayo", "Junio", "Julio", "Agosto", "Septiembre"};

// A monthly chart as the evapotranspiration chart window fills it, "Mayo" left empty.
Chart lineas(char sep) {
  Chart c;
  c.type = chart::ChartType::XY2d;
  c.type = chart::ChartType::Line2d;
  c.resize(12, 1);
  for (int m = 1; m <= 12; ++m) {
    c.setCell(m, 1, m == 8 ? "" : platform::localeForm(10 * m + 0.5, sep));
    c.setRowLabel(m, kMeses[m - 1]);
  }
  auto& s = c.series[0];
  s.guideLineStyle = 5;
  s.pen = chart::Pen{chart::kPenSolid, 1, {0, 0, 0}};
  s.markerAuto = false;
  s.showLine = true;
  s.markerShow = true;
  s.markerSize = 100;
  s.markerStyle = chart::kMarkerFilledCircle;
  c.x.title = "Meses";
  c.y.title = "ETP";
  c.uniformAxis = false;
  c.x.grid = c.y.grid = chart::Pen{chart::kPenSolid, 1, {255, 0, 0}};
  c.footnote = "AÑO: 1987   ETP ANUAL: 675,1";
  c.title = "ETP mensual";
  return c;
}

// Two series from four columns: a curve and observed points, the y axis fixed to 0..1.
Chart xy(char sep) {
  Chart c;
  c.type = chart::ChartType::XY2d;
  c.resize(4, 4);
  const double x[] = {400, 500, 600, 700};
  const double p[] = {0.1, 0.4, 0.7, 0.95};
  for (int r = 1; r <= 4; ++r) {
    c.setCell(r, 1, platform::localeForm(x[r - 1], sep));
    c.setCell(r, 2, platform::localeForm(p[r - 1], sep));
    c.setCell(r, 3, r == 2 ? "" : platform::localeForm(x[r - 1] + 5, sep));
    c.setCell(r, 4, platform::localeForm(p[r - 1], sep));
  }
  c.y.minimum = 0;
  c.y.maximum = 1;
  c.y.title = "Probabilidad";
  c.y.titleSize = 8;
  c.y.titleStyle = chart::kFontBold;
  c.series[0].legend = "Ajuste";
  c.series[1].legend = "Observados";
  c.series[1].showLine = false;
  c.series[1].markerShow = true;
  c.series[1].markerAuto = false;
  c.series[1].markerStyle = chart::kMarkerFilledCircle;
  c.series[1].markerSize = 100;
  c.showLegend = true;
  return c;
}

TEST(ChartDescription, LineChartTakesRowsAsCategoriesAndEmptyCellsGiveNoPoint) {
  for (const char sep : {',', '.'}) {
    const Chart c = lineas(sep);
    EXPECT_EQ(c.rowCount(), 12);
    EXPECT_EQ(c.columnCount(), 1);
    EXPECT_EQ(c.seriesSlots(), 1);
    EXPECT_EQ(c.rowLabels.front(), "Octubre");
    EXPECT_EQ(c.rowLabels.back(), "Septiembre");
    EXPECT_EQ(c.cell(1, 1), sep == ',' ? "10,5" : "10.5");
    EXPECT_EQ(c.value(1, 1, sep), 10.5);
    EXPECT_EQ(c.value(8, 1, sep), std::nullopt);
    const auto runs = c.segments(1, sep);
    ASSERT_EQ(runs.size(), 2u);
    ASSERT_EQ(runs[0].size(), 7u);
    ASSERT_EQ(runs[1].size(), 4u);
    EXPECT_EQ(runs[0][0], (Point{1, 10.5}));
    EXPECT_EQ(runs[1][0], (Point{9, 90.5}));
    // Read with the other separator the numbers are no numbers: no point at all.
    EXPECT_TRUE(c.segments(1, sep == ',' ? '.' : ',').empty());
  }
}

TEST(ChartDescription, XyChartTakesColumnPairs) {
  const Chart c = xy(',');
  EXPECT_EQ(c.seriesSlots(), 2);
  EXPECT_EQ(c.segments(1, ','), (std::vector<std::vector<Point>>{{{400, .1}, {500, .4}, {600, .7}, {700, .95}}}));
  // Row 2 lacks its x: the points on either side are not joined.
  EXPECT_EQ(c.segments(2, ','), (std::vector<std::vector<Point>>{{{405, .1}}, {{605, .7}, {705, .95}}}));
  EXPECT_TRUE(c.segments(3, ',').empty());
  EXPECT_TRUE(c.segments(0, ',').empty());
}

TEST(ChartDescription, RefillingReplacesEverything) {
  Chart c = xy(',');
  c.type = chart::ChartType::Line2d;
  c.resize(3, 2);
  EXPECT_EQ(c.series.size(), 2u);
  EXPECT_EQ(c.series[1], chart::Series());
  EXPECT_EQ(c.cell(1, 1), "");
  EXPECT_EQ(c.rowLabels, (std::vector<std::string>{"", "", ""}));
  c.setCell(4, 1, "1");  // outside the grid: ignored
  c.setCell(1, 3, "1");
  EXPECT_EQ(c.cell(4, 1), "");
}

std::vector<QXYSeries*> seriesOf(QChart* c) {
  std::vector<QXYSeries*> out;
  for (QAbstractSeries* s : c->series()) out.push_back(qobject_cast<QXYSeries*>(s));
  return out;
}

int visibleLegendEntries(QChart* c) {
  int n = 0;
  for (QLegendMarker* m : c->legend()->markers())
    if (m->isVisible()) ++n;
  return n;
}

TEST(ChartViewDrawing, LineChartWithGapMarkersGridAndFootnote) {
  for (const char sep : {',', '.'}) {
    platform::ScopedDecimalSeparator scoped(sep);
    platform::ChartView view;
    view.resize(700, 500);
    view.setChart(lineas(sep));
    auto* qv = view.findChild<QChartView*>();
    ASSERT_NE(qv, nullptr);
    QChart* c = qv->chart();
    EXPECT_EQ(c->title(), "ETP mensual");
    const auto series = seriesOf(c);
    // Two line pieces around the empty month, and the markers.
    ASSERT_EQ(series.size(), 3u);
    EXPECT_EQ(series[0]->count() + series[1]->count(), 11);
    EXPECT_EQ(series[0]->pen().color(), QColor(0, 0, 0));
    auto* points = qobject_cast<QScatterSeries*>(series[2]);
    ASSERT_NE(points, nullptr);
    EXPECT_EQ(points->count(), 11);
    EXPECT_EQ(points->markerShape(), QScatterSeries::MarkerShapeCircle);
    auto* categories = qobject_cast<QBarCategoryAxis*>(c->axes(Qt::Horizontal).value(0));
    ASSERT_NE(categories, nullptr);
    EXPECT_EQ(categories->count(), 12);
    EXPECT_EQ(categories->at(0), "Octubre");
    EXPECT_EQ(categories->titleText(), "Meses");
    EXPECT_EQ(categories->gridLinePen().color(), QColor(255, 0, 0));
    auto* valores = qobject_cast<QValueAxis*>(c->axes(Qt::Vertical).value(0));
    ASSERT_NE(valores, nullptr);
    EXPECT_EQ(valores->titleText(), "ETP");
    EXPECT_LE(valores->min(), 10.5);
    EXPECT_GE(valores->max(), 120.5);
    EXPECT_FALSE(c->legend()->isVisible());
    auto* footnote = view.findChild<QLabel*>("footnote");
    ASSERT_NE(footnote, nullptr);
    EXPECT_EQ(footnote->text(), QString::fromUtf8("AÑO: 1987   ETP ANUAL: 675,1"));
    EXPECT_FALSE(view.grab().isNull());
  }
}

TEST(ChartViewDrawing, XyChartWithFixedAxisPointsOnlyAndLegend) {
  platform::ScopedDecimalSeparator scoped(',');
  platform::ChartView view;
  view.resize(700, 500);
  view.setChart(xy(','));
  QChart* c = view.findChild<QChartView*>()->chart();
  const auto series = seriesOf(c);
  // The curve as one line, the observed series as points only.
  ASSERT_EQ(series.size(), 2u);
  EXPECT_NE(qobject_cast<QLineSeries*>(series[0]), nullptr);
  EXPECT_EQ(qobject_cast<QScatterSeries*>(series[0]), nullptr);
  EXPECT_NE(qobject_cast<QScatterSeries*>(series[1]), nullptr);
  EXPECT_EQ(series[1]->count(), 3);
  auto* y = qobject_cast<QValueAxis*>(c->axes(Qt::Vertical).value(0));
  auto* x = qobject_cast<QValueAxis*>(c->axes(Qt::Horizontal).value(0));
  ASSERT_TRUE(x && y);
  EXPECT_EQ(y->min(), 0);
  EXPECT_EQ(y->max(), 1);
  EXPECT_TRUE(y->titleFont().bold());
  EXPECT_EQ(y->titleFont().pointSizeF(), 8);
  EXPECT_LE(x->min(), 400);
  EXPECT_GE(x->max(), 705);
  EXPECT_TRUE(c->legend()->isVisible());
  EXPECT_EQ(visibleLegendEntries(c), 2);
  EXPECT_FALSE(view.findChild<QLabel*>("footnote")->isVisible());
  EXPECT_FALSE(view.grab().isNull());

  // Filling the control again replaces everything.
  view.setChart(Chart());
  c = view.findChild<QChartView*>()->chart();
  EXPECT_TRUE(c->series().isEmpty());
  EXPECT_EQ(c->title(), "");
  EXPECT_FALSE(view.grab().isNull());
}

// The texts the view draws, as they read on the screen: title, axis titles, labels, legend.
QStringList drawnTexts(platform::ChartView& view) {
  auto* qv = view.findChild<QChartView*>();
  QStringList out;
  if (!qv) return out;
  (void)view.grab();  // laid out and drawn
  for (QGraphicsItem* item : qv->scene()->items())
    if (auto* t = dynamic_cast<QGraphicsTextItem*>(item); t && t->isVisible()) out << t->toPlainText();
  return out;
}

// Every text of the chart shows exactly as given, never read as markup: what looks like a
// tag, "&" and entities, blanks at the ends and in runs, tabs and line breaks. The
// correlation chart's title is typed by the user and its footnote names station files.
TEST(ChartViewDrawing, EveryTextShowsExactlyAsGiven) {
  platform::ScopedDecimalSeparator scoped(',');
  Chart c = lineas(',');
  c.title = "Cuenca <A> y <b>B</b> & C";
  c.x.title = "Meses <i>hidrológicos</i>\n  &amp;  ";
  c.y.title = "ETP\t(mm)";
  c.setRowLabel(1, "<1>");
  c.setRowLabel(2, " a&b ");
  c.series[0].legend = "<u>Soria</u> & Burgos";
  c.showLegend = true;
  c.footnote = " Estaciones:   <b>norte</b>.txt & sur&amp;.txt\r\n<br>fin";
  platform::ChartView view;
  view.resize(900, 600);
  view.setChart(c);
  const QStringList drawn = drawnTexts(view);
  for (const std::string& text : {c.title, c.x.title, c.y.title, c.rowLabels[0], c.rowLabels[1], c.series[0].legend})
    EXPECT_TRUE(drawn.contains(QString::fromStdString(text))) << text << "\n" << drawn.join(" | ").toStdString();
  // The same texts plain are drawn as they were.
  EXPECT_TRUE(drawn.contains("Diciembre"));
  auto* footnote = view.findChild<QLabel*>("footnote");
  ASSERT_NE(footnote, nullptr);
  EXPECT_EQ(prueba::texto_mostrado(*footnote).toStdString(), c.footnote);
}

TEST(ChartViewDrawing, RepeatedLabelsAndEmptyChartsDoNotBreakTheDrawing) {
  Chart c;
  c.resize(3, 2);
  c.setCell(1, 1, "1");
  c.setCell(2, 2, "2");
  c.setRowLabel(1, "A");
  c.setRowLabel(2, "A");
  c.series[0].pen = chart::Pen{0, 1, {0, 0, 0}};  // no line: nothing but nothing breaks
  platform::ChartView view;
  view.setChart(c);
  auto* categories = qobject_cast<QBarCategoryAxis*>(
      view.findChild<QChartView*>()->chart()->axes(Qt::Horizontal).value(0));
  ASSERT_NE(categories, nullptr);
  EXPECT_EQ(categories->count(), 3);
  EXPECT_FALSE(view.grab().isNull());
}

}  // namespace
