/*
 * The window where a series is edited and the three fits are run. It edits the shared series table
 * (estado_.datos) through a grid, keeps the year boxes consistent, loads and saves series and
 * project files, and starts the fits. The constructor calls construir first, which builds the
 * boxes, then vigilar_foco, which hooks focus checks onto them, then Form_Load, which sizes and
 * fills the grid. A fit gathers the boxes into an EntradaAjuste and runs on estado_. On success it
 * opens a modal chart window that reads the same state and boxes. The grid reads and writes
 * estado_.datos through row indices carried as bookmark text.
 */
#include "distfit/entrada_mirtale.h"

#include <algorithm>

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "distfit/dibujo_mirtale.h"
#include "distfit/mirtale_textos.h"
#include "distfit/serie_anual.h"
#include "platform/numtext.h"
#include "platform/window_setup.h"
#include "common/cajas_serie.h"
#include "common/ayuda.h"
#include "common/common.h"
#include "common/salidas.h"

namespace mirtale {

namespace {

// Number of rows the grid shows. Reading stops here, while writing is bounded by kFilasDatos
// instead.
constexpr int kFilasRejilla = 450;

QString q(const std::string& s) { return QString::fromStdString(s); }
// The box's text as a std::string, in UTF-8.
std::string s(const QLineEdit* e) { return e->text().toStdString(); }

// The leading number of a value typed in the grid, its decimal separator being the user's
// or a point: "44,5" is 44.5 under a decimal-comma locale, never 44.
double valor_tecleado(std::string texto) {
  const char propio = platform::decimalSeparator();
  if (propio != '.') std::replace(texto.begin(), texto.end(), propio, '.');
  return platform::leadingNumber(texto);
}

QLineEdit* caja(QWidget* padre, const char* nombre, const char* ayuda, int longitud = 0) {
  auto* e = new QLineEdit(padre);
  e->setObjectName(QString::fromUtf8(nombre));
  if (ayuda) e->setToolTip(QString::fromUtf8(ayuda));
  // A length of 0 leaves the box's default maximum length.
  if (longitud > 0) e->setMaxLength(longitud);
  return e;
}

QLabel* etiqueta(QWidget* padre, const char* nombre, const char* texto) {
  auto* l = new QLabel(QString::fromUtf8(texto), padre);
  l->setObjectName(QString::fromUtf8(nombre));
  return l;
}

QPushButton* boton(QWidget* padre, const char* nombre, const char* texto, const char* ayuda) {
  auto* b = new QPushButton(QString::fromUtf8(texto), padre);
  b->setObjectName(QString::fromUtf8(nombre));
  b->setAutoDefault(false);
  if (ayuda) b->setToolTip(QString::fromUtf8(ayuda));
  return b;
}

}  // namespace

// The order matters: vigilar_foco and Form_Load use the boxes and grid that construir creates.
entrada_mirtale::entrada_mirtale(EstadoMirtale& estado, QWidget* parent) : QWidget(parent), estado_(estado) {
  construir();
  vigilar_foco();
  Form_Load();
}

void entrada_mirtale::construir() {
  setObjectName(QStringLiteral("entrada_mirtale"));
  setWindowTitle(QString::fromUtf8("Ajuste de funciones de distribución"));
  // Only a child widget needs the flag to be a window; without a parent it already is one.
  if (parentWidget()) setWindowFlag(Qt::Window);

  auto* barra = new QMenuBar(this);
  // Wraps a member handler so each menu item calls it on this window. It returns the action so a
  // shortcut can be added, as for help.
  auto accion = [this](QMenu* menu, const char* nombre, const char* texto, void (entrada_mirtale::*h)()) {
    return platform::addNamedAction(*menu, QString::fromUtf8(texto), QString::fromUtf8(nombre), *this,
                                    [this, h] { (this->*h)(); });
  };
  auto menu = [barra](const char* nombre, const char* texto) {
    return platform::addNamedMenu(*barra, QString::fromUtf8(texto), QString::fromUtf8(nombre));
  };
  QMenu* archivo = menu("archivo", "&Archivo");
  accion(archivo, "nuevo", "&Nuevo", &entrada_mirtale::nuevo_Click);
  accion(archivo, "abrir", "&Abrir Proyecto", &entrada_mirtale::abrir_Click);
  accion(archivo, "guardarcomo", "Guardar Proyecto", &entrada_mirtale::guardarcomo_Click);
  accion(archivo, "salir", "&Salir", &entrada_mirtale::salir_Click);
  QMenu* ajuste = menu("ajuste", "&Ajuste");
  accion(ajuste, "logaritmico", "Logarítmico normal", &entrada_mirtale::logaritmico_Click);
  accion(ajuste, "goodrich", "Goodrich", &entrada_mirtale::goodrich_Click);
  accion(ajuste, "gumbel", "Gumbel", &entrada_mirtale::gumbel_Click);
  QMenu* ayuda = menu("ayuda", "&Visualizar");
  accion(ayuda, "menu_inf", "Visualizar Informe", &entrada_mirtale::menu_inf_Click);
  QMenu* menu_ayuda = menu("menu_ayuda", "Ayuda");
  accion(menu_ayuda, "menu_carga_ayuda", "Ayuda de Funciones de Distribucción", &entrada_mirtale::menu_carga_ayuda_Click)
      ->setShortcut(QKeySequence(Qt::Key_F1));

  // Project data: each box under a label that ends at its right edge.
  Frame1 = new QGroupBox(QString::fromUtf8("Datos del proyecto"), this);
  Frame1->setObjectName(QStringLiteral("Frame1"));
  auto* columna = new QVBoxLayout(Frame1);
  // Puts the label on its own line of the column, with the box below it. With junto, the box and
  // that widget share one row.
  auto fila = [&](const char* nombre_etiqueta, const char* texto_etiqueta, QLineEdit* e, QWidget* junto = nullptr) {
    auto* l = etiqueta(Frame1, nombre_etiqueta, texto_etiqueta);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    columna->addWidget(l);
    if (junto) {
      auto* h = new QHBoxLayout;
      h->addWidget(e);
      h->addWidget(junto);
      columna->addLayout(h);
    } else {
      columna->addWidget(e);
    }
  };
  titulo = caja(Frame1, "titulo", "Título del Proyecto");
  entrada = caja(Frame1, "entrada", "Fichero de proyecto");
  // Read-only: it changes only when a project is opened or saved.
  entrada->setReadOnly(true);
  salida = caja(Frame1, "salida", "Fichero destino de resultados");
  Command2 = boton(Frame1, "Command2", "...", nullptr);
  Command2->setFixedWidth(36);
  primer = caja(Frame1, "primer", "Primer año de la serie", 4);
  años = caja(Frame1, "años", "Número de años a utilizar", 4);
  primers = caja(Frame1, "primers", "Primer año a ajustar", 4);
  añoss = caja(Frame1, "añoss", "Número de años a ajustar", 4);
  fila("Label1", "Titulo del Proyecto:", titulo);
  fila("Label2", "Fichero del Proyecto", entrada);
  fila("Label4", "Nombre del Fichero de salida", salida, Command2);
  fila("Label3", "Primer año de las serie", primer);
  fila("Label5", "Número de años:", años);
  fila("Label7", "Primer año de las serie a ajustar", primers);
  fila("Label8", "Número de años a ajustar:", añoss);

  // Gumbel return periods: 0, 2, 4, 6 on the left, 1, 3, 5 on the right.
  Frame2 = new QGroupBox(QString::fromUtf8("Ajuste de Gumbel (Periodos de retorno)"), this);
  Frame2->setObjectName(QStringLiteral("Frame2"));
  auto* rejilla_periodos = new QGridLayout(Frame2);
  for (int i = 0; i < 7; ++i) {
    const std::string n = std::to_string(i);
    const std::string texto = "Periodo " + std::to_string(i + 1) + "º";
    periodo[static_cast<size_t>(i)] = caja(Frame2, ("periodo_" + n).c_str(), nullptr);
    auto* l = etiqueta(Frame2, ("Label6_" + n).c_str(), texto.c_str());
    // Two per row: i = 5 gives row 2, label in column 2 and box in column 3.
    const int r = i / 2, c = (i % 2) * 2;
    rejilla_periodos->addWidget(l, r, c);
    rejilla_periodos->addWidget(periodo[static_cast<size_t>(i)], r, c + 1);
  }
  // The frame stays disabled until Check1 is checked.
  Frame2->setEnabled(false);
  // The check box sits on the frame's top edge, right of its caption, outside the frame so
  // that it stays usable while the frame is disabled.
  Check1 = new QCheckBox(this);
  Check1->setObjectName(QStringLiteral("Check1"));
  Check1->setToolTip(QString::fromUtf8("Activar/Desactivar los periodos de retorno de Gumbel"));
  connect(Check1, &QCheckBox::toggled, this, [this] { Check1_Click(); });
  // Lets eventFilter move the check box whenever Frame2 moves or resizes.
  Frame2->installEventFilter(this);

  DBGrid1 = new RejillaDatos({QString::fromUtf8("Año"), QStringLiteral("Pluviometria")}, this);
  DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
  DBGrid1->setToolTip(QStringLiteral("Vista previa de los datos"));
  // The grid holds no data. It pulls and pushes rows through these two callbacks.
  DBGrid1->leer_filas = [this](std::vector<FilaRejilla>& b, const std::optional<std::string>& i, bool a) {
    return DBGrid1_leer_filas(b, i, a);
  };
  DBGrid1->escribir_fila = [this](const FilaRejilla& f, const std::string& m) { return DBGrid1_escribir_fila(f, m); };

  Text1 = caja(this, "Text1", nullptr);
  Command3 = boton(this, "Command3", "Cargar Serie", "Cargar una serie desde fichero");
  Command1 = boton(this, "Command1", "&Salir", "Salir del programa");
  connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
  connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
  connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });

  auto* izquierda = new QVBoxLayout;
  izquierda->addWidget(Frame1);
  izquierda->addWidget(Frame2);
  izquierda->addStretch();
  auto* derecha = new QVBoxLayout;
  derecha->addWidget(DBGrid1, 1);
  auto* cargado = new QHBoxLayout;
  cargado->addWidget(etiqueta(this, "Label9", "Fichero cargado: "));
  cargado->addWidget(Text1, 1);
  derecha->addLayout(cargado);
  auto* botones = new QHBoxLayout;
  botones->addStretch();
  botones->addWidget(Command3);
  botones->addWidget(Command1);
  derecha->addLayout(botones);
  auto* cuerpo = new QHBoxLayout;
  cuerpo->addLayout(izquierda);
  cuerpo->addLayout(derecha, 1);
  auto* raiz = new QVBoxLayout(this);
  raiz->setMenuBar(barra);
  raiz->addLayout(cuerpo);
  resize(760, 620);
}

void entrada_mirtale::colocar_Check1() {
  // The frame's top-left corner in this window's coordinates. The box goes 18 px past the
  // caption's width and 2 px above the frame's top edge.
  const QPoint esquina = Frame2->mapTo(this, QPoint(0, 0));
  const int ancho_titulo = Frame2->fontMetrics().horizontalAdvance(Frame2->title());
  Check1->adjustSize();
  Check1->move(esquina.x() + ancho_titulo + 18, esquina.y() - 2);
  // Raised so the frame never covers it.
  Check1->raise();
}

std::string entrada_mirtale::texto(const char* nombre) const {
  const auto* e = findChild<QLineEdit*>(QString::fromUtf8(nombre));
  // An unknown box name yields an empty string.
  return e ? s(e) : std::string();
}

EntradaAjuste entrada_mirtale::entrada_ajuste() const {
  EntradaAjuste e;
  e.primer = s(primer);
  e.años = s(años);
  e.primers = s(primers);
  e.añoss = s(añoss);
  e.salida = s(salida);
  e.Text1 = s(Text1);
  e.proyecto = s(entrada);
  for (size_t i = 0; i < 7; ++i) e.periodo[i] = s(periodo[i]);
  return e;
}

// ---- Loading and the year recalculation ----

void entrada_mirtale::Form_Load() {
  for (QLineEdit* p : periodo) p->setToolTip(QStringLiteral("Periodos de retorno del ajuste de Gumbel"));
  platform::centerOnScreen(*this);
  // Must be set before the refresh, since leer_filas stops at filas_rejilla.
  filas_rejilla = kFilasRejilla;
  DBGrid1->refrescar();
}

void entrada_mirtale::recalcular() {
  // With primer 1950 and años 30, rows 0..30 get years 1950..1980 and rows from 31 on are emptied.
  if (primer->text().isEmpty() || años->text().isEmpty()) return;
  const auto a = platform::strictLocaleNumber(s(años));
  const auto p = platform::strictLocaleNumber(s(primer));
  const auto n = a ? platform::roundToInt16(*a) : std::nullopt;
  // A negative or unreadable count leaves the table alone rather than emptying it.
  if (!p || !n || *n < 0) return;
  for (int i = 0; i <= *n && i < kFilasDatos; ++i)
    estado_.datos[static_cast<size_t>(i)].año = platform::localeForm(*p + i);
  // If the count + 1 cannot be rounded, kFilasDatos is used and no row is emptied.
  const int desde = platform::roundToInt32(*a + 1).value_or(kFilasDatos);
  for (int i = std::max(desde, 0); i < kFilasDatos; ++i) estado_.datos[static_cast<size_t>(i)] = fila_datos{};
  DBGrid1->refrescar();
}

// ---- Field checks ----

void entrada_mirtale::primer_GotFocus() { primer_anterior = s(primer); }
void entrada_mirtale::años_GotFocus() { años_anterior = s(años); }

void entrada_mirtale::primer_Validate(bool& cancel) {
  // A true cancel makes validar report the box as failing its check.
  cancel = !cajas_serie::comprobar_primer(s(primer), primer_anterior, !años->text().isEmpty());
}

void entrada_mirtale::años_Validate(bool& cancel) {
  cancel = !cajas_serie::comprobar_años(s(años), años_anterior, !primer->text().isEmpty());
}

void entrada_mirtale::primer_LostFocus() { recalcular(); }
void entrada_mirtale::años_LostFocus() { recalcular(); }

void entrada_mirtale::primers_Validate(bool& cancel) {
  if (primers->text().isEmpty()) return;
  const double p = platform::leadingNumber(s(primer));
  const double a = platform::leadingNumber(s(años));
  const double q = platform::leadingNumber(s(primers));
  // The first year to fit must lie within primer .. primer + años: 1950 and 30 accept 1950..1980
  // and refuse 1981.
  if (p > q || p + a < q) {
    platform::desktop().message(textos::kRangoIncorrecto);
    cancel = true;
  }
}

void entrada_mirtale::añoss_Validate(bool& cancel) {
  if (añoss->text().isEmpty()) return;
  // With años 30, a count of 31 is refused. An empty box is never checked.
  if (platform::leadingNumber(s(añoss)) > platform::leadingNumber(s(años))) {
    platform::desktop().message(textos::kAñossMayor);
    cancel = true;
  }
}

bool entrada_mirtale::validar(QLineEdit* c) {
  bool cancel = false;
  // Boxes other than these four always pass.
  if (c == primer) primer_Validate(cancel);
  else if (c == años) años_Validate(cancel);
  else if (c == primers) primers_Validate(cancel);
  else if (c == añoss) añoss_Validate(cancel);
  return !cancel;
}

bool entrada_mirtale::dejar_caja(QLineEdit* c) { return foco_->leave(c); }

// The year boxes are checked before the focus leaves them.
void entrada_mirtale::vigilar_foco() {
  platform::FocusChecks::Hooks hooks;
  // Checks run only on the four year boxes. Recalculation on focus loss covers only primer and
  // años.
  hooks.checked = [this](QLineEdit* c) { return c == primer || c == años || c == primers || c == añoss; };
  hooks.check = [this](QLineEdit* c) { return validar(c); };
  hooks.gotFocus = [this](QLineEdit* c) {
    if (c == primer) primer_GotFocus();
    if (c == años) años_GotFocus();
  };
  hooks.lostFocus = [this](QLineEdit* c) {
    if (c == primer) primer_LostFocus();
    if (c == años) años_LostFocus();
  };
  foco_ = std::make_unique<platform::FocusChecks>(*this, std::move(hooks));
}

bool entrada_mirtale::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Frame2 && (event->type() == QEvent::Move || event->type() == QEvent::Resize)) colocar_Check1();
  // Returns false so Frame2 still gets every event.
  return false;
}

// ---- Return periods, report path, series load ----

void entrada_mirtale::Check1_Click() {
  if (!Check1->isChecked()) {
    // Unchecking clears all seven periods, so a Gumbel fit is then refused until period 1 is typed
    // again.
    for (QLineEdit* p : periodo) p->clear();
    Frame2->setEnabled(false);
  } else {
    Frame2->setEnabled(true);
  }
}

void entrada_mirtale::Command2_Click() {
  CommonDialog1.fileName.clear();
  CommonDialog1.filter = "*.*";
  // A cancelled dialog keeps the path there was.
  if (CommonDialog1.showSave()) salida->setText(q(CommonDialog1.fileName));
}

void entrada_mirtale::Command3_Click() {
  CommonDialog1.fileName.clear();
  CommonDialog1.filter = "*.*";
  // Nothing changes until a series has been read whole.
  if (!CommonDialog1.showOpen()) return;
  const std::string ruta = CommonDialog1.fileName;
  SerieAnual serie;
  int año_esperado = 0;
  // The read result chooses the message. año_esperado is filled for a missing year.
  switch (leer_serie_anual(ruta, serie, &año_esperado)) {
    case LecturaSerie::NoLegible:
      platform::desktop().message(mensaje_lectura(ruta));
      return;
    case LecturaSerie::NoValida:
      platform::desktop().message(textos::serie_no_valida(nombre_fichero(ruta)));
      return;
    case LecturaSerie::FaltaAño:
      platform::desktop().message(textos::falta_año(ruta, año_esperado));
      return;
    case LecturaSerie::Correcta:
      break;
  }
  // Only a whole, valid series reaches here. The table, the series path and the name box are set
  // together.
  poner_serie(serie, estado_.datos);
  estado_.fichero_serie = ruta;
  Text1->setText(q(nombre_fichero(ruta)));
  primer->setText(QString::number(serie.primer));
  // The year count is the number of pairs read.
  años->setText(QString::number(serie.pares.size()));
  DBGrid1->refrescar();
}

// ---- The grid ----

int entrada_mirtale::DBGrid1_leer_filas(std::vector<FilaRejilla>& buffer, const std::optional<std::string>& inicio,
                                        bool atras) {
  // The bookmark is the row index as text. From bookmark "9" the next row is 10 going forward and
  // 8 going back.
  const int paso = atras ? -1 : 1;
  int i = 0;
  if (inicio) {
    i = static_cast<int>(platform::leadingNumber(*inicio)) + paso;
  } else if (atras) {
    // With no bookmark, a backward read starts at whichever is lower: the buffer's last slot or
    // the grid's last row.
    i = std::min(static_cast<int>(buffer.size()) - 1, filas_rejilla - 1);
  }
  int servidas = 0;
  // Stops when the buffer is full or either end of the grid is reached. The return value counts
  // the rows filled.
  while (servidas < static_cast<int>(buffer.size()) && i >= 0 && i < filas_rejilla) {
    const fila_datos& d = estado_.datos[static_cast<size_t>(i)];
    buffer[static_cast<size_t>(servidas)] = FilaRejilla{{d.año, d.valor}, std::to_string(i)};
    ++servidas;
    i += paso;
  }
  return servidas;
}

bool entrada_mirtale::DBGrid1_escribir_fila(const FilaRejilla& fila, const std::string& marcador) {
  const double indice = platform::leadingNumber(marcador);
  // An empty bookmark, or an index outside the table, refuses the row.
  if (marcador.empty() || indice < 0 || indice >= kFilasDatos) return false;
  bool escrita = true;
  // A year typed in the grid is never stored; one out of range refuses the row.
  if (!fila.celdas.empty() && fila.celdas[0]) {
    const double año = platform::leadingNumber(*fila.celdas[0]);
    // This only marks the row as refused. The value cell below is still stored.
    if (año < 1800 || año > 2100) escrita = false;
  }
  // An unedited value cell leaves the value as it is.
  if (fila.celdas.size() > 1 && fila.celdas[1])
    estado_.datos[static_cast<size_t>(indice)].valor = platform::localeForm(valor_tecleado(*fila.celdas[1]));
  return escrita;
}

// ---- Fits ----

void entrada_mirtale::ajustar(bool (*ajuste)(const EntradaAjuste&, EstadoMirtale&), const char* tipo, bool con_periodos) {
  auto& d = platform::desktop();
  if (primers->text().isEmpty()) {
    d.message(textos::kFaltaPrimers);
    return;
  }
  if (añoss->text().isEmpty()) {
    d.message(textos::kFaltaAñoss);
    return;
  }
  if (con_periodos && periodo[0]->text().isEmpty()) {
    d.message(textos::kFaltaPeriodo);
    return;
  }
  // A refused fit shows no chart: the arrays still hold an earlier fit's data.
  if (!ajuste(entrada_ajuste(), estado_)) return;
  tipo_grafica_ = tipo;
  // The chart window lives on the stack and is shown modally, so it reads the boxes and state
  // while this call waits.
  dibujo_mirtale grafica(*this, estado_);
  d.showModal(grafica);
}

void entrada_mirtale::gumbel_Click() { ajustar(&ajuste_gumbel, "GUM", true); }
void entrada_mirtale::goodrich_Click() { ajustar(&ajuste_goodrich, "GOOD", false); }
void entrada_mirtale::logaritmico_Click() { ajustar(&ajuste_lognormal, "LOG", false); }

// ---- New, exit, report viewer, help ----

void entrada_mirtale::nuevo_Click() {
  // A "no" answer changes nothing.
  if (!platform::desktop().ask(textos::kNuevo, textos::kTituloNuevo)) return;
  vaciar_datos(estado_.datos);
  estado_.fichero_serie.clear();
  estado_.fichero_proyecto.clear();
  DBGrid1->refrescar();
  // The project box is cleared as well, so a later save starts with no project path.
  for (QLineEdit* e : {Text1, titulo, entrada, salida, primer, años, añoss, primers}) e->clear();
  for (QLineEdit* p : periodo) p->clear();
  // Unchecking fires toggled only if the box was checked. Check1_Click then disables the frame.
  Check1->setChecked(false);
}

void entrada_mirtale::salir_Click() {
  if (platform::desktop().ask(textos::kSalir, textos::kTituloSalir)) close();
}

void entrada_mirtale::Command1_Click() { salir_Click(); }

void entrada_mirtale::menu_inf_Click() {
  // Opens any chosen file in the viewer. A cancelled dialog does nothing.
  CommonDialog1.filter = "*.*";
  CommonDialog1.fileName.clear();
  if (!CommonDialog1.showOpen()) return;
  abrir_en_visor(CommonDialog1.fileName);
}

void entrada_mirtale::menu_carga_ayuda_Click() { ayuda_mirtale(); }

// ---- Project file ----

CajasProyecto entrada_mirtale::cajas_proyecto() const {
  CajasProyecto c;
  c.titulo = s(titulo);
  c.salida = s(salida);
  c.primer = s(primer);
  c.años = s(años);
  c.primers = s(primers);
  c.añoss = s(añoss);
  c.Text1 = s(Text1);
  for (size_t i = 0; i < 7; ++i) c.periodo[i] = s(periodo[i]);
  return c;
}

void entrada_mirtale::guardarcomo_Click() {
  CommonDialog1.fileName.clear();
  CommonDialog1.filter = "(*.in) (Fichero de salida)|*.in";
  const bool elegido = CommonDialog1.showSave();
  // The filter is put back right after the dialog, whether or not a file was chosen.
  CommonDialog1.filter = "*.*";
  if (!elegido || CommonDialog1.fileName.empty()) return;
  const std::string ruta = CommonDialog1.fileName;
  // Never over the series the table was loaded from, nor over a file of the program.
  if (!comprobar_salida(ruta, {estado_.fichero_serie})) return;
  // The path stays in the box even if the save then fails.
  entrada->setText(q(ruta));
  if (const Guardado g = guardar_proyecto(ruta, cajas_proyecto(), estado_.datos); !g) platform::desktop().message(g.mensaje);
}

void entrada_mirtale::abrir_Click() {
  CommonDialog1.fileName.clear();
  CommonDialog1.filter = "(*.in) (Fichero de entrada)|*.in";
  const bool elegido = CommonDialog1.showOpen();
  CommonDialog1.filter = "*.*";
  // A cancelled dialog passes an empty path on. On any read failure the box is emptied again after
  // the message.
  const std::string ruta = elegido ? CommonDialog1.fileName : std::string();
  entrada->setText(q(ruta));
  CajasProyecto c;
  if (!leer_proyecto(ruta, c, estado_.datos)) {
    platform::desktop().message(textos::kTipoIncorrecto);
    entrada->clear();
    return;
  }
  titulo->setText(q(c.titulo));
  salida->setText(q(c.salida));
  primer->setText(q(c.primer));
  años->setText(q(c.años));
  primers->setText(q(c.primers));
  añoss->setText(q(c.añoss));
  Text1->setText(q(c.Text1));
  for (size_t i = 0; i < 7; ++i) periodo[i]->setText(q(c.periodo[i]));
  // Checking the box enables the period frame, so the loaded periods can be edited.
  Check1->setChecked(true);
  estado_.fichero_proyecto = ruta;
  // The project names its series by file name, kept beside it: that file is the series'
  // source from now on, an input that no report or project save may replace.
  if (const std::string serie = serie_del_proyecto(ruta, c.Text1); !serie.empty()) estado_.fichero_serie = serie;
  DBGrid1->refrescar();
}

}  // namespace mirtale
