// Headless screenshots of the correlation tool: runs a small sample of three monthly
// stations and saves the main window, the preview of a station and the chart window at its
// first and last pair as PNG files into the folder given.
//
//   QT_QPA_PLATFORM=offscreen captura-correlacion build/screenshots

#include <QApplication>
#include <cmath>
#include <string>

#include "correlation/cor_grafica.h"
#include "correlation/cor_inicio.h"
#include "platform/numtext.h"
#include "platform/testing/captura.h"

namespace {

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

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  platform::captura::Captura captura(argc, argv, "captura-correlacion");
  if (const int error = captura.error_inicio()) return error;
  platform::setDecimalSeparator(',');
  correlacion::EntradasCorrelacion e;
  for (int k = 0; k < 3; ++k) {
    e.series[k * 2] = captura.datos.escribir(kNombres[k], estacion(k));
  }
  e.a_inicio = "1982";
  e.a_fin = "1990";
  e.coeficiente = ".95";
  e.resultados = captura.datos.ruta("correlacion.txt");
  e.titular = "Cuenca alta del Henares";

  cor_inicio inicio;
  inicio.Form_Load();
  inicio.poner_entradas(e);
  inicio.show();
  captura.guardar(inicio, "correlacion-inicio.png");

  // The preview of the second station.
  inicio.vista_Click(2);
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (w->objectName() == QLatin1String("cor_vista") && w->isVisible()) {
      captura.guardar(*w, "correlacion-vista.png");
      w->close();
    }
  }

  inicio.Command1_Click();
  cor_grafica* grafica = inicio.grafica();
  if (!grafica) {
    captura.fallo("la ejecución no abrió la ventana de gráficas");
    return 1;
  }
  captura.guardar(inicio, "correlacion-inicio-tras-proceso.png");
  captura.guardar(*grafica, "correlacion-grafica-1.png");
  while (grafica->grafica_actual() < grafica->total_graficas()) grafica->menu_siguiente_Click();
  captura.guardar(*grafica, "correlacion-grafica-3.png");
  grafica->close();
  return captura.resultado();
}
