#pragma once
// Draws a chart::Chart with Qt Charts: line charts with row labels, XY charts from column
// pairs, empty cells without a point, titles, footnote, axis titles and fixed scales, grid
// and series pens, markers and the legend. Every text shows exactly as given: markup
// characters, blanks and line breaks included.

#include <QWidget>

#include "platform/chart.h"

namespace platform {

class ChartView : public QWidget {
  Q_OBJECT
 public:
  explicit ChartView(QWidget* parent = nullptr);
  ~ChartView() override;

  // Replaces everything drawn with `chart`; values are read with the current decimal
  // separator.
  void setChart(const chart::Chart& chart);
  const chart::Chart& chart() const { return chart_; }

 private:
  chart::Chart chart_;
  struct Impl;
  Impl* impl_ = nullptr;
};

}  // namespace platform
