/*
 * Shows the fitting window modal over the tool's shared state.
 */
#include "distfit/mirtale.h"

#include "distfit/entrada_mirtale.h"
#include "platform/desktop.h"

void abrir_mirtale() {
  mirtale::entrada_mirtale ventana;
  platform::desktop().showModal(ventana);
}
