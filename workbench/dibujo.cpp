/*
 * A chart window showing one year at a time of monthly ETP for the run checked on the workbench.
 * The constructor builds a menu bar with Archivo (print, exit) and Año (next, previous), puts a
 * chart view below it, then calls Form_Load, which centres the window, starts at year 1 and draws.
 * Each draw reads the method, first year, number of years and station again from the workbench
 * boxes by name. Paging and drawing therefore follow whatever the boxes hold at that moment, and
 * the window keeps only the current year index.
 */
#include "workbench/dibujo.h"

#include <QMenuBar>

#include "platform/chart_view.h"
#include "platform/chart_window.h"
#include "platform/desktop.h"
#include "platform/window_setup.h"
#include "workbench/entrada.h"
#include "workbench/etp_grafica.h"

namespace etp {

dibujo::dibujo(const entrada& ventana, QWidget* parent)
    : QWidget(parent ? parent : const_cast<entrada*>(&ventana)), ventana_(ventana) {
  setObjectName(QStringLiteral("dibujo"));
  setWindowTitle(QStringLiteral("Grafico"));
  // A window of its own over the workbench.
  setWindowFlag(Qt::Window);

  auto* barra = new QMenuBar(this);
  auto menu = [barra](const char* nombre, const char* texto) {
    return platform::addNamedMenu(*barra, QString::fromUtf8(texto), QString::fromUtf8(nombre));
  };
  // Wraps a member function pointer so each menu item calls its handler on this window.
  auto accion = [this](QMenu* m, const char* nombre, const char* texto, void (dibujo::*h)()) {
    platform::addNamedAction(*m, QString::fromUtf8(texto), QString::fromUtf8(nombre), *this, [this, h] { (this->*h)(); });
  };
  QMenu* a11 = menu("a11", "&Archivo");
  accion(a11, "a2", "&Imprimir", &dibujo::a2_Click);
  accion(a11, "a3", "&Salir", &dibujo::a3_Click);
  QMenu* año = menu("año", "Año");
  accion(año, "siguiente", "&Siguiente", &dibujo::siguiente_Click);
  accion(año, "anterior", "&Anterior", &dibujo::anterior_Click);

  // The chart fills the window below the menu bar, whatever its size.
  gra = platform::chartBelowMenuBar(*this, *barra, QStringLiteral("gra"));
  resize(800, 560);
  Form_Load();
}

void dibujo::Form_Load() {
  platform::centerOnScreen(*this);
  // Every Form_Load goes back to the first year before drawing.
  año_actual_ = 1;
  dibujar();
}

void dibujo::dibujar() {
  // The chart input is rebuilt from the workbench on each draw, so nothing is cached between
  // pages.
  EntradaGraficaEtp e;
  e.metodo = ventana_.metodo();
  e.primer = ventana_.texto("primer");
  e.años = ventana_.texto("años");
  e.estacion = ventana_.texto("estacion");
  // Only the Thornthwaite and Blaney-Criddle runs have a chart.
  if (e.metodo != kThornthwaite && e.metodo != kBlaney) return;
  gra->setChart(grafica_etp(e, año_actual_));
}

void dibujo::siguiente_Click() {
  // The next index comes from año_siguiente with the years box read as text at this moment.
  año_actual_ = año_siguiente(año_actual_, ventana_.texto("años"));
  dibujar();
}

void dibujo::anterior_Click() {
  año_actual_ = año_anterior(año_actual_, ventana_.texto("años"));
  dibujar();
}

// Printing passes the workbench's data files along with this window.
void dibujo::a2_Click() { platform::desktop().printWindow(*this, ventana_.ficheros_de_datos()); }

void dibujo::a3_Click() { close(); }

const chart::Chart& dibujo::grafica() const { return gra->chart(); }

}  // namespace etp
