// The workbench's year boxes, page tabs and crop boxes as a user meets them: real key presses
// and clicks, and the questions and messages in Qt's real modal boxes, which take the
// activation from the window while they are up (offscreen here, under Xvfb in the xcb run).
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>

#include <functional>

#include "common/cajas_serie.h"
#include "etp_prueba.h"
#include "platform/rejilla_datos.h"
#include "platform/testing/eventos_reales.h"
#include "workbench/caja_mascara.h"
#include "workbench/entrada.h"
#include "workbench/etp_textos.h"

namespace {

using namespace etp;
using namespace etp_prueba;
using namespace prueba;
using platform::askEvent;
using platform::Event;
using platform::messageEvent;

const Event kCambiar = askEvent(cajas_serie::kCambiarSerie, cajas_serie::kTituloCambiarSerie);
const Event kNuevo = askEvent(textos::kNuevo, textos::kTituloNuevo);

class Foco : public ::testing::Test {
 public:
  Foco() : separador_(',') {
    llenar_meses_y_separador();
    desktop.realMessageBoxes = true;
    ventana = std::make_unique<entrada>(estado);
    activar(*ventana);
  }
  void TearDown() override { EXPECT_TRUE(desktop.exhausted()) << "answers left unused"; }

  QLineEdit& caja(const char* nombre) { return *ventana->findChild<QLineEdit*>(QString::fromUtf8(nombre)); }
  QWidget& control(const char* nombre) { return *ventana->findChild<QWidget*>(QString::fromUtf8(nombre)); }
  std::string texto(const char* nombre) { return caja(nombre).text().toStdString(); }
  std::string celda(const char* rejilla, int fila) {
    auto* item = ventana->findChild<platform::RejillaDatos*>(rejilla)->item(fila, 0);
    return item ? item->text().toStdString() : std::string("<sin celda>");
  }
  QWidget* foco() { return ventana->focusWidget(); }
  // The name of the control with the focus, for the failures.
  std::string con_foco() {
    QWidget* w = foco();
    return w ? (w->objectName().isEmpty() ? w->metaObject()->className() : w->objectName().toStdString()) : "nadie";
  }
  QTabWidget& pestañas() { return *ventana->findChild<QTabWidget*>("SSTab1"); }
  void pagina(int i) { pestañas().setCurrentIndex(i); }

  // "Cargar Temperaturas" clicked, with two years of a monthly series from `año`.
  void cargar(int año) {
    const std::string ruta = carpeta.otra("t" + std::to_string(año) + ".txt");
    std::string datos;
    for (int a = año; a < año + 2; ++a) datos += std::to_string(a) + " 1 2 3 4 5 6 7 8 9 10 11 12\r\n";
    platform::writeFileBytes(ruta, datos);
    desktop.chooseFile(ruta);
    pulsar(control("Command6"));
    ASSERT_EQ(texto("primer"), std::to_string(año));
    ASSERT_EQ(texto("años"), "2");
  }

  // A click on a loader's button and a file of `n` pairs (year, value) from 1980 chosen.
  void cargar_pares(const char* boton, const std::string& nombre, int n, const std::string& valor) {
    std::string datos;
    for (int a = 1980; a < 1980 + n; ++a) datos += std::to_string(a) + " " + valor + "\r\n";
    platform::writeFileBytes(carpeta.otra(nombre), datos);
    desktop.chooseFile(carpeta.otra(nombre));
    pulsar(control(boton));
  }

  // The rainfall values of the first ten rows.
  std::vector<std::string> lluvias() const {
    std::vector<std::string> v;
    for (size_t i = 0; i < 10; ++i) v.push_back(estado.tabla_pluviometria[i].pluviometria);
    return v;
  }

  platform::ScopedDecimalSeparator separador_;
  Carpeta carpeta;
  platform::ScriptedDesktop desktop;
  EstadoEtp estado;
  std::unique_ptr<entrada> ventana;
};

// The question takes the activation; after "Sí" the Tab's move happens while the window is
// inactive, and the labels are rebuilt all the same. The box the focus reached was set by the
// program, so leaving it asks nothing.
TEST_F(Foco, TrasSiSeRehacenLasEtiquetasYLaCajaSiguienteNoPregunta) {
  pagina(1);
  cargar(1980);
  EXPECT_EQ(celda("DBGrid1", 0), "1980");
  pulsar(caja("primer"));
  teclear(caja("primer"), "1985");
  desktop.answerYes();
  tab(*ventana);
  EXPECT_EQ(celda("DBGrid1", 0), "1985-Octubre");
  EXPECT_EQ(celda("DBGrid1", 23), "1986-Septiembre");
  EXPECT_EQ(estado.tabla_pluviometria[1].etiqueta, "1986");
  EXPECT_EQ(foco(), &caja("años"));

  tab(*ventana);
  EXPECT_EQ(desktop.messageTexts(), std::vector<std::string>{kCambiar.text});
  EXPECT_NE(foco(), &caja("años"));

  // The window active again, as a window manager makes it: nothing more is asked.
  activar(*ventana);
  pulsar(caja("años"));
  tab(*ventana);
  EXPECT_EQ(desktop.messageTexts(), std::vector<std::string>{kCambiar.text});
}

// "No" keeps the focus only for the user's own change; the text the program set passes.
TEST_F(Foco, NoDevuelveElFocoSoloAlCambioDelUsuario) {
  pagina(1);
  cargar(1980);
  pulsar(caja("años"));
  teclear(caja("años"), "3");
  desktop.answerNo();
  tab(*ventana);
  EXPECT_EQ(foco(), &caja("años"));
  EXPECT_EQ(texto("años"), "3");
  EXPECT_EQ(celda("DBGrid1", 0), "1980");

  teclear(caja("años"), "2");
  tab(*ventana);
  EXPECT_NE(foco(), &caja("años"));
  EXPECT_EQ(celda("DBGrid1", 0), "1980-Octubre");
  EXPECT_EQ(desktop.events.back(), kCambiar);
}

// "Primer año" held the focus before a load that a dialog covered; the click that brings the
// user back lands while the window is still inactive. Leaving the loaded year asks nothing.
TEST_F(Foco, ElAñoCargadoNoSeCompruebaTrasUnDialogo) {
  pagina(1);
  cargar(1980);
  pulsar(caja("primer"));
  cargar(1990);
  // The file dialog took the activation and gave it back to nobody.
  {
    QWidget dialogo;
    activar(dialogo);
  }
  esperar();
  ASSERT_FALSE(ventana->isActiveWindow());
  pulsar(caja("primer"));
  activar(*ventana);
  ASSERT_EQ(foco(), &caja("primer"));
  tab(*ventana);
  EXPECT_TRUE(desktop.messageTexts().empty());
  EXPECT_EQ(foco(), &caja("años"));
  EXPECT_EQ(celda("DBGrid1", 0), "1990-Octubre");
}

// "Nuevo" empties the box that holds the focus: a click elsewhere goes through; only a text
// the user then types is checked.
TEST_F(Foco, NuevoNoAtrapaEnLaCajaVaciada) {
  pagina(1);
  cargar(1980);
  pulsar(caja("años"));
  desktop.answerYes();
  elegir(*ventana, "archivo", "nuevo");
  EXPECT_EQ(texto("años"), "");
  activar(*ventana);
  ASSERT_EQ(foco(), &caja("años"));
  desktop.cancelFile();
  pulsar(control("Command6"));
  EXPECT_EQ(foco(), &control("Command6"));
  ASSERT_EQ(desktop.events.size(), 3u);
  EXPECT_EQ(desktop.events[1], kNuevo);
  EXPECT_EQ(desktop.events[2].kind, Event::Kind::Open);

  pulsar(caja("años"));
  teclear(caja("años"), "2x");
  pulsar(control("Command6"));
  EXPECT_EQ(desktop.events.back(), messageEvent(cajas_serie::kAñosNoNumerico));
  EXPECT_EQ(foco(), &caja("años"));
}

// The rainfall boxes: "Sí" in the real box rebuilds the rainfall labels.
TEST_F(Foco, LaPluviometriaSeRehaceTrasSi) {
  pagina(3);
  pulsar(caja("i_p"));
  teclear(caja("i_p"), "1970");
  tab(*ventana);
  ASSERT_EQ(foco(), &caja("i_n"));
  teclear(caja("i_n"), "3");
  desktop.answerYes();
  tab(*ventana);
  EXPECT_EQ(celda("DBGrid2", 2), "1972");
  EXPECT_EQ(celda("DBGrid2", 3), "");
}

// Ways to show another page: a click on its tab, Ctrl+Tab (Ctrl+Shift+Tab backwards) in the
// control with the focus, and the program.
struct CambioDePagina {
  const char* nombre;
  std::function<void(Foco&, int)> ir;
};

const CambioDePagina kCambios[] = {
    {"pestaña", [](Foco& f, int i) { pulsar_pestaña(f.pestañas(), i); }},
    {"Ctrl+Tab",
     [](Foco& f, int i) {
       const int n = f.pestañas().count();
       const int adelante = (i - f.pestañas().currentIndex() + n) % n;
       const Qt::KeyboardModifiers teclas =
           adelante <= n - adelante ? Qt::ControlModifier : Qt::ControlModifier | Qt::ShiftModifier;
       for (int k = 0; k < std::min(adelante, n - adelante); ++k) tecla(*f.ventana, Qt::Key_Tab, teclas);
     }},
    {"programa", [](Foco& f, int i) { f.pagina(i); }},
};

// A page switch never puts the focus into a box: the tab control keeps it, and coming back
// to "Datos Termométricos" does not give "Primer año" the focus again. The rainfall loaded in
// between survives the next clicks and any number of page changes.
TEST_F(Foco, CambiarDePaginaNoMeteElFocoEnUnaCaja) {
  for (const CambioDePagina& cambio : kCambios) {
    SCOPED_TRACE(cambio.nombre);
    ventana = std::make_unique<entrada>(estado);
    activar(*ventana);
    elegir(*ventana, "ajuste", "Turcouta");
    cambio.ir(*this, 1);
    cargar_pares("Command6", "t.txt", 10, "15.5");
    ASSERT_EQ(texto("primer"), "1980");
    pulsar(caja("primer"));
    cambio.ir(*this, 3);
    EXPECT_EQ(foco(), pestañas().tabBar()) << con_foco();
    cargar_pares("Command5", "p.txt", 10, "600.5");
    const std::vector<std::string> cargada(10, "600.5");
    ASSERT_EQ(lluvias(), cargada);
    pulsar(control("Metodo_3"));
    cambio.ir(*this, 1);
    EXPECT_EQ(foco(), pestañas().tabBar()) << con_foco();
    desktop.cancelFile();
    pulsar(control("Command6"));
    for (int i : {2, 0, 4, 3, 1, 0, 1}) {
      cambio.ir(*this, i);
      ASSERT_EQ(pestañas().currentIndex(), i);
      EXPECT_EQ(foco(), pestañas().tabBar()) << i << " " << con_foco();
    }
    pulsar(control("DBGrid1"));
    desktop.cancelFile();
    pulsar(control("Command6"));
    EXPECT_EQ(lluvias(), cargada);
    EXPECT_TRUE(desktop.messageTexts().empty());
  }
}

// The method commands show "Datos Generales" from any page: the focus goes to the tab control,
// not into the project's title.
TEST_F(Foco, ElegirMetodoNoMeteElFocoEnUnaCaja) {
  pulsar_pestaña(pestañas(), 3);
  pulsar(control("Metodo_2"));
  ASSERT_EQ(foco(), &control("Metodo_2"));
  elegir(*ventana, "ajuste", "Turcouta");
  EXPECT_EQ(pestañas().currentIndex(), 0);
  EXPECT_EQ(foco(), pestañas().tabBar()) << con_foco();
}

// ---- Crop shares typed with real keys ----

// The crop page of a window on "Blanney - Criddle" chosen after "Thornthwaite" (the crop
// boxes blank), under each decimal separator.
class Cultivos : public ConSeparador {
 public:
  Cultivos() {
    ventana = std::make_unique<entrada>(estado);
    activar(*ventana);
  }
  // The methods chosen with the mouse, then the crop page's tab.
  void empezar() {
    elegir(*ventana, "ajuste", "Thorwait");
    elegir(*ventana, "ajuste", "Etpblane");
    pulsar_pestaña(*ventana->findChild<QTabWidget*>("SSTab1"), 2);
  }
  QLineEdit& caja(int k) {
    return *ventana->findChild<QLineEdit*>(QString::fromStdString("cultivo_" + std::to_string(k)));
  }
  std::string texto(int k) { return ventana->texto(("cultivo_" + std::to_string(k)).c_str()); }
  // Crop texts put by the program, then the handling of the last one, as after the user's
  // change: what the case starts from.
  void partir_de(const std::vector<std::pair<int, std::string>>& cajas) {
    for (const auto& [k, t] : cajas) ventana->findChild<CajaMascara*>(caja(k).objectName())->poner(t);
    if (!cajas.empty()) ventana->cultivo_sumar_porcentajes(cajas.back().first);
  }

  std::unique_ptr<entrada> ventana;
};

// Typed into a box at a person's pace, blank or not, over a selection or from the box's start,
// and left by Tab: the share typed is the share kept, and a share that takes the sum past 100
// is still refused.
TEST_P(Cultivos, LaCuotaTecleadaEsLaQueQueda) {
  struct Caso {
    const char* nombre;
    std::vector<std::pair<int, std::string>> antes;
    int caja;
    std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>> colocar;  // keys before the share
    const char* cuota;
    std::string queda;
    std::string total;
  };
  const auto principio = std::make_pair(Qt::Key_Home, Qt::KeyboardModifiers());
  const auto marcar = std::make_pair(Qt::Key_Right, Qt::KeyboardModifiers(Qt::ShiftModifier));
  const std::string d25 = dec("25", "0"), d90 = dec("90", "0"), d05 = dec("05", "0");
  const std::vector<Caso> casos = {
      {"en blanco", {}, 1, {}, "25", d25, d25},
      {"una cifra", {}, 1, {}, "7", dec("07", "0"), dec("07", "0")},
      {"sobre la selección", {{1, d25}}, 1, {principio, marcar, marcar}, "15", dec("15", "0"), dec("15", "0")},
      {"con decimal", {{1, d25}}, 1, {principio}, "123", dec("12", "3"), dec("12", "3")},
      {"pasando por más de 100", {{1, d90}, {2, d05}}, 2, {principio}, "10", dec("10", "0"),
       sep() == ',' ? "100" : "100.0"},
      {"más de 100", {{1, d90}, {2, d05}}, 2, {principio}, "20", dec("00", "0"), dec("95", "0")},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    empezar();
    partir_de(c.antes);
    pulsar(caja(c.caja));
    for (const auto& [k, m] : c.colocar) tecla(*ventana, k, m);
    teclas(*ventana, c.cuota);
    tab(*ventana);
    EXPECT_EQ(texto(c.caja), c.queda);
    EXPECT_EQ(texto(0), c.total);
  }
}

// However the user leaves the box right after typing, the share is handled before anything
// reads it: Tab, Enter, a click on another control, the project saved or the method run from
// the menu, and a handler that reads the boxes while the focus is still in the box. A window
// that goes inactive in between is no leave: the share goes on being typed.
TEST_P(Cultivos, LaCuotaSeTomaAntesDeLeerla) {
  const std::string proyecto = carpeta.otra("p.in");
  auto guardado = [&] { return leer(proyecto).find("Porcentaje1=" + dec("25", "0") + "\r\n") != std::string::npos; };
  auto corrido = [&] { return leer(carpeta.prog("CULTIVO.INP")).rfind("25.0,00.0,", 0) == 0; };
  struct Caso {
    const char* nombre;
    std::function<void()> teclear_y_dejar;
    std::function<bool()> leido = [] { return true; };
  };
  const std::vector<Caso> casos = {
      {"Tab", [&] { teclas(*ventana, "25"); tab(*ventana); }},
      {"Enter", [&] { teclas(*ventana, "25"); tecla(*ventana, Qt::Key_Return); }},
      {"otra caja", [&] { teclas(*ventana, "25"); pulsar(caja(3)); }},
      {"otra ventana en medio",
       [&] {
         teclas(*ventana, "2");
         {
           QWidget otra;
           activar(otra);
         }
         activar(*ventana);
         teclas(*ventana, "5");
         tab(*ventana);
       }},
      {"el menú de la caja en medio",
       [&] {
         teclas(*ventana, "2");
         QTest::mouseClick(ventana->windowHandle(), Qt::RightButton, {}, caja(1).mapTo(ventana.get(), QPoint(3, 3)));
         QWidget* menu = QApplication::activePopupWidget();
         ASSERT_NE(menu, nullptr);
         QTest::keyClick(menu, Qt::Key_Escape);
         esperar();
         teclas(*ventana, "5");
         tab(*ventana);
       }},
      {"Guardar Proyecto",
       [&] {
         teclas(*ventana, "25");
         desktop.chooseFile(proyecto);
         elegir(*ventana, "archivo", "guardarcomo");
       },
       guardado},
      {"Guardar Proyecto sin dejar la caja",
       [&] {
         teclas(*ventana, "25");
         desktop.chooseFile(proyecto);
         ventana->guardarcomo_Click();
       },
       guardado},
      {"Calcular", [&] { teclas(*ventana, "25"); elegir(*ventana, "archivo", "calcular"); }, corrido},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    std::filesystem::remove(proyecto);
    std::filesystem::remove(carpeta.prog("CULTIVO.INP"));
    empezar();
    // What a Blaney-Criddle run needs besides the crops.
    for (const auto& [nombre, valor] : std::vector<std::pair<const char*, std::string>>{
             {"salida", carpeta.otra("informe.txt")}, {"primer", "1990"}, {"años", "2"}, {"estacion", "Soria"},
             {"latitud", "40"}, {"ficheroETP", carpeta.otra("serie.txt")}})
      ventana->findChild<QLineEdit*>(QString::fromUtf8(nombre))->setText(QString::fromStdString(valor));
    poner_temperaturas(estado);
    pulsar(caja(1));
    c.teclear_y_dejar();
    EXPECT_EQ(texto(1), dec("25", "0"));
    EXPECT_EQ(texto(0), dec("25", "0"));
    EXPECT_TRUE(c.leido());
  }
}

INSTANTIATE_TEST_SUITE_P(Separadores, Cultivos, ::testing::Values(',', '.'), nombre_separador);

}  // namespace
