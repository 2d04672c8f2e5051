/*
 * Keeps at most one double-mass main window across calls and brings back whichever of its windows
 * is open.
 */
#include "doublemass/dm_abrir.h"

#include <QPointer>

#include "doublemass/dm_informe.h"
#include "doublemass/dm_inicio.h"
#include "platform/desktop.h"

namespace {
// The QPointer turns null when the window deletes itself on close, so the next call builds a new
// one.
QPointer<dm_inicio> g_inicio;
}

dm_inicio* ventana_doble_masa() { return g_inicio.data(); }

void abrir_doble_masa() {
  if (g_inicio) {
    // A results window that already exists takes precedence over the main window and is shown
    // modeless.
    if (dm_informe* informe = g_inicio->resultados()) {
      platform::desktop().showModeless(*informe);
      return;
    }
    if (g_inicio->isVisible()) {
      platform::desktop().showModeless(*g_inicio);
      return;
    }
  } else {
    g_inicio = new dm_inicio();
    g_inicio->setAttribute(Qt::WA_DeleteOnClose);
    // Form_Load runs once for each new window, not again when a hidden window is reopened.
    g_inicio->Form_Load();
  }
  platform::desktop().showModal(*g_inicio);
}
