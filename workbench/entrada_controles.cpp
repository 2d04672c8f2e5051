// The workbench's controls: menus, the five tab pages and their frames, boxes and grids.
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "platform/tab_control.h"
#include "platform/window_setup.h"
#include "workbench/caja_mascara.h"
#include "workbench/entrada.h"

namespace etp {

namespace {

// Labels and tooltips contain accented UTF-8 text, so every literal goes through this conversion.
QString u(const char* texto) { return QString::fromUtf8(texto); }

// The tooltip is optional, and a length of 0 keeps Qt's default maximum length.
QLineEdit* caja(QWidget* padre, const char* nombre, const char* ayuda = nullptr, int longitud = 0) {
  auto* e = new QLineEdit(padre);
  // The object name is how texto(), findChild and the screenshot tool locate each box, so renaming
  // one breaks those lookups.
  e->setObjectName(u(nombre));
  if (ayuda) e->setToolTip(u(ayuda));
  if (longitud > 0) e->setMaxLength(longitud);
  return e;
}

QLabel* etiqueta(QWidget* padre, const std::string& nombre, const char* texto) {
  auto* l = new QLabel(u(texto), padre);
  l->setObjectName(QString::fromStdString(nombre));
  return l;
}

QPushButton* boton(QWidget* padre, const std::string& nombre, const char* texto) {
  auto* b = new QPushButton(u(texto), padre);
  b->setObjectName(QString::fromStdString(nombre));
  // Enter in a box must not press a button (one of them empties a table).
  b->setAutoDefault(false);
  // Clearing default as well as autoDefault keeps Enter from reaching any button on the page.
  b->setDefault(false);
  return b;
}

// The fixed width keeps the "..." buttons small, so the box beside them takes the rest of the row.
QPushButton* puntos(QWidget* padre, const char* nombre) {
  QPushButton* b = boton(padre, nombre, "...");
  b->setFixedWidth(36);
  return b;
}

// Frames are what activar enables and disables, turning whole groups of controls on or off at
// once.
QGroupBox* marco(QWidget* padre, const char* nombre, const char* texto) {
  auto* g = new QGroupBox(u(texto), padre);
  g->setObjectName(u(nombre));
  return g;
}

QRadioButton* opcion(QWidget* padre, const std::string& nombre, const char* texto) {
  auto* r = new QRadioButton(u(texto), padre);
  r->setObjectName(QString::fromStdString(nombre));
  return r;
}

// A label over its box, with the buttons that go beside it.
void fila(QVBoxLayout* columna, QLabel* l, QWidget* e, std::initializer_list<QWidget*> antes = {},
          std::initializer_list<QWidget*> despues = {}) {
  // The label goes on its own line above the row that holds the box.
  columna->addWidget(l);
  auto* h = new QHBoxLayout;
  for (QWidget* w : antes) h->addWidget(w);
  // Stretch 1 gives the box all the width that the side buttons leave.
  h->addWidget(e, 1);
  for (QWidget* w : despues) h->addWidget(w);
  columna->addLayout(h);
}

// The crops in the order of the engine and the project file; 0 is the total.
const char* const kNombresCultivo[21] = {"TOTAL",
                                   "Agrios",
                                   "Frutal de pepita",
                                   "Cebollas tempranas",
                                   "Cebollas tardias",
                                   "Albaricoques",
                                   "Ciruelas",
                                   "Patatas tempranas",
                                   "Tomates tardios",
                                   "Melones",
                                   "Tomates tempranos",
                                   "Hortalizas",
                                   "Arroz",
                                   "Patatas tardias",
                                   "Maiz ciclo largo",
                                   "Alfalfa",
                                   "Maiz",
                                   "Trebol",
                                   "Remolacha azucarera",
                                   "Cereales",
                                   "Algodón"};
// Three columns of seven, top to bottom.
const int kColumnasCultivo[3][7] = {{2, 3, 4, 7, 13, 10, 8}, {18, 1, 5, 6, 9, 11, 12}, {15, 14, 16, 17, 19, 20, 0}};

}  // namespace

// Tabs are added in this order, giving page indices 0 to 4; Balance is index 4 and the
// thermometric data page is index 1.
void entrada::construir() {
  setObjectName(QStringLiteral("entrada"));
  setWindowTitle(u("Evapotranspiración Potencial y Balance"));
  // Without a parent the widget is already a top-level window; with one, the flag keeps it a
  // separate window.
  if (parentWidget()) setWindowFlag(Qt::Window);

  SSTab1 = new platform::TabControl(this);
  SSTab1->setObjectName(QStringLiteral("SSTab1"));
  SSTab1->addTab(pagina_datos_generales(), u("Datos Generales"));
  SSTab1->addTab(pagina_termometricos(), u("Datos Termométricos"));
  SSTab1->addTab(pagina_cultivos(), u("Datos de Cultivos"));
  SSTab1->addTab(pagina_pluviometricos(), u("Parámetros Pluviométricos y TurCouta"));
  SSTab1->addTab(pagina_balance(), u("Balance"));

  // The vertical layout must exist before construir_menus, which casts layout() to QVBoxLayout to
  // place the bar.
  auto* raiz = new QVBoxLayout(this);
  construir_menus();
  raiz->addWidget(SSTab1);
  resize(820, 620);
}

void entrada::construir_menus() {
  auto* barra = new QMenuBar(this);
  // setMenuBar puts the bar above the tab widget, outside the layout's items.
  static_cast<QVBoxLayout*>(layout())->setMenuBar(barra);
  auto menu = [barra](const char* nombre, const char* texto) {
    return platform::addNamedMenu(*barra, u(texto), u(nombre));
  };
  auto accion = [this](QMenu* m, const char* nombre, const char* texto, std::function<void()> manejador) {
    return platform::addNamedAction(*m, u(texto), u(nombre), *this, std::move(manejador));
  };
  // A checked item changes only as its handler says, not by Qt's own toggling.
  auto marcada = [this](QMenu* m, const char* nombre, const char* texto, void (entrada::*h)(), bool marca) {
    QAction* a = m->addAction(u(texto));
    a->setObjectName(u(nombre));
    a->setCheckable(true);
    a->setChecked(marca);
    // triggered delivers Qt's new state, so setting !marca_qt restores the state before the click.
    // For example, clicking a checked Thornthwaite unchecks it, marca_qt is false, the item is
    // rechecked, and Thorwait_Click then marks it again.
    connect(a, &QAction::triggered, this, [this, a, h](bool marca_qt) {
      a->setChecked(!marca_qt);
      (this->*h)();
    });
    return a;
  };

  QMenu* archivo = menu("archivo", "&Archivo");
  accion(archivo, "nuevo", "&Nuevo", [this] { nuevo_Click(); });
  accion(archivo, "abrir", "&Abrir Proyecto", [this] { abrir_Click(); });
  accion(archivo, "guardarcomo", "&Guardar Proyecto", [this] { guardarcomo_Click(); });
  accion(archivo, "calcular", "&Calcular", [this] { calcular_Click(); });
  accion(archivo, "salir", "&Salir", [this] { salir_Click(); });
  QMenu* opciones = menu("opciones", "&Opciones");
  // Both view options start checked.
  vgra = marcada(opciones, "vgra", "Ver &Gráfico", &entrada::vgra_Click, true);
  verre = marcada(opciones, "verre", "Ver &Resultados", &entrada::verre_Click, true);
  QMenu* ajuste = menu("ajuste", "&Metodos");
  // Thornthwaite is the only method checked at start, so metodo() returns kThornthwaite until
  // another is chosen.
  Thorwait = marcada(ajuste, "Thorwait", "Thornthwaite", &entrada::Thorwait_Click, true);
  Etpblane = marcada(ajuste, "Etpblane", "Blanney - Criddle", &entrada::Etpblane_Click, false);
  Turcouta = marcada(ajuste, "Turcouta", "Turc - Coutagne", &entrada::Turcouta_Click, false);
  Balance = marcada(ajuste, "Balance", "Balance", &entrada::Balance_Click, false);
  QMenu* visu = menu("menu_visu", "&Visualizar");
  accion(visu, "menu_visual", "Visualizar Informe", [this] { menu_visual_Click(); });
  QMenu* ayuda = menu("menu_ayuda", "Ayuda");
  // accion returns the action, so F1 can be bound to it directly.
  accion(ayuda, "menu_carga_ayuda", "Ayuda de Evapotranspiración Potencial y Balance de Agua",
         [this] { menu_carga_ayuda_Click(); })
      ->setShortcut(QKeySequence(Qt::Key_F1));
}

// Page 0: project title, project file, output file and station data.
QWidget* entrada::pagina_datos_generales() {
  auto* pagina = new QWidget;
  Frame1 = marco(pagina, "Frame1", "Datos del proyecto");
  auto* c1 = new QVBoxLayout(Frame1);
  titulo = caja(Frame1, "titulo", "Título del proyecto");
  // The object name "entrada" is kept for the project path box even though the window uses the
  // same name.
  caja_entrada = caja(Frame1, "entrada", "Fichero de Proyecto");
  // The user cannot type the project path.
  caja_entrada->setReadOnly(true);
  salida = caja(Frame1, "salida", "Fichero destino de resultados");
  Command2 = puntos(Frame1, "Command2");
  fila(c1, etiqueta(Frame1, "Label1", "Titulo del Proyecto:"), titulo);
  fila(c1, etiqueta(Frame1, "Label2", "Fichero de Proyecto"), caja_entrada);
  fila(c1, etiqueta(Frame1, "Label4", "Nombre del Fichero de salida"), salida, {}, {Command2});

  Frame3 = marco(pagina, "Frame3", "Otros Datos ");
  auto* c3 = new QVBoxLayout(Frame3);
  estacion = caja(Frame3, "estacion", "Nombre de la Estación termométrica");
  // Latitude allows at most four characters; the label asks for more than 27 and less than 44
  // degrees.
  latitud = caja(Frame3, "latitud", "Latitud a considerar", 4);
  estacionplu = caja(Frame3, "estacionplu", "Nombre de la estación Pluviométrica");
  QLabel* Label14 = etiqueta(Frame3, "Label14", "Nombre de la estación pluviométrica");
  // The label starts disabled; activar enables only the box, for Turc-Coutagne.
  Label14->setEnabled(false);
  fila(c3, etiqueta(Frame3, "Label6", "Nombre de la estación termométrica"), estacion);
  fila(c3, etiqueta(Frame3, "Label9", "Latitud en grados (> 27 y < que 44)"), latitud);
  fila(c3, Label14, estacionplu);

  auto* v = new QVBoxLayout(pagina);
  v->addWidget(Frame1);
  v->addWidget(Frame3);
  v->addStretch();
  connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
  return pagina;
}

// Page 1: series years, the month grid and the temperature loader.
QWidget* entrada::pagina_termometricos() {
  auto* pagina = new QWidget;
  Frame2 = marco(pagina, "Frame2", "Datos Termométricos");
  primer = caja(Frame2, "primer", "Primer año de la serie", 4);
  años = caja(Frame2, "años", "Número de años de la serie", 4);
  // Column 0 is the year-month label, and column 1, rainfall, is hidden by Form_Load and activar
  // outside Balance.
  DBGrid1 = new RejillaDatos({u("Año-Mes"), u("Pluviometria"), u("Temperatura")}, Frame2);
  DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
  DBGrid1->setColWidthForText(0, u("0000-Septiembre"));  // the longest label the years give
  // The grid gets and stores its rows only through these two callbacks, which forward to the
  // window's DBGrid1 handlers.
  DBGrid1->leer_filas = [this](std::vector<FilaRejilla>& b, const std::optional<std::string>& i, bool a) {
    return DBGrid1_leer_filas(b, i, a);
  };
  DBGrid1->escribir_fila = [this](const FilaRejilla& f, const std::string& m) { return DBGrid1_escribir_fila(f, m); };
  Command6 = boton(Frame2, "Command6", "Cargar Temperaturas");
  // The loader button is wired here, where it is created.
  connect(Command6, &QPushButton::clicked, this, [this] { Command6_Click(); });

  auto* cajas_años = new QVBoxLayout;
  fila(cajas_años, etiqueta(Frame2, "Label3_0", "Primer año de las serie"), primer);
  fila(cajas_años, etiqueta(Frame2, "Label5_0", "Número de años:"), años);
  cajas_años->addStretch();
  cajas_años->addWidget(Command6);
  auto* h = new QHBoxLayout(Frame2);
  h->addLayout(cajas_años);
  h->addWidget(DBGrid1, 1);
  auto* v = new QVBoxLayout(pagina);
  v->addWidget(Frame2);
  return pagina;
}

// Page 2: climate zone and crop percentages.
QWidget* entrada::pagina_cultivos() {
  auto* pagina = new QWidget;
  Frame4 = marco(pagina, "Frame4", "Zona Climática");
  auto* zonas = new QHBoxLayout(Frame4);
  const char* const nombres_zona[] = {"Levante", "Andalucia", "Cuenca del Duero", "Cuenca del Ebro"};
  // Zone buttons go into Option1 slots 1 to 4; slot 0 stays null.
  for (int i = 1; i <= 4; ++i) {
    QRadioButton* r = opcion(Frame4, "Option1_" + std::to_string(i), nombres_zona[i - 1]);
    Option1[static_cast<size_t>(i)] = r;
    zonas->addWidget(r);
    // The button's index becomes zona_climatica through Option1_Click.
    connect(r, &QRadioButton::clicked, this, [this, i] { Option1_Click(i); });
  }

  Frame5 = marco(pagina, "Frame5", "Porcentajes de cultivo");
  auto* rejilla = new QGridLayout(Frame5);
  // Creates boxes 0 to 20, all 21 crop slots, before any is placed.
  for (int k = 0; k <= 20; ++k) {
    auto* c = new CajaMascara(Frame5);
    c->setObjectName(QString::fromStdString("cultivo_" + std::to_string(k)));
    c->setMaximumWidth(70);
    cultivo[static_cast<size_t>(k)] = c;
    // Each change sends its own crop index, so the sum handler knows which box is being edited.
    connect(c, &CajaMascara::cambiado, this, [this, k] { cultivo_sumar_porcentajes(k); });
  }
  // The total shows the sum; the user changes the crops.
  cultivo[0]->setReadOnly(true);
  // kColumnasCultivo gives the crop shown at each place. For example, column 0 row 0 is crop 2,
  // "Frutal de pepita", with its label in grid column 0 and its box in column 1. The total, crop
  // 0, is last: column 2 row 6, in grid columns 4 and 5.
  for (int col = 0; col < 3; ++col) {
    for (int r = 0; r < 7; ++r) {
      const int k = kColumnasCultivo[col][r];
      // Label names use the crop index, not the place on the grid.
      QLabel* l = etiqueta(Frame5, "Label10_" + std::to_string(k), kNombresCultivo[k]);
      l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
      rejilla->addWidget(l, r, col * 2);
      rejilla->addWidget(cultivo[static_cast<size_t>(k)], r, col * 2 + 1);
    }
  }
  auto* v = new QVBoxLayout(pagina);
  v->addWidget(Frame4);
  v->addWidget(Frame5);
  v->addStretch();
  return pagina;
}

// Page 3: Turc-Coutagne years, method and the station grid.
QWidget* entrada::pagina_pluviometricos() {
  auto* pagina = new QWidget;
  i_p = caja(pagina, "i_p");
  i_n = caja(pagina, "i_n");
  // DBGrid2 is enabled only for Turc-Coutagne by activar.
  DBGrid2 = new RejillaDatos({u("Año"), u("Pluviometria"), u("Temperatura")}, pagina);
  DBGrid2->setObjectName(QStringLiteral("DBGrid2"));
  DBGrid2->leer_filas = [this](std::vector<FilaRejilla>& b, const std::optional<std::string>& i, bool a) {
    return DBGrid2_leer_filas(b, i, a);
  };
  DBGrid2->escribir_fila = [this](const FilaRejilla& f, const std::string& m) { return DBGrid2_escribir_fila(f, m); };
  Command5 = boton(pagina, "Command5", "Cargar Estación");
  connect(Command5, &QPushButton::clicked, this, [this] { Command5_Click(); });

  Frame6 = marco(pagina, "Frame6", "Método de cálculo Turc_Couta");
  auto* metodos = new QVBoxLayout(Frame6);
  const char* const nombres[] = {"Metodo Turc", "Coutagne", "Ambos métodos"};
  // Turc methods fill Metodo slots 1 to 3; slot 0 stays null.
  for (int i = 1; i <= 3; ++i) {
    QRadioButton* r = opcion(Frame6, "Metodo_" + std::to_string(i), nombres[i - 1]);
    Metodo[static_cast<size_t>(i)] = r;
    metodos->addWidget(r);
    connect(r, &QRadioButton::clicked, this, [this, i] { Metodo_Click(i); });
  }

  auto* izquierda = new QVBoxLayout;
  fila(izquierda, etiqueta(pagina, "Label3_1", "Primer año de las serie"), i_p);
  fila(izquierda, etiqueta(pagina, "Label5_1", "Número de años:"), i_n);
  izquierda->addWidget(Frame6);
  izquierda->addStretch();
  izquierda->addWidget(Command5);
  auto* h = new QHBoxLayout(pagina);
  h->addLayout(izquierda);
  h->addWidget(DBGrid2, 1);
  return pagina;
}

// Page 4: balance type, reserve hypotheses and file boxes.
QWidget* entrada::pagina_balance() {
  auto* pagina = new QWidget;
  Frame7 = marco(pagina, "Frame7", "Datos para metodo Balance");
  auto* tipos = new QVBoxLayout(Frame7);
  const char* const nombres[] = {"Balance de un único año", "Balance de años tipo", "Balance de una serie de años"};
  // Balance types fill Metodo1 slots 1 to 3, and slot 1 is selected on load.
  for (int i = 1; i <= 3; ++i) {
    QRadioButton* r = opcion(Frame7, "Metodo1_" + std::to_string(i), nombres[i - 1]);
    Metodo1[static_cast<size_t>(i)] = r;
    tipos->addWidget(r);
    connect(r, &QRadioButton::clicked, this, [this, i] { Metodo1_Click(i); });
  }
  Frame8 = marco(pagina, "Frame8", "Hipotesis de reserva de agua");
  auto* reservas = new QGridLayout(Frame8);
  // Hypotheses fill slots 1 to 5, leaving hipotesis[0] null.
  for (int h = 1; h <= 5; ++h) {
    auto* c = new CajaMascara(Frame8);
    c->setObjectName(QString::fromStdString("hipotesis_" + std::to_string(h)));
    c->setMaximumWidth(80);
    hipotesis[static_cast<size_t>(h)] = c;
    const std::string texto = "Hipotesis " + std::to_string(h);
    // Labels continue the crop numbering: hypothesis 1 is Label10_21, up to Label10_25, so no name
    // repeats a crop label.
    reservas->addWidget(etiqueta(Frame8, "Label10_" + std::to_string(20 + h), texto.c_str()), h - 1, 0);
    reservas->addWidget(c, h - 1, 1);
  }
  auto* marcos = new QHBoxLayout;
  marcos->addWidget(Frame7, 1);
  marcos->addWidget(Frame8, 1);

  SalidaBalance = caja(pagina, "SalidaBalance");
  ficheroETP = caja(pagina, "ficheroETP");
  FicheroPrec = caja(pagina, "FicheroPrec");
  Text1 = caja(pagina, "Text1");
  Command1 = puntos(pagina, "Command1");
  Command3 = puntos(pagina, "Command3");
  Command4 = puntos(pagina, "Command4");
  for (int i = 0; i < 2; ++i) {
    // vista_0 serves the ETP file box and vista_1 the rainfall file box; the index picks the box
    // in vista_Click.
    vista[static_cast<size_t>(i)] = boton(pagina, "vista_" + std::to_string(i), "Vista Previa");
    connect(vista[static_cast<size_t>(i)], &QPushButton::clicked, this, [this, i] { vista_Click(i); });
  }
  connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
  connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
  connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });

  auto* v = new QVBoxLayout(pagina);
  v->addLayout(marcos);
  fila(v, etiqueta(pagina, "Label11", "Fichero de salida"), SalidaBalance, {}, {Command1});
  // The preview button goes left of the box and the "..." chooser to its right.
  fila(v, etiqueta(pagina, "Label12", "Nombre fichero entrada E.T.P."), ficheroETP, {vista[0]}, {Command3});
  fila(v, etiqueta(pagina, "Label13", "Nombre fichero entrada precipitaciones"), FicheroPrec, {vista[1]}, {Command4});
  fila(v, etiqueta(pagina, "Label15", "Estación TermoPluviométrica:"), Text1);
  v->addStretch();
  return pagina;
}

}  // namespace etp
