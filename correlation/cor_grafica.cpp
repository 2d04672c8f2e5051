/*
 * Shows the correlation chart of one station pair at a time, from the program-wide state of the
 * last run. Form_Load centres the window, counts the pairs and draws pair (1, 2) up to the last
 * record position. "Siguiente Gráfica" then steps through the pairs in report order until all have
 * been shown. Each drawing hands the state and the title to correlacion::dibujar and puts the
 * result on the central chart view. Printing hides both menus, passes the run's station files and
 * the project file to the print call, then shows the menus again.
 */
#include "correlation/cor_grafica.h"

#include <QAction>
#include <QMenuBar>
#include <functional>

#include "correlation/cor_centrar.h"
#include "correlation/cor_dibujo.h"
#include "correlation/cor_entradas.h"
#include "correlation/cor_textos.h"
#include "platform/chart_view.h"
#include "platform/chart_window.h"
#include "platform/desktop.h"
#include "platform/window_setup.h"

using namespace correlacion;

cor_grafica::cor_grafica(std::string titular, std::string proyecto, QWidget* parent)
    : QMainWindow(parent), titular_(std::move(titular)), proyecto_(std::move(proyecto)) {
  setObjectName(QStringLiteral("cor_grafica"));
  setWindowTitle(QStringLiteral("Gráficas Obtenidas"));

  grafico_ = platform::centralChart(*this, QStringLiteral("grafico"), QStringLiteral("Representación de la Correlación"));

  const auto accion = [this](QMenu* menu, const char* texto, const char* nombre, std::function<void()> manejador) {
    platform::addNamedAction(*menu, QString::fromUtf8(texto), QLatin1String(nombre), *this, std::move(manejador));
  };
  menu_archivo_ = menuBar()->addMenu(QStringLiteral("&Archivo"));
  menu_archivo_->menuAction()->setObjectName(QStringLiteral("menu_archivo"));
  accion(menu_archivo_, "Salir", "menu_salir", [this] { menu_salir_Click(); });
  accion(menu_archivo_, "Imprimir Gráfica", "menu_imprimir", [this] { menu_imprimir_Click(); });
  menu_gra1_ = menuBar()->addMenu(QString::fromUtf8("Gráfica"));
  menu_gra1_->menuAction()->setObjectName(QStringLiteral("menu_gra1"));
  accion(menu_gra1_, "Siguiente Gráfica", "menu_siguiente", [this] { menu_siguiente_Click(); });

  resize(820, 620);
}

cor_grafica::~cor_grafica() = default;

void cor_grafica::Form_Load() {
  centrar(*this);
  // The count comes from the state installed by the last run; for example, 4 stations give 4 × 3 /
  // 2 = 6 charts.
  total_graficas_ = total_parejas(estado().n_estaciones);
  grafica_actual_ = 1;
  esta1_ = 1;
  esta2_ = 2;
  dibujar(esta1_, esta2_, estado().indice_fin);
}

void cor_grafica::dibujar(int esta1, int esta2, int nn) {
  grafico_->setChart(correlacion::dibujar(estado(), esta1, esta2, nn, titular_));
}

void cor_grafica::menu_siguiente_Click() {
  // With 3 stations the charts are (1,2), (1,3) and (2,3); once chart 3 is showing, the pair stays
  // as it is and only the message appears.
  if (grafica_actual_ >= total_graficas_) {
    platform::desktop().message(cor_textos::kNoHayMasGraficas);
    return;
  }
  ++grafica_actual_;
  siguiente_pareja(esta1_, esta2_, estado().n_estaciones);
  dibujar(esta1_, esta2_, estado().indice_fin);
}

void cor_grafica::menu_imprimir_Click() {
  // The image goes out without the menus.
  menu_archivo_->menuAction()->setVisible(false);
  menu_gra1_->menuAction()->setVisible(false);
  // The PDF never replaces a station of the run or its project.
  const EstadoCorrelacion& e = estado();
  // Station files sit at positions 1 to n_estaciones, so the copy skips the unused position 0; the
  // project file is added last.
  std::vector<std::string> entradas(e.ficheros.begin() + 1, e.ficheros.begin() + 1 + e.n_estaciones);
  entradas.push_back(proyecto_);
  platform::desktop().printWindow(*this, entradas);
  menu_archivo_->menuAction()->setVisible(true);
  menu_gra1_->menuAction()->setVisible(true);
}

void cor_grafica::menu_salir_Click() { close(); }
