/*
 * Shows the probability chart of the last fit in a window of its own. The constructor builds a
 * menu bar with print and exit, and a chart view under it. It then calls Form_Load, which reads
 * the chart type and four boxes from the fitting window and builds the chart from them and the
 * shared state. Both the window and the state are held by reference, so the chart shows what they
 * hold when Form_Load runs.
 */
#include "distfit/dibujo_mirtale.h"

#include <QMenuBar>

#include "distfit/entrada_mirtale.h"
#include "distfit/grafica_mirtale.h"
#include "platform/chart_view.h"
#include "platform/chart_window.h"
#include "platform/desktop.h"
#include "platform/window_setup.h"

namespace mirtale {

dibujo_mirtale::dibujo_mirtale(const entrada_mirtale& ventana, const EstadoMirtale& estado, QWidget* parent)
    : QWidget(parent ? parent : const_cast<entrada_mirtale*>(&ventana)), ventana_(ventana), estado_(estado) {
  setObjectName(QStringLiteral("dibujo_mirtale"));
  setWindowTitle(QStringLiteral("Grafico"));
  // A window of its own over the fitting window.
  setWindowFlag(Qt::Window);

  auto* barra = new QMenuBar(this);
  QMenu* a11 = platform::addNamedMenu(*barra, QStringLiteral("&Archivo"), QStringLiteral("a11"));
  platform::addNamedAction(*a11, QStringLiteral("&Imprimir"), QStringLiteral("a2"), *this, [this] { a2_Click(); });
  platform::addNamedAction(*a11, QStringLiteral("&Salir"), QStringLiteral("a3"), *this, [this] { a3_Click(); });

  gra = platform::chartBelowMenuBar(*this, *barra, QStringLiteral("gra"));
  resize(800, 560);
  Form_Load();
}

void dibujo_mirtale::Form_Load() {
  // Form_Load runs each time the window is built. It centres the window and builds its chart once.
  platform::centerOnScreen(*this);
  EntradaGrafica e;
  e.tipo_grafica = ventana_.tipo_grafica();
  e.añoss = ventana_.texto("añoss");
  e.primers = ventana_.texto("primers");
  e.Text1 = ventana_.texto("Text1");
  e.titulo = ventana_.texto("titulo");
  gra->setChart(grafica_mirtale(e, estado_));
}

void dibujo_mirtale::a2_Click() {
  // The PDF never replaces the series or the project the fit came from.
  platform::desktop().printWindow(*this, ficheros_de_datos(estado_, ventana_.texto("entrada")));
}

void dibujo_mirtale::a3_Click() { close(); }

const chart::Chart& dibujo_mirtale::grafica() const { return gra->chart(); }

}  // namespace mirtale
