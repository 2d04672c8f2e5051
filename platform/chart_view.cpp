/*
 * Stacks the chart drawing surface above a plain-text footnote and refreshes both from a Chart on
 * each setChart. Drawing goes through two functions looked up once from the chart module; without
 * them the surface is a blank widget and setChart updates only the footnote and size. setChart
 * splits every series slot into runs with the current decimal separator, then hands grid, runs and
 * separator to the module.
 */
#include "platform/chart_view.h"

#include <QLabel>
#include <QVBoxLayout>

#include "platform/chart_drawing.h"
#include "platform/modules.h"
#include "platform/numtext.h"

namespace platform {
namespace {

// The chart module's two functions, looked up once; both null when it cannot be loaded.
struct ChartModule {
  decltype(&brisalde_chart_surface) surface = nullptr;
  decltype(&brisalde_draw_chart) draw = nullptr;
};

const ChartModule& chartModule() {
  // A function-local static: the lookup happens on first use, and every later call reuses its
  // result.
  static const ChartModule module = [] {
    ChartModule m;
    m.surface = moduleFunction<decltype(brisalde_chart_surface)>(kChartModule, "brisalde_chart_surface");
    m.draw = moduleFunction<decltype(brisalde_draw_chart)>(kChartModule, "brisalde_draw_chart");
    // Both or neither: with only one function found the module counts as absent, so each caller
    // may test just the function it calls.
    if (!m.surface || !m.draw) m = ChartModule();
    return m;
  }();
  return module;
}

}  // namespace

struct ChartView::Impl {
  // The module's drawing surface; a blank widget when the module is missing.
  QWidget* view = nullptr;
  QLabel* footnote = nullptr;
};

ChartView::ChartView(QWidget* parent) : QWidget(parent), impl_(new Impl) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  const ChartModule& module = chartModule();
  impl_->view = module.surface ? module.surface(this) : new QWidget(this);
  impl_->footnote = new QLabel(this);
  impl_->footnote->setObjectName(QStringLiteral("footnote"));
  // The footnote names files: shown as given, never read as markup.
  impl_->footnote->setTextFormat(Qt::PlainText);
  impl_->footnote->setAlignment(Qt::AlignCenter);
  impl_->footnote->setWordWrap(true);
  impl_->footnote->setContentsMargins(6, 2, 6, 6);
  impl_->footnote->setAutoFillBackground(true);
  QPalette p = impl_->footnote->palette();
  p.setColor(QPalette::Window, Qt::white);
  p.setColor(QPalette::WindowText, Qt::black);
  impl_->footnote->setPalette(p);
  layout->addWidget(impl_->view, 1);
  layout->addWidget(impl_->footnote);
  // Draws an empty chart at once, so the surface is set up and the footnote hidden before any
  // window fills it.
  setChart(chart::Chart());
}

ChartView::~ChartView() { delete impl_; }

void ChartView::setChart(const chart::Chart& c) {
  chart_ = c;
  const char sep = decimalSeparator();
  ChartRuns runs;
  for (int s = 1; s <= c.seriesSlots(); ++s) runs.push_back(c.segments(s, sep));
  if (const ChartModule& module = chartModule(); module.draw) module.draw(impl_->view, c, runs, sep);
  impl_->footnote->setText(QString::fromStdString(c.footnote));
  impl_->footnote->setVisible(!c.footnote.empty());
  // Resizes only when width and height are both set; a zero in either keeps the current size.
  if (c.width > 0 && c.height > 0) resize(c.width, c.height);
}

}  // namespace platform
