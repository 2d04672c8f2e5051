/*
 * Implements the main window: nine series rows, the report box, the year and title boxes, a
 * preview grid, the menus and the run itself. adelante_Click checks the files, validates the boxes
 * and reads every used series. Only when all of that succeeds does it replace any open results
 * window, hide itself and show the new results. The results window's al_salir brings this window
 * back through mostrar_sin_bloquear. Opening or saving a project records its path in proyecto_,
 * which each run passes on for printing.
 */
#include "doublemass/dm_inicio.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <functional>

#include "doublemass/dm_calculo.h"
#include "doublemass/dm_informe.h"
#include "doublemass/dm_proyecto.h"
#include "doublemass/dm_series.h"
#include "doublemass/dm_textos.h"
#include "doublemass/dm_validacion.h"
#include "platform/rejilla_vista.h"
#include "platform/item_reader.h"
#include "platform/numtext.h"
#include "platform/textfile.h"
#include "platform/window_setup.h"
#include "common/ayuda.h"
#include "common/common.h"
#include "common/comprobaciones.h"
#include "common/menus_herramienta.h"
#include "common/salidas.h"

using namespace doblemasa;

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }
std::string s(const QString& q) { return q.toStdString(); }

// For example, ("series", 3) gives "series_3".
QString indice(const char* nombre, int i) { return QStringLiteral("%1_%2").arg(QLatin1String(nombre)).arg(i); }

// The same three texts serve the open, save and view-report menus.
constexpr TextosMenus kMenus{dm_textos::kFiltroProyecto, dm_textos::kFiltroTodos, dm_textos::kNoEsProyecto};

}  // namespace

dm_inicio::dm_inicio(QWidget* parent) : QMainWindow(parent) {
  setObjectName(QStringLiteral("dm_inicio"));
  setWindowTitle(QStringLiteral("Método de las Dobles Masas"));
  crear_controles();
  crear_menus();
}

dm_inicio::~dm_inicio() = default;

void dm_inicio::crear_controles() {
  auto* central = new QWidget(this);
  auto* fila = new QHBoxLayout(central);
  auto* rejilla = new QGridLayout();
  // Stretch factor 1 gives the box grid the extra width, and the preview table keeps its own.
  fila->addLayout(rejilla, 1);

  int r = 0;
  // i and r advance together, so the series occupy grid rows 0 to 8.
  for (int i = 0; i < 9; ++i, ++r) {
    rejilla->addWidget(new QLabel(QStringLiteral("Serie %1").arg(i + 1)), r, 0);
    series_[i] = new QLineEdit();
    series_[i]->setObjectName(indice("series", i));
    series_[i]->setMinimumWidth(320);
    rejilla->addWidget(series_[i], r, 1);
    buscar_[i] = new QPushButton(QStringLiteral(" ... "));
    buscar_[i]->setObjectName(indice("buscar", i));
    rejilla->addWidget(buscar_[i], r, 2);
    vista_previa_[i] = new QPushButton(QStringLiteral("Vista Previa"));
    vista_previa_[i]->setObjectName(indice("vista_previa", i));
    rejilla->addWidget(vista_previa_[i], r, 3);
    // i is captured by value, so each button passes its own row index.
    connect(buscar_[i], &QPushButton::clicked, this, [this, i] { buscar_Click(i); });
    connect(vista_previa_[i], &QPushButton::clicked, this, [this, i] { vista_previa_Click(i); });
  }

  // The label spans four columns on row 9, and r++ puts the report box on row 10.
  rejilla->addWidget(new QLabel(QStringLiteral("Nombre del fichero para el Informe")), r++, 0, 1, 4);
  // The tenth entry is the report box, not a series; entradas maps it to
  // EntradasDobleMasa::informe.
  series_[9] = new QLineEdit();
  series_[9]->setObjectName(QStringLiteral("series_9"));
  series_[9]->setToolTip(QStringLiteral("Fichero de resultados del proceso"));
  rejilla->addWidget(series_[9], r, 0, 1, 2);
  Command1_ = new QPushButton(QStringLiteral("  ...  "));
  Command1_->setObjectName(QStringLiteral("Command1"));
  rejilla->addWidget(Command1_, r++, 2);
  connect(Command1_, &QPushButton::clicked, this, [this] { Command1_Click(); });

  // caja takes r by reference and advances it, so each box lands on the next row in call order.
  const auto caja = [&](QLineEdit*& e, const char* nombre, const char* etiqueta, const char* ayuda) {
    rejilla->addWidget(new QLabel(QString::fromUtf8(etiqueta)), r, 0);
    e = new QLineEdit();
    e->setObjectName(QLatin1String(nombre));
    e->setToolTip(QString::fromUtf8(ayuda));
    rejilla->addWidget(e, r++, 1, 1, 3);
  };
  caja(a_inicio_, "a_inicio", "Año Inicio", "Primer año ");
  caja(a_fin_, "a_fin", "Año Fin", "Ultimo año");
  caja(titulo_, "titulo", "Titulo del Informe", "Título del Informe");
  caja(titular_, "titular", "Titulo del Gráfico", "Título de la gráfica");
  a_inicio_->setMaximumWidth(90);
  a_fin_->setMaximumWidth(90);

  adelante_ = new QPushButton(QStringLiteral("Procesar datos"));
  adelante_->setObjectName(QStringLiteral("adelante"));
  adelante_->setToolTip(QStringLiteral("Proceder con los cálculos"));
  rejilla->addWidget(adelante_, r++, 1, 1, 3, Qt::AlignRight);
  connect(adelante_, &QPushButton::clicked, this, [this] { adelante_Click(); });
  // The stretch row below the button pushes the controls to the top.
  rejilla->setRowStretch(r, 1);

  Tabla_ = new RejillaVista(kFilasTabla, kColumnasTabla, 1, 1);
  Tabla_->setObjectName(QStringLiteral("Tabla"));
  Tabla_->setToolTip(QStringLiteral("Vista previa de los datos"));
  Tabla_->setMinimumWidth(200);
  fila->addWidget(Tabla_);

  setCentralWidget(central);
}

void dm_inicio::crear_menus() {
  const auto accion = [this](QMenu* menu, const char* texto, const char* nombre, std::function<void()> manejador) {
    return platform::addNamedAction(*menu, QString::fromUtf8(texto), QLatin1String(nombre), *this, std::move(manejador));
  };
  QMenu* archivo = menuBar()->addMenu(QStringLiteral("&Archivo"));
  accion(archivo, "Nuevo", "menu_nuevo", [this] { menu_nuevo_Click(); });
  accion(archivo, "Abrir Proyecto", "menu_proyecto", [this] { menu_proyecto_Click(); });
  accion(archivo, "Guardar Proyecto", "menu_gproyecto", [this] { menu_gproyecto_Click(); });
  accion(archivo, "Salir", "menu_salir", [this] { menu_salir_Click(); });
  QMenu* visualizar = menuBar()->addMenu(QStringLiteral("&Visualizar"));
  accion(visualizar, "Visualizar Informe", "menu_verinforme", [this] { menu_verinforme_Click(); });
  QMenu* ayuda = menuBar()->addMenu(QStringLiteral("Ayuda"));
  // The lambda returns the added action so F1 can be attached to it.
  accion(ayuda, "Ayuda de Dobles Masas", "menu_carga_ayuda", [this] { menu_carga_ayuda_Click(); })
      ->setShortcut(QKeySequence(Qt::Key_F1));
}

void dm_inicio::Form_Load() {
  for (int i = 0; i < 9; ++i) {
    series_[i]->setToolTip(QStringLiteral("Fichero de serie"));
    buscar_[i]->setToolTip(QStringLiteral("Explorar"));
    vista_previa_[i]->setToolTip(QStringLiteral("Vista Previa"));
  }
  resize(sizeHint());
  platform::centerOnScreen(*this);
  // Column 0 gets zero width, and the year and value show in columns 1 and 2.
  Tabla_->setColWidth(0, 0);
  Tabla_->setColWidth(1, 1250);
  Tabla_->setColWidth(2, 1250);
}

EntradasDobleMasa dm_inicio::entradas() const {
  EntradasDobleMasa e;
  // Text is taken exactly as typed, without trimming.
  for (int i = 0; i < 9; ++i) e.series[i] = s(series_[i]->text());
  e.informe = s(series_[9]->text());
  e.a_inicio = s(a_inicio_->text());
  e.a_fin = s(a_fin_->text());
  e.titulo = s(titulo_->text());
  e.titular = s(titular_->text());
  return e;
}

void dm_inicio::poner_entradas(const EntradasDobleMasa& e) {
  for (int i = 0; i < 9; ++i) series_[i]->setText(q(e.series[i]));
  series_[9]->setText(q(e.informe));
  a_inicio_->setText(q(e.a_inicio));
  a_fin_->setText(q(e.a_fin));
  titulo_->setText(q(e.titulo));
  titular_->setText(q(e.titular));
}

dm_informe* dm_inicio::resultados() const {
  // A window that has been deleted (null QPointer) or hidden both count as no results.
  return informe_ && informe_->isVisible() ? informe_.data() : nullptr;
}

void dm_inicio::mostrar_sin_bloquear() {
  // The modal display ended when the run hid the window; it comes back as an ordinary one.
  if (!isVisible()) setWindowModality(Qt::NonModal);
  platform::desktop().showModeless(*this);
}

void dm_inicio::buscar_Click(int Index) {
  // The name is cleared so the dialog does not start from the last file picked.
  Dialogo.fileName.clear();
  Dialogo.filter = dm_textos::kFiltroTodos;
  if (Dialogo.showOpen()) series_[Index]->setText(q(Dialogo.fileName));
}

void dm_inicio::Command1_Click() {
  Dialogo.filter = dm_textos::kFiltroTodos;
  Dialogo.fileName.clear();
  if (Dialogo.showSave()) series_[9]->setText(q(Dialogo.fileName));
}

void dm_inicio::vista_previa_Click(int Index) {
  const std::string ruta = s(series_[Index]->text());
  // An empty box or a path that is not a regular file does nothing, and the grid keeps what it
  // showed.
  if (ruta.empty() || !platform::isRegularFile(ruta)) return;
  auto lector = platform::ItemReader::fromFile(ruta);
  if (!lector) return;
  // The grid is cleared only once the file has opened.
  Tabla_->limpiar();
  // Pairs of a year and a value, one per row, until the grid or the data ends; a year
  // without its value shows alone.
  const auto texto = [](double v) { return q(platform::localeForm(v)); };
  auto año = lector->number();
  // Filling starts at row 1 and stops before row filas(), so a 100-row grid shows at most 99
  // pairs.
  for (int fila = 1; año && fila < Tabla_->filas(); ++fila) {
    const auto valor = lector->number();
    Tabla_->setTextMatrix(fila, 1, texto(*año));
    if (valor) Tabla_->setTextMatrix(fila, 2, texto(*valor));
    // Reading stops at a year with no value or when the reader reaches its end.
    if (!valor || lector->atEnd()) break;
    año = lector->number();
  }
}

void dm_inicio::adelante_Click() {
  const EntradasDobleMasa e = entradas();
  if (!comprobar_ficheros_ejecucion(e.series, e.informe)) return;

  const Validacion v = validar_entradas(e);
  if (!v.correcta()) {
    platform::desktop().message(v.mensaje());
    return;
  }
  // The public values are updated as soon as validation passes, even if a series read below then
  // fails.
  valores = v.valores;
  ProcesoDobleMasa proceso = proceso_de(e, valores);
  // The project path travels with the run so printing from the results window can avoid it.
  proceso.proyecto = proyecto_;

  // Every series must hold the years asked before the window gives way to the results.
  ValoresSeries datos;
  // Series are read in box order, and the first one that fails stops the run with its own message.
  for (const std::string& ruta : proceso.rutas) {
    LecturaSerie l = leer_serie(ruta, proceso.primer_año, proceso.numero_años);
    if (l.fallo != FalloSerie::ninguno) {
      platform::desktop().message(mensaje_serie(l, ruta, proceso.primer_año, proceso.numero_años));
      return;
    }
    datos.push_back(std::move(l.valores));
  }

  // The results window exists once: a new run replaces the one still open.
  if (informe_) {
    // Closing deletes the old window; the pointer is also cleared here explicitly.
    informe_->close();
    informe_ = nullptr;
  }
  auto* informe = new dm_informe(std::move(proceso), std::move(datos));
  // The callback holds a QPointer, so it does nothing if the main window is gone by then.
  informe->al_salir = [inicio = QPointer<dm_inicio>(this)] {
    if (inicio) inicio->mostrar_sin_bloquear();
  };
  // A failed load leaves the new window unshown, deletes it directly and keeps this window
  // visible, with informe_ still null.
  if (!informe->Form_Load()) {
    delete informe;
    return;
  }
  informe_ = informe;
  // Hiding ends the modal display; mostrar_sin_bloquear later brings the window back non-modal.
  hide();
  platform::desktop().showModeless(*informe);
}

void dm_inicio::menu_nuevo_Click() {
  if (!platform::desktop().ask(dm_textos::kPreguntaNuevo, dm_textos::kTituloNuevo)) return;
  // Default entries are all empty strings, so every box is cleared.
  poner_entradas({});
  Dialogo.fileName.clear();
  // After "Nuevo" there is no project path for printing to avoid.
  proyecto_.clear();
  Tabla_->limpiar();
}

void dm_inicio::menu_salir_Click() {
  if (platform::desktop().ask(dm_textos::kPreguntaSalir, dm_textos::kTituloSalir)) close();
}

void dm_inicio::menu_proyecto_Click() {
  // proyecto_ changes only when the open succeeds.
  if (menu_abrir_proyecto(Dialogo, kMenus, cargar_proyecto, [this](const EntradasDobleMasa& e) { poner_entradas(e); }))
    proyecto_ = Dialogo.fileName;
}

void dm_inicio::menu_gproyecto_Click() {
  // ficheros_de_datos passes all nine series paths, empty boxes included.
  if (menu_guardar_proyecto(Dialogo, kMenus, guardar_proyecto, [this] { return entradas(); }, &ficheros_de_datos))
    proyecto_ = Dialogo.fileName;
}

void dm_inicio::menu_verinforme_Click() { menu_ver_informe(Dialogo, kMenus); }

void dm_inicio::menu_carga_ayuda_Click() { mostrar_ayuda(1); }
