#pragma once
// The half of the chart control that uses Qt Charts, built as the chart module (kChartModule,
// modules.h): ChartView (chart_view.h) asks it for its drawing surface and hands it each
// chart to draw.

#include <vector>

#include "platform/chart.h"

class QWidget;

namespace platform {

// The points of every series, runs[s - 1] for series s, as Chart::segments gives them.
using ChartRuns = std::vector<std::vector<std::vector<chart::Point>>>;

}  // namespace platform

// The module's functions, found by these names.
// The drawing surface: a Qt Charts view, a child of `parent` named "chartView".
extern "C" QWidget* brisalde_chart_surface(QWidget* parent);
// Draws `chart` on `surface`, replacing what it showed: `runs` are its points, `separator`
// the decimal separator of the axis labels.
extern "C" void brisalde_draw_chart(QWidget* surface, const chart::Chart& chart, const platform::ChartRuns& runs,
                                    char separator);
