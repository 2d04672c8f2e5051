// brisalde-visor [file]: edits a text file of the program, kept in Windows-1252 with CR LF
// line ends; an empty document without a file.
#include <QApplication>

#include "common/common.h"
#include "common/salidas.h"
#include "platform/qt_desktop.h"
#include "platform/traducciones.h"
#include "viewer/visor.h"

int main(int argc, char* argv[]) {
  // Qt takes the options it knows ("-reverse", "-style ...") out of argv here; the program
  // passes absolute paths, which never start with "-".
  QApplication app(argc, argv);
  platform::instalarTraduccionesQt(app);
  platform::QtDesktop desktop;
  platform::setDesktop(&desktop);
  aplicar_regla_a_los_pdf();
  Visor visor;
  if (argc > 1) {
    const std::string ruta = argv[1];
    if (!visor.abrir(ruta)) {
      platform::desktop().message(mensaje_lectura(ruta));
      return 1;
    }
  }
  visor.show();
  return app.exec();
}
