/*
 * Keeps a chart's grid as the window's texts and turns it into points: cells are read as numbers
 * only on demand, and each series' points split into runs at rows giving none. Resizing clears
 * cells, labels and series together, so it must precede setCell and setRowLabel.
 */
#include "platform/chart.h"

#include "platform/numtext.h"

namespace chart {

void Chart::resize(int rows, int columns) {
  rows = rows < 0 ? 0 : rows;
  columns = columns < 0 ? 0 : columns;
  cells.assign(static_cast<size_t>(rows), std::vector<std::string>(static_cast<size_t>(columns)));
  rowLabels.assign(static_cast<size_t>(rows), std::string());
  // Runs after cells is rebuilt because seriesSlots reads the new column count; with zero rows
  // that count is zero, so no series remains even when columns is positive.
  series.assign(static_cast<size_t>(seriesSlots()), Series());
}

void Chart::setCell(int row, int column, const std::string& text) {
  // Writes outside the grid are dropped without notice.
  if (row < 1 || row > rowCount() || column < 1 || column > columnCount()) return;
  cells[static_cast<size_t>(row - 1)][static_cast<size_t>(column - 1)] = text;
}

const std::string& Chart::cell(int row, int column) const {
  static const std::string empty;
  // Out-of-range reads give this shared empty text, which value then takes as no point.
  if (row < 1 || row > rowCount() || column < 1 || column > columnCount()) return empty;
  return cells[static_cast<size_t>(row - 1)][static_cast<size_t>(column - 1)];
}

void Chart::setRowLabel(int row, const std::string& text) {
  if (row < 1 || row > rowCount()) return;
  rowLabels[static_cast<size_t>(row - 1)] = text;
}

std::optional<double> Chart::value(int row, int column, char separator) const {
  const std::string& t = cell(row, column);
  if (t.empty()) return std::nullopt;
  return platform::strictLocaleNumber(t, separator);
}

int Chart::seriesSlots() const {
  // An unpaired last column of an XY chart is ignored: 5 columns give 2 series.
  return type == ChartType::XY2d ? columnCount() / 2 : columnCount();
}

std::vector<std::vector<Point>> Chart::segments(int s, char separator) const {
  std::vector<std::vector<Point>> runs;
  if (s < 1 || s > seriesSlots()) return runs;
  // Starting with a gap makes the first point open a run; a line chart whose rows give 4, empty, 6
  // yields runs {(1,4)} and {(3,6)}.
  bool gap = true;
  for (int row = 1; row <= rowCount(); ++row) {
    std::optional<Point> p;
    if (type == ChartType::XY2d) {
      const auto x = value(row, 2 * s - 1, separator);
      const auto y = value(row, 2 * s, separator);
      if (x && y) p = Point{*x, *y};
    } else if (const auto y = value(row, s, separator)) {
      p = Point{static_cast<double>(row), *y};
    }
    if (!p) {
      gap = true;
      continue;
    }
    if (gap) runs.emplace_back();
    runs.back().push_back(*p);
    gap = false;
  }
  return runs;
}

}  // namespace chart
