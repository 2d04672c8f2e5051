/*
 * Runs the workbench modally on its default state until closed.
 */
#include "workbench/entrada_abrir.h"

#include "platform/desktop.h"
#include "workbench/entrada.h"

void mostrar_entrada() {
  etp::entrada ventana;
  platform::desktop().showModal(ventana);
}
