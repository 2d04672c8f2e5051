#include "shell/entrada_principal.h"

#include <unistd.h>

#include <QCoreApplication>
#include <filesystem>

#include "platform/desktop.h"
#include "shell/aperturas.h"
#include "common/common.h"
#include "shell/frmbrisalde.h"

Aperturas& aperturas() {
  static Aperturas a;
  return a;
}

namespace {

std::string carpeta_actual() {
  std::error_code ec;
  const std::string actual = std::filesystem::current_path(ec).string();
  return ec ? std::string() : actual;
}

}  // namespace

void Main() {
  error_fichero = 0;
  path_mirtale = carpeta_programa();
  // No drive letters here: making the folder current is the whole step.
  if (::chdir(path_mirtale.c_str()) != 0) {
    // Every later use goes through path_programa, so the files are still found.
  }
  path_inicial = carpeta_actual();
  if (path_inicial.empty()) path_inicial = path_mirtale;
  path_programa = carpeta_programa();
  auto* splash = new frmBrisalde;
  platform::desktop().showModeless(*splash);
}

void iniciar_etp() {
  llenar_meses_y_separador();
  if (aperturas().entrada) aperturas().entrada();
}

void terminar_programa() {
  if (!path_inicial.empty() && ::chdir(path_inicial.c_str()) != 0) {
    // Nothing to recover: the program is ending.
  }
  // Leaves every event loop, nested modal ones included; no window gets a close event.
  QCoreApplication::exit(0);
}
