// Headless screenshots of the typical-years tool: fills the main window with three stations
// of a small sample and saves it, and the preview of the first station, as PNG files into the
// folder given.
//
//   QT_QPA_PLATFORM=offscreen captura-tipo build/screenshots

#include <QApplication>
#include <string>

#include "platform/numtext.h"
#include "platform/testing/captura.h"
#include "typicalyears/ti_principal.h"
#include "typicalyears/ti_series.h"
#include "typicalyears/ti_vista.h"

namespace {

// Monthly rainfall (mm) of a Mediterranean station, January to December; each year and
// station scales it.
const double kPatron[12] = {62.4, 48.1, 45.3, 52.8, 41.6, 22.5, 8.2, 12.7, 35.9, 71.3, 80.6, 69.4};
const double kEscalas[3] = {1.0, 0.8, 1.25};
const char* const kNombres[3] = {"sierra.txt", "vega.txt", "costa.txt"};

std::string serie(double escala) {
  std::string texto;
  for (int y = 0; y < 30; ++y) {
    const double año = 0.6 + 0.8 * ((y * 7) % 11) / 10.0;
    texto += std::to_string(1971 + y);
    for (double v : kPatron) texto += platform::pointForm(static_cast<double>(static_cast<long>(v * año * escala * 10)) / 10);
    texto += "\r\n";
  }
  return texto;
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  platform::captura::Captura captura(argc, argv, "captura-tipo");
  if (const int error = captura.error_inicio()) return error;
  platform::setDecimalSeparator(',');
  tipo::EntradasTipo e;
  const char* const limites[3][2] = {{"420", "620,5"}, {"340", "500"}, {"520", "780"}};
  for (int k = 0; k < 3; ++k) {
    tipo::FilaEstacion& f = e.filas[k];
    f.series = captura.datos.escribir(kNombres[k], serie(kEscalas[k]));
    f.años = "30";
    f.inferior = limites[k][0];
    f.superior = limites[k][1];
  }
  e.resultados = captura.datos.ruta("informe.txt");
  e.balance = captura.datos.ruta("balance.txt");
  e.informe = "Años tipo de la cuenca alta";

  ti_principal principal;
  principal.Form_Load();
  principal.poner_entradas(e);
  principal.show();
  captura.guardar(principal, "tipo-principal.png");

  ti_vista vista(&principal);
  vista.Form_Load();
  vista.mostrar_registros(tipo::leer_vista(e.filas[0].series, ti_vista::kFilas - 1).value_or(
      std::vector<std::vector<double>>{}));
  vista.show();
  captura.guardar(vista, "tipo-vista.png");
  return captura.resultado();
}
