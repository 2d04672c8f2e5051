// Headless screenshots of the correlation tool: runs a small sample of three monthly
// stations and saves the main window, the preview of a station and the chart window at its
// first and last pair as PNG files into the folder given.
//
//   QT_QPA_PLATFORM=offscreen captura-correlacion build/screenshots

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QTemporaryDir>
#include <cmath>
#include <cstdio>
#include <string>

#include "correlation/cor_grafica.h"
#include "correlation/cor_inicio.h"
#include "platform/numtext.h"
#include "platform/qt_desktop.h"
#include "platform/textfile.h"

namespace {

// The real desktop, except that windows shown modal do not block and boxes go to the
// standard error: the capture runs unattended.
class DesktopCaptura : public platform::QtDesktop {
 public:
  void showModal(QWidget& w) override { w.show(); }
  void message(const std::string& text, const std::string& title) override {
    std::fprintf(stderr, "%s: %s\n", title.c_str(), text.c_str());
  }
};

const char* const kNombres[3] = {"alcala.txt", "guadalajara.txt", "sigüenza.txt"};

// Monthly rainfall (mm) of 1981 to 1990: a seasonal pattern with noise, the second and third
// stations following the first; one month missing and one outlying month.
std::string estacion(int k) {
  unsigned semilla = 12345u + 977u * static_cast<unsigned>(k);
  const auto ruido = [&semilla] {
    semilla = semilla * 1103515245u + 12345u;
    return static_cast<double>((semilla >> 8) % 1000) / 1000.0 - 0.5;
  };
  unsigned base = 777u;
  const auto comun = [&base] {
    base = base * 1103515245u + 12345u;
    return static_cast<double>((base >> 8) % 1000) / 1000.0;
  };
  std::string texto;
  for (int año = 1981; año <= 1990; ++año) {
    texto += std::to_string(año);
    for (int m = 1; m <= 12; ++m) {
      const double estacional = 45 + 35 * std::cos((m - 1) * 3.14159265 / 6);
      double lluvia = estacional * (0.6 + 0.8 * comun());
      lluvia = lluvia * (1.0 + 0.25 * k) + 8 * ruido();
      if (k == 1 && año == 1984 && m == 3) lluvia = -1;
      if (k == 2 && año == 1987 && m == 11) lluvia = 260;
      texto += "," + platform::pointForm(std::round(lluvia * 10) / 10);
    }
    texto += "\r\n";
  }
  return texto;
}

bool guardar(QWidget& w, const QString& carpeta, const char* nombre) {
  QApplication::processEvents();
  const QString ruta = QDir(carpeta).filePath(QLatin1String(nombre));
  const bool ok = w.grab().save(ruta);
  std::fprintf(ok ? stdout : stderr, "%s %s\n", ok ? "guardada" : "no se pudo guardar",
               ruta.toLocal8Bit().constData());
  return ok;
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  if (argc < 2) {
    std::fprintf(stderr, "uso: captura-correlacion CARPETA\n");
    return 2;
  }
  const QString carpeta = QString::fromLocal8Bit(argv[1]);
  QDir().mkpath(carpeta);
  DesktopCaptura desktop;
  platform::setDesktop(&desktop);
  platform::setDecimalSeparator(',');

  QTemporaryDir datos;
  if (!datos.isValid()) return 1;
  correlacion::EntradasCorrelacion e;
  for (int k = 0; k < 3; ++k) {
    e.series[k * 2] = datos.filePath(QString::fromUtf8(kNombres[k])).toStdString();
    platform::writeFileBytes(e.series[k * 2], estacion(k));
  }
  e.a_inicio = "1982";
  e.a_fin = "1990";
  e.coeficiente = ".95";
  e.resultados = datos.filePath(QStringLiteral("correlacion.txt")).toStdString();
  e.titular = "Cuenca alta del Henares";

  bool ok = true;
  cor_inicio inicio;
  inicio.Form_Load();
  inicio.poner_entradas(e);
  inicio.show();
  ok &= guardar(inicio, carpeta, "correlacion-inicio.png");

  // The preview of the second station.
  inicio.vista_Click(2);
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (w->objectName() == QLatin1String("cor_vista") && w->isVisible()) {
      ok &= guardar(*w, carpeta, "correlacion-vista.png");
      w->close();
    }
  }

  inicio.Command1_Click();
  cor_grafica* grafica = inicio.grafica();
  if (!grafica) {
    std::fprintf(stderr, "la ejecución no abrió la ventana de gráficas\n");
    return 1;
  }
  ok &= guardar(inicio, carpeta, "correlacion-inicio-tras-proceso.png");
  ok &= guardar(*grafica, carpeta, "correlacion-grafica-1.png");
  while (grafica->grafica_actual() < grafica->total_graficas()) grafica->menu_siguiente_Click();
  ok &= guardar(*grafica, carpeta, "correlacion-grafica-3.png");
  grafica->close();
  return ok ? 0 : 1;
}
