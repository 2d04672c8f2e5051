// brisalde-visor <file>: shows a text file of the program, decoded from Windows-1252.
#include <QApplication>

#include "platform/qt_desktop.h"
#include "platform/traducciones.h"
#include "common/common.h"
#include "viewer/visor.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  platform::instalarTraduccionesQt(app);
  platform::QtDesktop desktop;
  platform::setDesktop(&desktop);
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
