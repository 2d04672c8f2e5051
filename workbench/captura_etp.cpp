// Draws the workbench (three of its pages) and the monthly ETP chart of a two-year
// Thornthwaite run headless and saves them as PNG files into the folder given:
// captura-etp <folder>.
#include <QApplication>
#include <QLineEdit>
#include <QTabWidget>

#include "platform/numtext.h"
#include "platform/program_folder.h"
#include "platform/testing/captura.h"
#include "platform/textfile.h"
#include "common/common.h"
#include "workbench/entrada.h"

namespace {

// Two years of monthly mean temperatures, October to September.
constexpr double kTemperaturas[2][12] = {{16.2, 11.5, 8.1, 7.0, 8.4, 10.9, 12.8, 16.5, 21.0, 24.3, 24.0, 20.6},
                                         {15.0, 10.2, 7.5, 6.3, 7.9, 11.4, 13.0, 17.2, 22.1, 25.0, 24.8, 21.3}};

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  platform::captura::Captura captura(argc, argv, "captura-etp", QStringLiteral("build/screenshots"));
  if (const int error = captura.error_inicio()) return error;
  // The run writes its files into a program folder of its own with the day-length table.
  const std::string dir = captura.datos.carpeta();
  const auto tabla = platform::readFileBytes(platform::executableFolder() + "CORRETPT.DAT");
  if (!tabla || !platform::writeFileBytes(captura.datos.ruta("CORRETPT.DAT"), *tabla)) {
    captura.fallo("falta CORRETPT.DAT junto al programa");
    return 1;
  }
  platform::setProgramFolder(dir + "/");
  path_programa = dir;
  llenar_meses_y_separador();

  etp::EstadoEtp estado;
  for (int a = 0; a < 2; ++a)
    for (int m = 0; m < 12; ++m)
      estado.tabla_temperaturas[static_cast<size_t>(12 * a + m)].temperatura = platform::localeForm(kTemperaturas[a][m]);
  etp::entrada ventana(estado);
  auto poner = [&](const char* caja, const std::string& texto) {
    ventana.findChild<QLineEdit*>(QString::fromUtf8(caja))->setText(QString::fromStdString(texto));
  };
  poner("titulo", "Cuenca del Duero");
  poner("salida", dir + "/informe.txt");
  poner("estacion", "Soria, Observatorio");
  poner("latitud", "40");
  poner("primer", "1990");
  poner("años", "2");
  poner("ficheroETP", dir + "/serie.txt");
  ventana.Thorwait_Click();
  ventana.recalcular();
  ventana.verre_Click();

  auto* pestañas = ventana.findChild<QTabWidget*>(QStringLiteral("SSTab1"));
  captura.guardar(ventana, "entrada_datos_generales.png");
  pestañas->setCurrentIndex(1);
  captura.guardar(ventana, "entrada_termometricos.png");
  pestañas->setCurrentIndex(4);
  captura.guardar(ventana, "entrada_balance.png");

  captura.siguiente = QStringLiteral("dibujo_thornthwaite.png");
  ventana.calcular_Click();
  return captura.resultado();
}
