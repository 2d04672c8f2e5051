// The yardstick for start-up (scripts/bench.sh): the least a Qt Widgets program that shows
// one chart does, a window with a line series in a chart view.

#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QLineSeries>

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  auto* serie = new QLineSeries;
  for (int x = 0; x < 10; ++x) serie->append(x, x * x);
  auto* grafico = new QChart;
  grafico->addSeries(serie);
  grafico->createDefaultAxes();
  QChartView vista(grafico);
  vista.resize(640, 480);
  vista.show();
  return app.exec();
}
