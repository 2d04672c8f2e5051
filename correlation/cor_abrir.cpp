#include "correlation/cor_abrir.h"

#include <QPointer>

#include "correlation/cor_inicio.h"
#include "platform/desktop.h"

namespace {
QPointer<cor_inicio> g_inicio;
}

cor_inicio* ventana_correlacion() { return g_inicio.data(); }

void abrir_correlacion() {
  // The window exists once; closing it destroys it and the next opening loads it afresh.
  if (!g_inicio) {
    g_inicio = new cor_inicio();
    g_inicio->setAttribute(Qt::WA_DeleteOnClose);
    g_inicio->Form_Load();
  }
  platform::desktop().showModal(*g_inicio);
}
