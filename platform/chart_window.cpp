/*
 * Makes the chart control a window's body: under a menu bar in a margin-free layout, or as a main
 * window's central widget.
 */
#include "platform/chart_window.h"

#include <QMainWindow>
#include <QMenuBar>
#include <QVBoxLayout>

#include "platform/chart_view.h"

namespace platform {

ChartView* chartBelowMenuBar(QWidget& window, QMenuBar& bar, const QString& name) {
  auto* grafico = new ChartView(&window);
  grafico->setObjectName(name);
  // Parented on the window, this layout becomes its layout; a window that already has one keeps
  // that instead.
  auto* raiz = new QVBoxLayout(&window);
  raiz->setMenuBar(&bar);
  raiz->setContentsMargins(0, 0, 0, 0);
  raiz->addWidget(grafico);
  return grafico;
}

ChartView* centralChart(QMainWindow& window, const QString& name, const QString& toolTip) {
  auto* grafico = new ChartView(&window);
  grafico->setObjectName(name);
  grafico->setToolTip(toolTip);
  window.setCentralWidget(grafico);
  return grafico;
}

}  // namespace platform
