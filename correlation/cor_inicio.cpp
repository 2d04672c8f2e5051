/*
 * Builds the main window of the correlation tool: nine station rows with browse and preview
 * buttons, the year, coefficient, report and title boxes, and the Archivo, Visualizar and Ayuda
 * menus. A run reads the boxes into EntradasCorrelacion and checks them into an Ejecucion kept in
 * ejecucion_. programa_principal then reads the stations, correlates, writes the report and only
 * after that replaces the program-wide state; on success the chart window opens modally. Project
 * open and save go through entradas and poner_entradas and remember the file in proyecto_.
 */
#include "correlation/cor_inicio.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <functional>

#include "correlation/cor_calculo.h"
#include "correlation/cor_centrar.h"
#include "correlation/cor_grafica.h"
#include "correlation/cor_proyecto.h"
#include "correlation/cor_rest.h"
#include "correlation/cor_textos.h"
#include "correlation/cor_vista.h"
#include "platform/textfile.h"
#include "platform/window_setup.h"
#include "common/ayuda.h"
#include "common/common.h"
#include "common/comprobaciones.h"
#include "common/escritura.h"
#include "common/menus_herramienta.h"
#include "common/salidas.h"

using namespace correlacion;

namespace {

// Conversions between std::string and QString for the boxes, going through UTF-8 both ways.
QString q(const std::string& s) { return QString::fromStdString(s); }
std::string s(const QString& q) { return q.toStdString(); }

// Object names for the rows: indice("series", 3) gives "series_3". Rows count from 0, so the box
// labelled "Serie 4" is series_3.
QString indice(const char* nombre, int i) { return QStringLiteral("%1_%2").arg(QLatin1String(nombre)).arg(i); }

constexpr TextosMenus kMenus{cor_textos::kFiltroProyecto, cor_textos::kFiltroTodos, cor_textos::kNoEsProyecto};

QLabel* etiqueta(const char* nombre, const char* texto) {
  auto* l = new QLabel(QString::fromUtf8(texto));
  l->setObjectName(QLatin1String(nombre));
  return l;
}

QLineEdit* caja(const char* nombre, const char* ayuda) {
  auto* e = new QLineEdit();
  e->setObjectName(QLatin1String(nombre));
  e->setToolTip(QString::fromUtf8(ayuda));
  return e;
}

QPushButton* boton(const char* nombre, const char* texto, const char* ayuda) {
  auto* b = new QPushButton(QString::fromUtf8(texto));
  b->setObjectName(QLatin1String(nombre));
  b->setAutoDefault(false);
  if (ayuda) b->setToolTip(QString::fromUtf8(ayuda));
  return b;
}

}  // namespace

cor_inicio::cor_inicio(QWidget* parent) : QMainWindow(parent) {
  setObjectName(QStringLiteral("cor_inicio"));
  setWindowTitle(QStringLiteral("Correlación - Restitución "));
  crear_controles();
  crear_menus();
}

cor_inicio::~cor_inicio() = default;

cor_grafica* cor_inicio::grafica() const { return grafica_.data(); }

void cor_inicio::crear_controles() {
  auto* central = new QWidget(this);
  auto* rejilla = new QGridLayout(central);

  // The nine rows at the left.
  for (int i = 0; i < kMaxEstaciones; ++i) {
    auto* l = new QLabel(QStringLiteral("Serie %1").arg(i + 1));
    l->setObjectName(indice("Label1", i));
    rejilla->addWidget(l, i, 0);
    series_[i] = new QLineEdit();
    series_[i]->setObjectName(indice("series", i));
    series_[i]->setMinimumWidth(320);
    rejilla->addWidget(series_[i], i, 1);
    buscar_[i] = boton("", " ... ", nullptr);
    buscar_[i]->setObjectName(indice("buscar", i));
    rejilla->addWidget(buscar_[i], i, 2);
    vista_[i] = boton("", "Vista Previa", nullptr);
    vista_[i]->setObjectName(indice("vista", i));
    rejilla->addWidget(vista_[i], i, 3);
    // Each lambda captures its row index by value, so each row's buttons act on their own box.
    connect(buscar_[i], &QPushButton::clicked, this, [this, i] { buscar_Click(i); });
    connect(vista_[i], &QPushButton::clicked, this, [this, i] { vista_Click(i); });
  }

  // To their right, from the top: the years and the coefficient.
  auto* derecha = new QVBoxLayout();
  a_inicio_ = caja("a_inicio", "Año de inicio de la Correlación");
  a_fin_ = caja("a_fin", "Ultimo año de la Correlación");
  coeficiente_ = caja("coeficiente", "Coeficiente de Correlación admisible");
  derecha->addWidget(etiqueta("Label3", "Año Inicio"));
  derecha->addWidget(a_inicio_);
  derecha->addWidget(etiqueta("Label4", "Año Fin"));
  derecha->addWidget(a_fin_);
  derecha->addWidget(etiqueta("Label5", "Coeficiente de Correlacion"));
  derecha->addWidget(coeficiente_);
  derecha->addStretch(1);
  // The right column spans all nine station rows, so the year and coefficient boxes sit beside
  // them.
  rejilla->addLayout(derecha, 0, 4, kMaxEstaciones, 1);

  // Below the rows: the report and the chart title; to their right the two commands.
  int r = kMaxEstaciones;
  rejilla->addWidget(etiqueta("Label2", "Fichero de Resultados"), r, 0);
  resultados_ = caja("resultados", "Fichero con los resultados del proceso");
  rejilla->addWidget(resultados_, r, 1);
  Command3_ = boton("Command3", "   ...   ", "Explorar");
  rejilla->addWidget(Command3_, r, 2);
  Command2_ = boton("Command2", "Restituir Estación", "Restituir una estación incompleta");
  rejilla->addWidget(Command2_, r, 3, 1, 2);
  ++r;
  rejilla->addWidget(etiqueta("Label2", "Título de la Gráfica"), r, 0);
  titular_ = caja("titular", "Título de la gráfica");
  rejilla->addWidget(titular_, r, 1, 1, 2);
  Command1_ = boton("Command1", "Procesar", "Proceder a los cálculos");
  rejilla->addWidget(Command1_, r, 3, 1, 2);
  connect(Command1_, &QPushButton::clicked, this, [this] { Command1_Click(); });
  connect(Command2_, &QPushButton::clicked, this, [this] { Command2_Click(); });
  connect(Command3_, &QPushButton::clicked, this, [this] { Command3_Click(); });

  setCentralWidget(central);
}

void cor_inicio::crear_menus() {
  const auto accion = [this](QMenu* menu, const char* texto, const char* nombre, std::function<void()> manejador) {
    return platform::addNamedAction(*menu, QString::fromUtf8(texto), QLatin1String(nombre), *this, std::move(manejador));
  };
  QMenu* archivo = menuBar()->addMenu(QStringLiteral("&Archivo"));
  // The "Nuevo" entry is wired to menu_imprimir_Click under the object name menu_imprimir; that
  // handler asks first, then empties every box and forgets the project file.
  accion(archivo, "Nuevo", "menu_imprimir", [this] { menu_imprimir_Click(); });
  accion(archivo, "Abrir Proyecto", "menu_open_pro", [this] { menu_open_pro_Click(); });
  accion(archivo, "Guardar Proyecto", "menu_guardar_pro", [this] { menu_guardar_pro_Click(); });
  accion(archivo, "Salir", "menu_salir", [this] { menu_salir_Click(); });
  QMenu* ver = menuBar()->addMenu(QStringLiteral("&Visualizar"));
  ver->menuAction()->setObjectName(QStringLiteral("menu_ver"));
  accion(ver, "Ver Informe", "menu_ver_informe", [this] { menu_ver_informe_Click(); });
  QMenu* ayuda = menuBar()->addMenu(QStringLiteral("Ayuda"));
  ayuda->menuAction()->setObjectName(QStringLiteral("menu_ayuda"));
  accion(ayuda, "Ayuda de Correlación - Restitución", "menu_carga_ayuda", [this] { menu_carga_ayuda_Click(); })
      ->setShortcut(QKeySequence(Qt::Key_F1));
}

void cor_inicio::Form_Load() {
  for (int i = 0; i < kMaxEstaciones; ++i) {
    // The row widgets get their tooltips here, after construction, which created the row buttons
    // with none.
    series_[i]->setToolTip(QStringLiteral("Fichero de serie"));
    buscar_[i]->setToolTip(QStringLiteral("Explorar"));
    vista_[i]->setToolTip(QStringLiteral("Vista Previa"));
  }
  // The restitution needs the state of a successful run; programa_principal shows this button once
  // the report is written.
  Command2_->setVisible(false);
  resize(sizeHint());
  centrar(*this);
}

EntradasCorrelacion cor_inicio::entradas() const {
  EntradasCorrelacion e;
  for (int i = 0; i < kMaxEstaciones; ++i) e.series[i] = s(series_[i]->text());
  e.a_inicio = s(a_inicio_->text());
  e.a_fin = s(a_fin_->text());
  e.resultados = s(resultados_->text());
  e.coeficiente = s(coeficiente_->text());
  e.titular = s(titular_->text());
  return e;
}

void cor_inicio::poner_entradas(const EntradasCorrelacion& e) {
  for (int i = 0; i < kMaxEstaciones; ++i) series_[i]->setText(q(e.series[i]));
  a_inicio_->setText(q(e.a_inicio));
  a_fin_->setText(q(e.a_fin));
  resultados_->setText(q(e.resultados));
  coeficiente_->setText(q(e.coeficiente));
  titular_->setText(q(e.titular));
}

// Index is the row, 0 to 8. The dialog is shared, so its filter and previous name are reset before
// it opens.
void cor_inicio::buscar_Click(int Index) {
  dialogo.filter = cor_textos::kFiltroTodos;
  dialogo.fileName.clear();
  dialogo.showOpen();
  // A cancelled dialog empties the row.
  series_[Index]->setText(q(dialogo.fileName));
}

void cor_inicio::Command3_Click() {
  // The filter is the one the dialog last received.
  dialogo.fileName.clear();
  // Only a confirmed choice changes the report box; a cancelled save leaves it as it was.
  if (dialogo.showSave()) resultados_->setText(q(dialogo.fileName));
}

void cor_inicio::Command1_Click() {
  const EntradasCorrelacion e = entradas();
  // Returns before validation when the files the boxes name do not pass
  // comprobar_ficheros_ejecucion.
  if (!comprobar_ficheros_ejecucion(e.series, e.resultados)) return;

  Validacion v = validar_entradas(e);
  // The coefficient box takes the validated text even when the checks fail, before their message
  // shows.
  coeficiente_->setText(q(v.texto_coeficiente));
  if (!v.correcta()) {
    platform::desktop().message(v.mensaje());
    return;
  }
  // programa_principal reads the run's settings from ejecucion_.
  ejecucion_ = std::move(v.ejecucion);
  if (!programa_principal()) return;
  mostrar_graficas();
}

bool cor_inicio::programa_principal() {
  // The run works on a state of its own; the program-wide state of the last valid run is
  // replaced only once the report is written, so a failed run leaves it whole.
  Lectura lectura = leer_estaciones(ejecucion_);
  // A read fault shows its own text and title; the program-wide state and the restitution button
  // stay as the last valid run left them.
  if (lectura.fallo) {
    platform::desktop().message(lectura.fallo->mensaje, lectura.fallo->titulo);
    return false;
  }
  const Correlacion c = correlacionar(lectura.estado, ejecucion_);
  if (c.fallo) {
    platform::desktop().message(c.fallo->mensaje, c.fallo->titulo);
    return false;
  }
  // A report that cannot be saved ends the run too, with the previous state kept and no message
  // from this function.
  if (!guardar_informe(c.informe, ejecucion_.resultados)) return false;
  // Moved in whole, so the chart and the restitution see the stations, records and indices of one
  // read only.
  estado() = std::move(lectura.estado);
  Command2_->setVisible(true);
  return true;
}

void cor_inicio::mostrar_graficas() {
  // The title comes from the box as it is now, not from the checked entries; proyecto_ goes along
  // for printing.
  auto* g = new cor_grafica(s(titular_->text()), proyecto_);
  // Qt deletes the window when it closes, and the QPointer grafica_ then reads as null.
  g->setAttribute(Qt::WA_DeleteOnClose);
  // Form_Load runs before the window is shown, so the first pair is already drawn when it appears.
  g->Form_Load();
  grafica_ = g;
  platform::desktop().showModal(*g);
}

void cor_inicio::Command2_Click() {
  // A new restitution window is made each time, deleted by Qt on closing and shown modally.
  auto* r = new cor_rest();
  r->setAttribute(Qt::WA_DeleteOnClose);
  r->Form_Load();
  platform::desktop().showModal(*r);
}

void cor_inicio::vista_Click(int Index) {
  const std::string ruta = s(series_[Index]->text());
  if (ruta.empty()) return;
  if (!platform::isRegularFile(ruta)) {
    platform::desktop().message(cor_textos::kFicheroNoEncontrado);
    return;
  }
  auto* vista = new cor_vista();
  vista->setAttribute(Qt::WA_DeleteOnClose);
  vista->Form_Load();
  // An annual file, or one too short to tell, shows nothing.
  if (!vista->cargar(ruta)) {
    // Deleted directly, since it was never shown and so would never close.
    delete vista;
    return;
  }
  platform::desktop().showModal(*vista);
}

void cor_inicio::menu_imprimir_Click() {
  if (!platform::desktop().ask(cor_textos::kPreguntaNuevo, cor_textos::kTituloNuevo)) return;
  // An empty EntradasCorrelacion clears all nine rows and the other five boxes.
  poner_entradas({});
  proyecto_.clear();
}

void cor_inicio::menu_salir_Click() {
  if (platform::desktop().ask(cor_textos::kPreguntaSalir, cor_textos::kTituloSalir)) close();
}

void cor_inicio::menu_open_pro_Click() {
  // proyecto_ changes only when menu_abrir_proyecto returns true; the shared dialog still holds
  // the chosen path then.
  if (menu_abrir_proyecto(dialogo, kMenus, cargar_proyecto, [this](const EntradasCorrelacion& e) { poner_entradas(e); }))
    proyecto_ = dialogo.fileName;
}

void cor_inicio::menu_guardar_pro_Click() {
  // The entries are read from the boxes when the save asks for them; ficheros_de_datos hands over
  // the nine series paths, empty rows included.
  if (menu_guardar_proyecto(dialogo, kMenus, guardar_proyecto, [this] { return entradas(); }, &ficheros_de_datos))
    proyecto_ = dialogo.fileName;
}

void cor_inicio::menu_ver_informe_Click() { menu_ver_informe(dialogo, kMenus); }

void cor_inicio::menu_carga_ayuda_Click() { mostrar_ayuda(3); }
