#pragma once
// What a chart window asks of its chart control, as plain data: the window fills a Chart
// completely each time it loads or pages, and ChartView (chart_view.h) draws it. Tests
// check the Chart; nothing is ever read back from the drawing.
//
// Rows and columns count from 1, as the windows count them.

#include <optional>
#include <string>
#include <vector>

namespace chart {

enum class ChartType { Line2d, XY2d };

// Pen and marker codes as the windows pass them.
inline constexpr int kPenSolid = 1;
inline constexpr int kFontBold = 1;
inline constexpr int kMarkerFilledCircle = 9;

struct Rgb {
  int red = 0, green = 0, blue = 0;
  bool operator==(const Rgb&) const = default;
};

struct Pen {
  int style = kPenSolid;
  double width = 1;
  Rgb color;
  bool operator==(const Pen&) const = default;
};

struct Axis {
  std::string title;
  double titleSize = 0;  // 0: the view's default size
  int titleStyle = 0;    // kFontBold for bold
  std::optional<Pen> grid;  // major grid pen, when the window sets one
  std::optional<double> minimum, maximum;  // a fixed range; else the axis fits its data
  bool operator==(const Axis&) const = default;
};

// A point as drawn: a line chart's x is the row (from 1), an XY chart's the x cell.
struct Point {
  double x = 0, y = 0;
  bool operator==(const Point&) const = default;
};

struct Series {
  std::string legend;
  bool showLine = true;
  std::optional<Pen> pen;
  std::optional<int> guideLineStyle;
  bool markerShow = false;
  bool markerAuto = true;
  int markerStyle = 0;
  double markerSize = 0;
  bool operator==(const Series&) const = default;
};

struct Chart {
  ChartType type = ChartType::Line2d;
  std::string title;
  std::string footnote;
  bool uniformAxis = true;
  Axis x, y;
  bool showLegend = false;
  int width = 0, height = 0;  // the control's size as its window sets it, 0 when unset

  // The data grid: cells[row - 1][column - 1] is the text the window passed, in the locale's
  // number form; an empty text leaves the cell without a point. A line chart takes each
  // row as a category and each column as a series; an XY chart takes the columns in pairs.
  std::vector<std::vector<std::string>> cells;
  std::vector<std::string> rowLabels;
  // One per data column (line chart) or per column pair (XY chart), in order.
  std::vector<Series> series;

  int rowCount() const { return static_cast<int>(cells.size()); }
  int columnCount() const { return cells.empty() ? 0 : static_cast<int>(cells[0].size()); }

  // Sets the grid's size; every cell and label empty, one default series per series slot.
  void resize(int rows, int columns);
  void setCell(int row, int column, const std::string& text);
  const std::string& cell(int row, int column) const;
  void setRowLabel(int row, const std::string& text);
  // The cell's value read in the locale's form of `separator`; nullopt for an empty cell.
  std::optional<double> value(int row, int column, char separator) const;
  // The series count the grid implies: columns (line) or column pairs (XY).
  int seriesSlots() const;
  // The points series `s` (from 1) shows, in row order, split into runs where a row gives
  // no point: an empty cell (or, in an XY chart, either cell of the pair empty) or a text
  // that is no number in the locale's form of `separator`.
  std::vector<std::vector<Point>> segments(int s, char separator) const;

  bool operator==(const Chart&) const = default;
};

}  // namespace chart
