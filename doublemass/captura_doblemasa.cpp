// Headless screenshots of the double-mass tool: runs a small sample of three series and
// saves the main window with a preview and the results window at its first and last chart
// as PNG files into the folder given.
//
//   QT_QPA_PLATFORM=offscreen captura-doblemasa build/screenshots

#include <QApplication>
#include <string>

#include "doublemass/dm_informe.h"
#include "doublemass/dm_inicio.h"
#include "platform/numtext.h"
#include "platform/testing/captura.h"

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

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  platform::captura::Captura captura(argc, argv, "captura-doblemasa");
  if (const int error = captura.error_inicio()) return error;
  platform::setDecimalSeparator(',');
  doblemasa::EntradasDobleMasa e;
  for (int k = 0; k < 3; ++k) {
    std::string texto;
    for (int y = 0; y < 20; ++y)
      texto += std::to_string(1981 + y) + " " + platform::pointForm(kLluvias[k][y]) + "\r\n";
    e.series[k] = captura.datos.escribir(kNombres[k], texto);
  }
  e.a_inicio = "1981";
  e.a_fin = "2000";
  e.informe = captura.datos.ruta("informe.txt");
  e.titulo = "Estaciones de la cuenca alta";
  e.titular = "Dobles masas: cuenca alta";

  dm_inicio inicio;
  inicio.Form_Load();
  inicio.poner_entradas(e);
  inicio.show();
  inicio.vista_previa_Click(2);
  captura.guardar(inicio, "doblemasa-inicio.png");

  // The run hides the main window and shows the results of the first pair.
  inicio.adelante_Click();
  dm_informe* informe = inicio.resultados();
  if (!informe) {
    captura.fallo("la ejecución no abrió la ventana de resultados");
    return 1;
  }
  captura.guardar(*informe, "doblemasa-informe-1.png");
  while (informe->grafica_actual() < informe->total_graficas()) informe->menu_S_Click();
  captura.guardar(*informe, "doblemasa-informe-3.png");
  informe->close();
  return captura.resultado();
}
