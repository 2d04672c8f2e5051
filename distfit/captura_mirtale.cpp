// Draws the fitting window and the three probability charts headless and saves them as PNG
// files into the folder given: captura-mirtale <folder>.
#include <QApplication>
#include <QLineEdit>

#include "distfit/entrada_mirtale.h"
#include "platform/numtext.h"
#include "platform/program_folder.h"
#include "platform/testing/captura.h"

namespace {

// 30 years of annual rainfall from 1950, in mm.
constexpr double kSerie[] = {612.4, 580.0, 701.2, 455.8, 820.3, 530.1, 648.7, 390.5, 712.9, 598.2,
                             505.6, 934.1, 476.3, 661.0, 587.4, 749.8, 422.7, 630.5, 815.2, 556.9,
                             498.1, 688.3, 603.7, 1040.6, 472.0, 640.2, 575.5, 709.9, 520.8, 667.1};

}  // namespace

// A non-zero start error from the capture ends the program before any window is built.
int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  platform::captura::Captura captura(argc, argv, "captura-mirtale", QStringLiteral("build/screenshots"));
  if (const int error = captura.error_inicio()) return error;
  // The fits read their table files from the program folder, so it is set to the executable's
  // folder first.
  platform::setProgramFolder(platform::executableFolder());

  mirtale::EstadoMirtale estado;
  // Fills the first 30 rows with years 1950..1979 and their values, as locale texts, the form the
  // grid and the fits read.
  for (size_t i = 0; i < std::size(kSerie); ++i) {
    estado.datos[i].año = platform::localeForm(1950.0 + static_cast<double>(i));
    estado.datos[i].valor = platform::localeForm(kSerie[i]);
  }
  mirtale::entrada_mirtale ventana(estado);
  // Boxes are found by the object names construir gives them.
  auto poner = [&](const char* caja, const QString& texto) {
    ventana.findChild<QLineEdit*>(QString::fromUtf8(caja))->setText(texto);
  };
  poner("titulo", QString::fromUtf8("Estación norte"));
  poner("primer", QStringLiteral("1950"));
  poner("años", QStringLiteral("30"));
  poner("primers", QStringLiteral("1950"));
  poner("añoss", QStringLiteral("30"));
  poner("Text1", QStringLiteral("norte.txt"));
  poner("salida", QString::fromStdString(captura.datos.ruta("informe.txt")));
  // Checking the box enables the return-period frame before periods are typed into it.
  ventana.findChild<QWidget*>(QStringLiteral("Check1"))->setProperty("checked", true);
  poner("periodo_0", QStringLiteral("10"));
  poner("periodo_1", QStringLiteral("100"));
  // Rewrites the table's years from the first-year and year-count boxes, as leaving either box
  // would.
  ventana.recalcular();
  captura.guardar(ventana, "entrada_mirtale.png");

  // Each file name is set before the click whose chart it should hold.
  captura.siguiente = QStringLiteral("dibujo_mirtale_gumbel.png");
  ventana.gumbel_Click();
  captura.siguiente = QStringLiteral("dibujo_mirtale_lognormal.png");
  ventana.logaritmico_Click();
  captura.siguiente = QStringLiteral("dibujo_mirtale_goodrich.png");
  ventana.goodrich_Click();
  return captura.resultado();
}
