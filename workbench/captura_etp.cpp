// Draws the workbench (three of its pages) and the monthly ETP chart of a two-year
// Thornthwaite run headless and saves them as PNG files into the folder given:
// captura-etp <folder>.
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPixmap>
#include <QTabWidget>
#include <QTemporaryDir>
#include <cstdio>

#include "platform/desktop.h"
#include "platform/numtext.h"
#include "platform/program_folder.h"
#include "platform/textfile.h"
#include "shell/common.h"
#include "workbench/entrada.h"

namespace {

// A desktop that saves each window shown modal as a picture instead of waiting on it.
class DesktopCaptura : public platform::Desktop {
 public:
  explicit DesktopCaptura(QString carpeta) : carpeta_(std::move(carpeta)) {}
  QString siguiente;
  bool fallo = false;

  void message(const std::string& text, const std::string&) override {
    std::fprintf(stderr, "mensaje: %s\n", text.c_str());
    fallo = true;
  }
  bool ask(const std::string&, const std::string&) override { return true; }
  std::optional<std::string> openFile(const std::string&, const std::string&) override { return {}; }
  std::optional<std::string> saveFile(const std::string&, const std::string&) override { return {}; }
  void showModal(QWidget& w) override { guardar(w, siguiente); }
  void showModeless(QWidget& w) override { guardar(w, siguiente); }
  bool printWindow(QWidget&) override { return false; }
  bool startProgram(const std::string&, const std::vector<std::string>&) override { return true; }

  void guardar(QWidget& w, const QString& nombre) {
    w.show();
    QApplication::processEvents();
    const QString ruta = QDir(carpeta_).filePath(nombre);
    if (!w.grab().save(ruta)) {
      std::fprintf(stderr, "no se puede guardar %s\n", qPrintable(ruta));
      fallo = true;
    }
  }

 private:
  QString carpeta_;
};

// Two years of monthly mean temperatures, October to September.
constexpr double kTemperaturas[2][12] = {{16.2, 11.5, 8.1, 7.0, 8.4, 10.9, 12.8, 16.5, 21.0, 24.3, 24.0, 20.6},
                                         {15.0, 10.2, 7.5, 6.3, 7.9, 11.4, 13.0, 17.2, 22.1, 25.0, 24.8, 21.3}};

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  const QString carpeta = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("build/screenshots");
  QDir().mkpath(carpeta);
  // The run writes its files into a program folder of its own with the day-length table.
  QTemporaryDir programa;
  const std::string dir = programa.path().toStdString();
  const auto tabla = platform::readFileBytes(platform::executableFolder() + "CORRETPT.DAT");
  if (!tabla || !platform::writeFileBytes(dir + "/CORRETPT.DAT", *tabla)) {
    std::fprintf(stderr, "falta CORRETPT.DAT junto al programa\n");
    return 1;
  }
  platform::setProgramFolder(dir + "/");
  path_programa = dir;
  DesktopCaptura desktop(carpeta);
  platform::setDesktop(&desktop);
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
  desktop.guardar(ventana, QStringLiteral("entrada_datos_generales.png"));
  pestañas->setCurrentIndex(1);
  desktop.guardar(ventana, QStringLiteral("entrada_termometricos.png"));
  pestañas->setCurrentIndex(4);
  desktop.guardar(ventana, QStringLiteral("entrada_balance.png"));

  desktop.siguiente = QStringLiteral("dibujo_thornthwaite.png");
  ventana.calcular_Click();
  return desktop.fallo ? 1 : 0;
}
