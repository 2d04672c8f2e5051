/*
 * Builds the main window, runs Form_Load, then shows it modally.
 */
#include "typicalyears/ti_abrir.h"

#include "platform/desktop.h"
#include "typicalyears/ti_principal.h"

void abrir_tipo() {
  ti_principal ventana;
  ventana.Form_Load();
  platform::desktop().showModal(ventana);
}
