/*
 * Builds and runs the typical-years main window. The constructor lays out nine station rows and
 * adds the menus. Each row has a series box, browse and preview buttons, and boxes for the years
 * and the two limits; below them come the report and balance file rows, the title box and the
 * process button. entradas and poner_entradas copy every box to and from an EntradasTipo as plain
 * text, and both processing and project saving read the boxes through entradas. The browse buttons
 * and the project menus share one file dialog, dialogo. Form_Load sets the tooltips, size and
 * position after construction.
 */
#include "typicalyears/ti_principal.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <functional>

#include "platform/textfile.h"
#include "platform/window_setup.h"
#include "common/ayuda.h"
#include "common/common.h"
#include "common/menus_herramienta.h"
#include "typicalyears/ti_proceso.h"
#include "typicalyears/ti_proyecto.h"
#include "typicalyears/ti_series.h"
#include "typicalyears/ti_textos.h"
#include "typicalyears/ti_vista.h"

using namespace tipo;

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }
std::string s(const QString& q) { return q.toStdString(); }

// Builds object names such as "series_3" from a base name and the row index.
QString indice(const char* nombre, int i) { return QStringLiteral("%1_%2").arg(QLatin1String(nombre)).arg(i); }

constexpr TextosMenus kMenus{ti_textos::kFiltroProyecto, ti_textos::kFiltroTodos, ti_textos::kNoEsProyecto};

QLabel* etiqueta(const char* nombre, const char* texto) {
  auto* l = new QLabel(QString::fromUtf8(texto));
  l->setObjectName(QLatin1String(nombre));
  return l;
}

QLineEdit* caja(const QString& nombre, int ancho_minimo) {
  auto* e = new QLineEdit();
  e->setObjectName(nombre);
  e->setMinimumWidth(ancho_minimo);
  return e;
}

QPushButton* boton(const QString& nombre, const char* texto) {
  auto* b = new QPushButton(QString::fromUtf8(texto));
  b->setObjectName(nombre);
  b->setAutoDefault(false);
  return b;
}

}  // namespace

// Tooltips, size and centring are left to Form_Load, which callers run after construction.
ti_principal::ti_principal(QWidget* parent) : QMainWindow(parent) {
  setObjectName(QStringLiteral("ti_principal"));
  setWindowTitle(QStringLiteral("Calculo de años Tipo"));
  crear_controles();
  crear_menus();
}

ti_principal::~ti_principal() = default;

void ti_principal::crear_controles() {
  auto* central = new QWidget(this);
  auto* rejilla = new QGridLayout(central);

  // Column headers: years, then "Limite" over "Inferior" and "Limite" over "Superior".
  rejilla->addWidget(etiqueta("Label1", "Nº Años"), 1, 4, Qt::AlignCenter);
  // The headers take rows 0 and 1, so the station rows start at row 2.
  rejilla->addWidget(etiqueta("Label2", "Limite"), 0, 5, Qt::AlignCenter);
  rejilla->addWidget(etiqueta("limite", "Inferior"), 1, 5, Qt::AlignCenter);
  rejilla->addWidget(etiqueta("Label5", "Limite"), 0, 6, Qt::AlignCenter);
  rejilla->addWidget(etiqueta("limsup", "Superior"), 1, 6, Qt::AlignCenter);

  int r = 2;
  // r advances with i, which puts station i on grid row i + 2, that is rows 2 to 10.
  for (int i = 0; i < kMaxEstaciones; ++i, ++r) {
    auto* rotulo = new QLabel(QStringLiteral("Estacion %1").arg(i + 1));
    rotulo->setObjectName(indice("Label3", i));
    rejilla->addWidget(rotulo, r, 0);
    series_[i] = caja(indice("series", i), 300);
    rejilla->addWidget(series_[i], r, 1);
    examinar_[i] = boton(indice("examinar", i), " ...");
    rejilla->addWidget(examinar_[i], r, 2);
    vista_[i] = boton(indice("vista", i), "Vista Previa");
    rejilla->addWidget(vista_[i], r, 3);
    Text1_[i] = caja(indice("Text1", i), 60);
    Text2_[i] = caja(indice("Text2", i), 80);
    Text3_[i] = caja(indice("Text3", i), 80);
    for (QLineEdit* numero : {Text1_[i], Text2_[i], Text3_[i]}) numero->setMaximumWidth(110);
    rejilla->addWidget(Text1_[i], r, 4);
    rejilla->addWidget(Text2_[i], r, 5);
    rejilla->addWidget(Text3_[i], r, 6);
    // Each lambda captures its own copy of i, so every button acts on its own row.
    connect(examinar_[i], &QPushButton::clicked, this, [this, i] { examinar_Click(i); });
    connect(vista_[i], &QPushButton::clicked, this, [this, i] { vista_Click(i); });
  }

  // Adds a label row, then a row with the box spanning two columns and its button beside it. r
  // moves past both rows, and the new widgets are stored through the pointer references.
  const auto fichero = [&](QLineEdit*& e, const char* nombre, const char* rotulo, const char* nombre_rotulo,
                           const char* ayuda, QPushButton*& b, const char* nombre_boton) {
    rejilla->addWidget(etiqueta(nombre_rotulo, rotulo), r++, 0, 1, 4);
    e = caja(QLatin1String(nombre), 300);
    e->setToolTip(QString::fromUtf8(ayuda));
    rejilla->addWidget(e, r, 0, 1, 2);
    b = boton(QLatin1String(nombre_boton), "   ...   ");
    rejilla->addWidget(b, r++, 2);
  };
  fichero(resultados_, "resultados", "Nombre del Fichero para el Informe", "Label4",
          "Fichero destino de resultados", Command1_, "Command1");
  fichero(Balance_, "Balance", "Fichero de salida para entrada Balance", "Label7",
          "Fichero de salida para utilizar en el programa Balance", Command2_, "Command2");
  connect(Command1_, &QPushButton::clicked, this, [this] { Command1_Click(); });
  connect(Command2_, &QPushButton::clicked, this, [this] { Command2_Click(); });

  // The title row mirrors the file rows, with the process button placed at the right of the title
  // box.
  rejilla->addWidget(etiqueta("Label6", "Título del Informe"), r++, 0, 1, 4);
  informe_ = caja(QStringLiteral("informe"), 300);
  informe_->setToolTip(QStringLiteral("Título del Informe"));
  rejilla->addWidget(informe_, r, 0, 1, 2);
  procesar_ = boton(QStringLiteral("procesar"), "Procesar Datos");
  procesar_->setToolTip(QStringLiteral("Proceder con los cálculos"));
  rejilla->addWidget(procesar_, r++, 3, 1, 4, Qt::AlignRight);
  connect(procesar_, &QPushButton::clicked, this, [this] { procesar_Click(); });
  // Stretching the empty row below the last one sends spare height under the controls, and column
  // 1 takes the spare width.
  rejilla->setRowStretch(r, 1);
  rejilla->setColumnStretch(1, 1);

  setCentralWidget(central);
}

void ti_principal::crear_menus() {
  const auto accion = [this](QMenu* menu, const char* texto, const char* nombre, std::function<void()> manejador) {
    return platform::addNamedAction(*menu, QString::fromUtf8(texto), QLatin1String(nombre), *this, std::move(manejador));
  };
  QMenu* archivo = menuBar()->addMenu(QStringLiteral("&Archivo"));
  accion(archivo, "Nuevo", "menu_imprimir", [this] { menu_imprimir_Click(); });
  accion(archivo, "Abrir Proyecto", "menu_abrirproyecto", [this] { menu_abrirproyecto_Click(); });
  accion(archivo, "Guardar Proyecto", "menu_guardar", [this] { menu_guardar_Click(); });
  accion(archivo, "Salir", "menu_salir", [this] { menu_salir_Click(); });
  QMenu* visualizar = menuBar()->addMenu(QStringLiteral("&Visualizar"));
  accion(visualizar, "Visualizar Informe", "menu_informe", [this] { menu_informe_Click(); });
  QMenu* ayuda = menuBar()->addMenu(QStringLiteral("Ayuda"));
  // The help action also answers F1.
  accion(ayuda, "Ayuda de Años Tipo", "menu_carga_ayuda", [this] { menu_carga_ayuda_Click(); })
      ->setShortcut(QKeySequence(Qt::Key_F1));
}

void ti_principal::Form_Load() {
  for (int i = 0; i < kMaxEstaciones; ++i) {
    series_[i]->setToolTip(QStringLiteral("Fichero de serie"));
    examinar_[i]->setToolTip(QStringLiteral("Explorar"));
    vista_[i]->setToolTip(QStringLiteral("Vista Previa"));
    Text1_[i]->setToolTip(QStringLiteral("Número de años"));
    Text2_[i]->setToolTip(QStringLiteral("Límite inferior para los cálculos"));
    Text3_[i]->setToolTip(QStringLiteral("Límite superior para los cálculos"));
  }
  // Sets the window to its preferred size, then centres it.
  resize(sizeHint());
  platform::centerOnScreen(*this);
}

EntradasTipo ti_principal::entradas() const {
  EntradasTipo e;
  for (int i = 0; i < kMaxEstaciones; ++i)
    e.filas[i] = {s(series_[i]->text()), s(Text1_[i]->text()), s(Text2_[i]->text()), s(Text3_[i]->text())};
  e.resultados = s(resultados_->text());
  e.balance = s(Balance_->text());
  e.informe = s(informe_->text());
  return e;
}

// Called with an empty EntradasTipo, it clears every box.
void ti_principal::poner_entradas(const EntradasTipo& e) {
  for (int i = 0; i < kMaxEstaciones; ++i) {
    series_[i]->setText(q(e.filas[i].series));
    Text1_[i]->setText(q(e.filas[i].años));
    Text2_[i]->setText(q(e.filas[i].inferior));
    Text3_[i]->setText(q(e.filas[i].superior));
  }
  resultados_->setText(q(e.resultados));
  Balance_->setText(q(e.balance));
  informe_->setText(q(e.informe));
}

void ti_principal::examinar_Click(int Index) {
  // The filter and file name are reset each time because dialogo is shared by every button and
  // menu.
  dialogo.filter = ti_textos::kFiltroTodos;
  dialogo.fileName.clear();
  // The chosen path goes into the box as it is: a cancelled dialog empties it.
  dialogo.showOpen();
  series_[Index]->setText(q(dialogo.fileName));
}

void ti_principal::Command1_Click() {
  dialogo.filter = ti_textos::kFiltroTodos;
  dialogo.fileName.clear();
  // Unlike the series browse, the box changes only when the save dialog returns true.
  if (dialogo.showSave()) resultados_->setText(q(dialogo.fileName));
}

void ti_principal::Command2_Click() {
  dialogo.filter = ti_textos::kFiltroTodos;
  dialogo.fileName.clear();
  if (dialogo.showSave()) Balance_->setText(q(dialogo.fileName));
}

void ti_principal::vista_Click(int Index) {
  const std::string ruta = s(series_[Index]->text());
  // An empty box does nothing; a missing or unreadable file shows a message instead of the
  // preview.
  if (ruta.empty()) return;
  if (!platform::isRegularFile(ruta)) {
    platform::desktop().message(ti_textos::kNoSeEncuentra);
    return;
  }
  const auto registros = leer_vista(ruta, ti_vista::kFilas - 1);
  if (!registros) {
    platform::desktop().message(mensaje_lectura(ruta));
    return;
  }
  // The preview is a local window, shown modal over this one, and it is destroyed when showModal
  // returns.
  ti_vista vista(this);
  vista.Form_Load();
  vista.mostrar_registros(*registros);
  platform::desktop().showModal(vista);
}

void ti_principal::procesar_Click() {
  const EntradasTipo e = entradas();
  // The report opens in the viewer only when procesar_datos returns true.
  if (procesar_datos(e)) abrir_en_visor(e.resultados);
}

void ti_principal::menu_imprimir_Click() {
  // Only after confirmation are all the boxes cleared and the dialog's last file name forgotten.
  if (!platform::desktop().ask(ti_textos::kPreguntaNuevo, ti_textos::kTituloNuevo)) return;
  poner_entradas({});
  dialogo.fileName.clear();
}

void ti_principal::menu_salir_Click() {
  if (platform::desktop().ask(ti_textos::kPreguntaSalir, ti_textos::kTituloSalir)) close();
}

void ti_principal::menu_abrirproyecto_Click() {
  // The shared helper loads the project with cargar_proyecto and passes the entries to
  // poner_entradas, which fills the boxes.
  menu_abrir_proyecto(dialogo, kMenus, cargar_proyecto, [this](const EntradasTipo& e) { poner_entradas(e); });
}

void ti_principal::menu_guardar_Click() {
  // The entries are passed as a callback that reads the boxes when the helper calls it;
  // ficheros_de_datos gives the nine series paths, empty boxes included.
  menu_guardar_proyecto(dialogo, kMenus, guardar_proyecto, [this] { return entradas(); }, &ficheros_de_datos);
}

void ti_principal::menu_informe_Click() { menu_ver_informe(dialogo, kMenus); }

void ti_principal::menu_carga_ayuda_Click() { mostrar_ayuda(2); }
