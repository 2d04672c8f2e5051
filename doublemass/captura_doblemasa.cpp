// Headless screenshots of the double-mass tool: runs a small sample of three series and
// saves the main window with a preview and the results window at its first and last chart
// as PNG files into the folder given.
//
//   QT_QPA_PLATFORM=offscreen captura-doblemasa build/screenshots

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QPushButton>
#include <QTemporaryDir>
#include <cstdio>
#include <string>

#include "doublemass/dm_informe.h"
#include "doublemass/dm_inicio.h"
#include "platform/numtext.h"
#include "platform/qt_desktop.h"
#include "platform/textfile.h"

namespace {

// Annual rainfall (mm) of three stations, 1981 to 2000; the third drifts after 1991.
const double kLluvias[3][20] = {
    {612.4, 540.2, 701.8, 655.0, 588.3, 720.1, 498.6, 633.9, 690.2, 575.4,
     610.8, 702.5, 559.9, 640.3, 688.1, 530.7, 615.2, 660.4, 594.8, 701.3},
    {702.9, 615.4, 812.6, 745.3, 671.2, 830.5, 566.8, 720.4, 790.6, 650.1,
     695.3, 805.9, 640.2, 731.7, 782.4, 603.8, 699.6, 752.1, 678.3, 800.2},
    {455.1, 401.6, 520.3, 488.9, 437.2, 540.8, 371.0, 470.5, 512.7, 428.3,
     530.4, 611.9, 486.2, 556.8, 598.3, 461.4, 534.6, 574.0, 516.9, 609.5},
};
const char* const kNombres[3] = {"norte.txt", "centro.txt", "sur.txt"};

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
    std::fprintf(stderr, "uso: captura-doblemasa CARPETA\n");
    return 2;
  }
  const QString carpeta = QString::fromLocal8Bit(argv[1]);
  QDir().mkpath(carpeta);
  platform::QtDesktop desktop;
  platform::setDesktop(&desktop);
  platform::setDecimalSeparator(',');

  QTemporaryDir datos;
  if (!datos.isValid()) return 1;
  doblemasa::EntradasDobleMasa e;
  for (int k = 0; k < 3; ++k) {
    std::string texto;
    for (int y = 0; y < 20; ++y)
      texto += std::to_string(1981 + y) + " " + platform::pointForm(kLluvias[k][y]) + "\r\n";
    e.series[k] = datos.filePath(QLatin1String(kNombres[k])).toStdString();
    platform::writeFileBytes(e.series[k], texto);
  }
  e.a_inicio = "1981";
  e.a_fin = "2000";
  e.informe = datos.filePath(QStringLiteral("informe.txt")).toStdString();
  e.titulo = "Estaciones de la cuenca alta";
  e.titular = "Dobles masas: cuenca alta";

  bool ok = true;
  dm_inicio inicio;
  inicio.Form_Load();
  inicio.poner_entradas(e);
  inicio.show();
  inicio.vista_previa_Click(2);
  ok &= guardar(inicio, carpeta, "doblemasa-inicio.png");

  // The run hides the main window and shows the results of the first pair.
  inicio.adelante_Click();
  dm_informe* informe = inicio.resultados();
  if (!informe) {
    std::fprintf(stderr, "la ejecución no abrió la ventana de resultados\n");
    return 1;
  }
  ok &= guardar(*informe, carpeta, "doblemasa-informe-1.png");
  while (informe->grafica_actual() < informe->total_graficas()) informe->menu_S_Click();
  ok &= guardar(*informe, carpeta, "doblemasa-informe-3.png");
  informe->close();
  return ok ? 0 : 1;
}
