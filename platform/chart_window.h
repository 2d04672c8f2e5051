#pragma once
// The body of a chart window: the chart control filling the window below its menus.

#include <QString>

class QMainWindow;
class QMenuBar;
class QWidget;

namespace platform {

class ChartView;

// For a plain window: `bar` on top and a chart named `name` filling the rest, no margins.
ChartView* chartBelowMenuBar(QWidget& window, QMenuBar& bar, const QString& name);

// For a main window: a chart named `name` with `toolTip` as its central widget.
ChartView* centralChart(QMainWindow& window, const QString& name, const QString& toolTip);

}  // namespace platform
