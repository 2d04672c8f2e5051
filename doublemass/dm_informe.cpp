/*
 * Implements the results window, which owns its copy of the run and the values read. Form_Load
 * must run before the window is shown: it reads pair (0, 1), saves the report to the run's report
 * path and charts that pair. Each "Siguiente Gráfica" advances serie_a_ and serie_b_ with
 * siguiente_pareja and reads both files from disk again. grafica_actual_ counts the charts shown,
 * up to total_graficas_.
 */
#include "doublemass/dm_informe.h"

#include <QMenuBar>

#include "doublemass/dm_grafica.h"
#include "doublemass/dm_series.h"
#include "doublemass/dm_textos.h"
#include "platform/chart_view.h"
#include "platform/chart_window.h"
#include "platform/desktop.h"
#include "platform/textfile.h"
#include "platform/window_setup.h"
#include "common/common.h"
#include "common/escritura.h"

using namespace doblemasa;

dm_informe::dm_informe(ProcesoDobleMasa proceso, ValoresSeries valores, QWidget* parent)
    : QMainWindow(parent), proceso_(std::move(proceso)), valores_(std::move(valores)) {
  setObjectName(QStringLiteral("dm_informe"));
  setWindowTitle(QStringLiteral("Resultados del Proceso"));
  // Closing deletes the window. The main window holds it through a QPointer, which becomes null
  // when the window is deleted.
  setAttribute(Qt::WA_DeleteOnClose);

  grafico_ = platform::centralChart(*this, QStringLiteral("grafico"),
                                    QStringLiteral("Representación gráfica de las dobles acumulaciones"));

  const auto accion = [this](QMenu* menu, const char* texto, const char* nombre, std::function<void()> manejador) {
    platform::addNamedAction(*menu, QString::fromUtf8(texto), QLatin1String(nombre), *this, std::move(manejador));
  };
  QMenu* archivo = menuBar()->addMenu(QStringLiteral("&Archivo"));
  accion(archivo, "Imprimir Gráfica", "menu_impr", [this] { menu_impr_Click(); });
  accion(archivo, "Salir", "menu_salir", [this] { menu_salir_Click(); });
  QMenu* grafica = menuBar()->addMenu(QStringLiteral("&Gráfica"));
  accion(grafica, "Siguiente Gráfica", "menu_S", [this] { menu_S_Click(); });

  resize(800, 600);
}

dm_informe::~dm_informe() = default;

bool dm_informe::Form_Load() {
  platform::centerOnScreen(*this);
  total_graficas_ = doblemasa::total_graficas(proceso_.cuantas_series());
  // The first pair is read before the report is written, so a run that stops here leaves
  // the report as it was.
  if (!cargar_pareja(0, 1)) return false;
  if (!guardar_informe(texto_informe(proceso_, valores_), proceso_.informe)) return false;
  preparar_grafica();
  // This counter is 1-based: the pair just charted is chart 1.
  grafica_actual_ = 1;
  serie_a_ = 0;
  serie_b_ = 1;
  return true;
}

bool dm_informe::cargar_pareja(int a, int b) {
  // Series are read from their files again rather than taken from valores_, so a file changed
  // since the main window read it is caught here.
  const auto leer = [this](int k, std::vector<double>& acumulados) {
    const std::string& ruta = proceso_.rutas[k];
    LecturaSerie l = leer_serie(ruta, proceso_.primer_año, proceso_.numero_años);
    if (l.fallo != FalloSerie::ninguno) {
      platform::desktop().message(mensaje_serie(l, ruta, proceso_.primer_año, proceso_.numero_años));
      return false;
    }
    acumulados = acumular(l.valores);
    return true;
  };
  std::vector<double> primera, segunda;
  // Both series are read into locals first, so a failure on either one leaves the previous pair's
  // sums and footnote untouched.
  if (!leer(a, primera) || !leer(b, segunda)) return false;
  acumulados_a_ = std::move(primera);
  acumulados_b_ = std::move(segunda);
  nota_ = nota_pareja(proceso_.rutas[a], proceso_.rutas[b]);
  return true;
}

void dm_informe::preparar_grafica() {
  grafico_->setChart(grafica_pareja(proceso_.titular, proceso_.primer_año, acumulados_a_,
                                    acumulados_b_, nota_));
}

void dm_informe::menu_S_Click() {
  // For example, with 3 series total_graficas_ is 3, and a click after the third chart only shows
  // the message.
  if (grafica_actual_ >= total_graficas_) {
    platform::desktop().message(dm_textos::kUltimaGrafica);
    return;
  }
  const auto [a, b] = siguiente_pareja(serie_a_, serie_b_, proceso_.cuantas_series());
  // On failure the counters stay unchanged, so the next click tries the same pair again.
  if (!cargar_pareja(a, b)) return;
  ++grafica_actual_;
  serie_a_ = a;
  serie_b_ = b;
  preparar_grafica();
}

void dm_informe::menu_impr_Click() {
  // The PDF never replaces a series of the run or its project.
  std::vector<std::string> entradas = proceso_.rutas;
  // The project path is added even when it is empty.
  entradas.push_back(proceso_.proyecto);
  platform::desktop().printWindow(*this, entradas);
}

void dm_informe::menu_salir_Click() {
  // The handler is copied to a local before close, so it is called from the copy rather than from
  // a window that is closing.
  const auto volver = al_salir;
  close();
  if (volver) volver();
}
