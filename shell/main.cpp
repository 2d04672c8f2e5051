#include <QApplication>
#include <QMainWindow>

#include "platform/numtext.h"
#include "platform/program_folder.h"
#include "platform/qt_desktop.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  platform::QtDesktop desktop;
  platform::setDesktop(&desktop);
  platform::setDecimalSeparator(platform::systemDecimalSeparator());
  platform::setProgramFolder(platform::executableFolder());
  QMainWindow window;
  window.setWindowTitle(QStringLiteral("Brisalde"));
  window.resize(640, 480);
  window.show();
  return app.exec();
}
