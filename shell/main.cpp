/*
 * Creates the application, installs the Qt translations and the desktop, applies the PDF rule, and
 * takes the decimal separator from the system. It records the executable's folder as the program's
 * folder and registers each tool's opener in aperturas before Main. Main needs the folder and the
 * desktop, so they come first.
 */
#include <QApplication>

#include "common/salidas.h"
#include "correlation/cor_abrir.h"
#include "distfit/mirtale.h"
#include "doublemass/dm_abrir.h"
#include "platform/numtext.h"
#include "platform/program_folder.h"
#include "platform/qt_desktop.h"
#include "platform/traducciones.h"
#include "shell/about/frm_about.h"
#include "shell/aperturas.h"
#include "shell/entrada_principal.h"
#include "typicalyears/ti_abrir.h"
#include "workbench/entrada_abrir.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  platform::instalarTraduccionesQt(app);
  // The desktop lives on main's stack, so the pointer handed to setDesktop stays valid until
  // app.exec returns.
  platform::QtDesktop desktop;
  platform::setDesktop(&desktop);
  aplicar_regla_a_los_pdf();
  platform::setDecimalSeparator(platform::systemDecimalSeparator());
  platform::setProgramFolder(platform::executableFolder());

  // Filled before Main, so no window can call an opener that is still empty.
  aperturas().acerca_de = mostrar_acerca_de;
  aperturas().dm_inicio = abrir_doble_masa;
  aperturas().cor_inicio = abrir_correlacion;
  aperturas().entrada_mirtale = abrir_mirtale;
  aperturas().ti_principal = abrir_tipo;
  aperturas().entrada = mostrar_entrada;

  Main();
  return app.exec();
}
