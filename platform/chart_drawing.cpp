#include "platform/chart_drawing.h"

#include <QBarCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QLocale>
#include <QLegendMarker>
#include <QLineSeries>
#include <QScatterSeries>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

// True when Qt Charts, which reads every text it draws as rich text, would show the text as
// it is: no markup characters, no line break or tab, no blank at an end or beside another.
bool shownAsIs(const QString& t) {
  for (qsizetype i = 0; i < t.size(); ++i) {
    const QChar c = t[i];
    if (c == u'<' || c == u'>' || c == u'&' || c == u'\n' || c == u'\r' || c == u'\t') return false;
    if (c == u' ' && (i == 0 || i + 1 == t.size() || t[i + 1] == u' ')) return false;
  }
  return true;
}

// A text of the chart (title, axis title, legend, row label) in the form Qt Charts shows
// exactly as given: its markup characters escaped, and its blanks, tabs and line breaks
// (CR LF, CR or LF) kept as they stand.
QString literal(const std::string& s) {
  QString t = q(s);
  if (shownAsIs(t)) return t;
  t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  t.replace(u'\r', u'\n');
  return QStringLiteral("<span style=\"white-space:pre\">") + t.toHtmlEscaped() + QStringLiteral("</span>");
}

QColor color(const chart::Rgb& c) {
  return QColor(std::clamp(c.red, 0, 255), std::clamp(c.green, 0, 255), std::clamp(c.blue, 0, 255));
}

// Pen style codes: 0 none, 1 solid, 2 dash, 3 dot, 4 dash-dot, 5 dash-dot-dot.
Qt::PenStyle penStyle(int style) {
  switch (style) {
    case 0: return Qt::NoPen;
    case 2: return Qt::DashLine;
    case 3: return Qt::DotLine;
    case 4: return Qt::DashDotLine;
    case 5: return Qt::DashDotDotLine;
    default: return Qt::SolidLine;
  }
}

// Widths and marker sizes come in twips; at 15 twips a pixel, with a visible minimum.
double pixels(double twips, double minimum) { return std::max(minimum, twips / 15.0); }

// Colours of series whose pen the window leaves alone.
QColor defaultColor(int index) {
  static const QColor colors[] = {QColor(0, 0, 160), QColor(200, 0, 0), QColor(0, 130, 0),
                                  QColor(200, 120, 0), QColor(120, 0, 160), QColor(0, 140, 160)};
  return colors[index % 6];
}

QScatterSeries::MarkerShape markerShape(int style) {
  switch (style) {
    case 5: case 10: return QScatterSeries::MarkerShapeRectangle;
    case 6: case 11: return QScatterSeries::MarkerShapeRotatedRectangle;
    case 7: case 8: case 12: case 13: return QScatterSeries::MarkerShapeTriangle;
    case 3: return QScatterSeries::MarkerShapeStar;
    default: return QScatterSeries::MarkerShapeCircle;
  }
}

// Marker styles from 9 on are filled; below, outlined.
bool markerFilled(int style) { return style >= 9 || style <= 3; }

void styleAxis(QAbstractAxis* axis, const chart::Axis& a) {
  axis->setTitleText(literal(a.title));
  QFont f = axis->titleFont();
  if (a.titleSize > 0) f.setPointSizeF(a.titleSize);
  f.setBold(a.titleStyle == chart::kFontBold);
  axis->setTitleFont(f);
  if (a.grid) {
    QPen pen(color(a.grid->color));
    pen.setStyle(penStyle(a.grid->style));
    pen.setWidthF(pixels(a.grid->width, 1));
    axis->setGridLinePen(pen);
    axis->setGridLineVisible(a.grid->style != 0);
  }
}

// The axis's range: the fixed ends where the window gives them, the data's elsewhere.
void rangeAxis(QValueAxis* axis, const chart::Axis& a, double low, double high, bool hasData) {
  if (!hasData) {
    low = 0;
    high = 1;
  }
  if (low == high) {
    low -= 1;
    high += 1;
  }
  if (!a.minimum && !a.maximum) {
    axis->setRange(low, high);
    axis->applyNiceNumbers();
    return;
  }
  double min = a.minimum.value_or(std::min(low, a.maximum.value_or(high) - 1));
  double max = a.maximum.value_or(std::max(high, min + 1));
  if (max < min) std::swap(min, max);
  if (max == min) max = min + 1;
  axis->setRange(min, max);
}

}  // namespace

QWidget* brisalde_chart_surface(QWidget* parent) {
  auto* view = new QChartView(parent);
  view->setObjectName(QStringLiteral("chartView"));
  view->setRenderHint(QPainter::Antialiasing);
  view->setBackgroundBrush(Qt::white);
  return view;
}

void brisalde_draw_chart(QWidget* surface, const chart::Chart& c, const platform::ChartRuns& runs, char separator) {
  auto* qc = new QChart;
  qc->setTitle(literal(c.title));
  QFont titleFont = qc->titleFont();
  titleFont.setPointSizeF(std::max(11.0, titleFont.pointSizeF() + 2));
  titleFont.setBold(true);
  qc->setTitleFont(titleFont);
  qc->setBackgroundRoundness(0);
  // Axis labels in the user's form of numbers, never grouped.
  QLocale locale = separator == ',' ? QLocale(QLocale::Spanish, QLocale::Spain) : QLocale::c();
  locale.setNumberOptions(QLocale::OmitGroupSeparator);
  qc->setLocale(locale);
  qc->setLocalizeNumbers(true);
  qc->legend()->setVisible(c.showLegend);
  qc->legend()->setAlignment(Qt::AlignRight);

  const bool xy = c.type == chart::ChartType::XY2d;
  auto* axisY = new QValueAxis;
  QAbstractAxis* axisX = nullptr;
  QValueAxis* valueX = nullptr;
  if (xy) {
    valueX = new QValueAxis;
    axisX = valueX;
  } else {
    // One category per row; equal labels must stay distinct categories, so repeats get
    // invisible padding.
    auto* categories = new QBarCategoryAxis;
    QStringList labels;
    int longest = 0;
    for (int r = 0; r < c.rowCount(); ++r) {
      const std::string& text = c.rowLabels[static_cast<size_t>(r)];
      longest = std::max(longest, static_cast<int>(q(text).size()));
      QString label = literal(text);
      while (labels.contains(label)) label += QChar(0x200B);
      labels << label;
    }
    categories->append(labels);
    // Long labels (the month names) stand upright rather than being cut to "Novie...".
    if (labels.size() > 8 && longest > 8) {
      categories->setTruncateLabels(false);
      categories->setLabelsAngle(-90);
    }
    // Many categories (the twelve months) get a smaller font so their labels fit.
    if (labels.size() > 8) {
      QFont f = categories->labelsFont();
      f.setPointSizeF(std::max(6.5, f.pointSizeF() - 1.5));
      categories->setLabelsFont(f);
    }
    axisX = categories;
  }
  qc->addAxis(axisX, Qt::AlignBottom);
  qc->addAxis(axisY, Qt::AlignLeft);
  styleAxis(axisX, c.x);
  styleAxis(axisY, c.y);

  double xLow = INFINITY, xHigh = -INFINITY, yLow = INFINITY, yHigh = -INFINITY;
  bool hasData = false;
  for (int s = 1; s <= static_cast<int>(runs.size()); ++s) {
    const chart::Series serie = s <= static_cast<int>(c.series.size()) ? c.series[static_cast<size_t>(s - 1)]
                                                                       : chart::Series();
    const QColor lineColor = serie.pen ? color(serie.pen->color) : defaultColor(s - 1);
    const auto& serieRuns = runs[static_cast<size_t>(s - 1)];
    const bool markers = serie.markerShow || !serie.showLine;
    bool inLegend = false;
    auto attach = [&](QXYSeries* series) {
      series->setName(literal(serie.legend));
      qc->addSeries(series);
      series->attachAxis(axisX);
      series->attachAxis(axisY);
      // One legend entry per series of the chart, however many pieces draw it.
      for (QLegendMarker* m : qc->legend()->markers(series)) m->setVisible(!inLegend);
      inLegend = true;
    };
    for (const auto& run : serieRuns) {
      for (const chart::Point& p : run) {
        // A line chart's categories sit at 0, 1, 2...
        const double x = xy ? p.x : p.x - 1;
        xLow = std::min(xLow, x);
        xHigh = std::max(xHigh, x);
        yLow = std::min(yLow, p.y);
        yHigh = std::max(yHigh, p.y);
        hasData = true;
      }
      if (serie.showLine && !(serie.pen && serie.pen->style == 0)) {
        auto* line = new QLineSeries;
        QPen pen(lineColor);
        pen.setStyle(serie.pen ? penStyle(serie.pen->style) : Qt::SolidLine);
        pen.setWidthF(serie.pen ? pixels(serie.pen->width, 1.5) : 2);
        line->setPen(pen);
        for (const chart::Point& p : run) line->append(xy ? p.x : p.x - 1, p.y);
        attach(line);
      }
    }
    if (markers) {
      auto* points = new QScatterSeries;
      const int style = serie.markerAuto ? chart::kMarkerFilledCircle : serie.markerStyle;
      points->setMarkerShape(markerShape(style));
      points->setMarkerSize(serie.markerAuto || serie.markerSize <= 0 ? 7 : pixels(serie.markerSize, 5));
      points->setColor(markerFilled(style) ? lineColor : QColor(Qt::transparent));
      points->setBorderColor(lineColor);
      for (const auto& run : serieRuns)
        for (const chart::Point& p : run) points->append(xy ? p.x : p.x - 1, p.y);
      attach(points);
    }
  }

  rangeAxis(axisY, c.y, yLow, yHigh, hasData);
  if (valueX) rangeAxis(valueX, c.x, xLow, xHigh, hasData);

  auto* view = static_cast<QChartView*>(surface);
  QChart* old = view->chart();
  view->setChart(qc);
  delete old;
}
