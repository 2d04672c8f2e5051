// The distribution-fitting window driven headless: its field checks, the grid, the series
// load, the fit commands with their chart, the project commands and the other menus.
#include <gtest/gtest.h>

#include <QApplication>
#include <filesystem>
#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>

#include "distfit/dibujo_mirtale.h"
#include "distfit/entrada_mirtale.h"
#include "distfit/mirtale_textos.h"
#include "mirtale_prueba.h"
#include "platform/testing/rejilla_prueba.h"
#include "platform/cp1252.h"
#include "platform/testing/scripted.h"
#include "platform/textfile.h"
#include "common/cajas_serie.h"
#include "common/common.h"
#include "tests/common/pdf_ventana.h"

namespace {

using namespace mirtale;
using namespace mirtale_prueba;
using platform::Event;
using platform::askEvent;
using platform::messageEvent;
namespace textos = mirtale::textos;

// Every test gets a window built in SetUp over the shared `estado`. `ventana` is declared last, so
// it is destroyed first, before the `estado`, desktop and folder it was built with.
class Ventana : public ::testing::Test {
 public:
  // Tests that fill `estado` before looking at the grid rebuild the window themselves, as the grid
  // is read from `estado` when the window is made.
  void SetUp() override { ventana = std::make_unique<entrada_mirtale>(estado); }
  // Each answer or file choice queued with answerYes, answerNo, chooseFile or cancelFile must be
  // used by some command. A queued answer that no command ever asks for fails the test here.
  void TearDown() override { EXPECT_TRUE(desktop.exhausted()) << "answers left unused"; }

  // Object names such as "años" are not ASCII, so they go through fromUtf8. A name that matches no
  // box is reported by name before the pointer is returned.
  QLineEdit* caja(const char* nombre) {
    auto* e = ventana->findChild<QLineEdit*>(QString::fromUtf8(nombre));
    EXPECT_NE(e, nullptr) << nombre;
    return e;
  }
  void poner(const char* nombre, const std::string& t) { caja(nombre)->setText(QString::fromStdString(t)); }
  std::string texto(const char* nombre) { return caja(nombre)->text().toStdString(); }
  QCheckBox* Check1() { return ventana->findChild<QCheckBox*>("Check1"); }
  RejillaDatos* rejilla() { return ventana->findChild<RejillaDatos*>("DBGrid1"); }

  // The boxes and the series of a 25-year fit from 1953, ready for every fit command.
  void preparar_ajuste() {
    // Loads serie() into the table. With 30 years from 1950 and a fit of 25 years from 1953, the
    // fit ends in 1977, inside the loaded 1950 to 1979.
    poner_serie(estado.datos, serie());
    poner("primer", "1950");
    poner("años", "30");
    poner("primers", "1953");
    poner("añoss", "25");
    poner("salida", carpeta.file("informe.txt"));
    // Text1 is the station name that each chart's footnote ends with, as CadaAjusteAbreSuGrafica
    // shows.
    poner("Text1", "norte.txt");
    poner("titulo", "Cuenca alta");
    // Checking Check1 enables Frame2, so the return-period boxes can be filled. An empty periodo_0
    // is refused with kFaltaPeriodo.
    Check1()->setChecked(true);
    poner("periodo_0", "10");
  }

  Carpeta carpeta;
  platform::ScriptedDesktop desktop;
  EstadoMirtale estado;
  std::unique_ptr<entrada_mirtale> ventana;
};

// Checks the state of a newly built window. Its grid has 450 rows whatever the series, and
// tipo_grafica stays empty until a fit opens its chart.
TEST_F(Ventana, ControlesAlCargar) {
  EXPECT_EQ(ventana->objectName(), "entrada_mirtale");
  EXPECT_EQ(ventana->windowTitle().toStdString(), "Ajuste de funciones de distribución");
  for (const char* n : {"titulo", "entrada", "salida", "primer", "años", "primers", "añoss", "Text1"})
    EXPECT_EQ(texto(n), "") << n;
  EXPECT_TRUE(caja("entrada")->isReadOnly());
  EXPECT_EQ(caja("primer")->maxLength(), 4);
  EXPECT_FALSE(Check1()->isChecked());
  EXPECT_FALSE(ventana->findChild<QGroupBox*>("Frame2")->isEnabled());
  EXPECT_EQ(caja("periodo_6")->toolTip().toStdString(), "Periodos de retorno del ajuste de Gumbel");
  for (const char* a : {"nuevo", "abrir", "guardarcomo", "salir", "logaritmico", "goodrich", "gumbel", "menu_inf",
                        "menu_carga_ayuda"})
    EXPECT_NE(ventana->findChild<QAction*>(a), nullptr) << a;
  EXPECT_EQ(rejilla()->rowCount(), 450);
  EXPECT_EQ(ventana->tipo_grafica(), "");
}

TEST_F(Ventana, LaSerieSigueAlVolverAAbrirLaVentana) {
  poner_serie(estado.datos, {612.4, 580}, 1950);
  poner("primer", "1950");
  // The new window is built before the old one is released. It shows the series kept in `estado`
  // but starts with an empty "primer" box, so the boxes are not part of `estado`.
  ventana = std::make_unique<entrada_mirtale>(estado);
  EXPECT_EQ(texto("primer"), "");
  EXPECT_EQ(rejilla()->item(1, 0)->text(), "1951");
  EXPECT_EQ(rejilla()->item(1, 1)->text(), "580");
}

// Each case: the boxes before, the box left with its new text, the answer to the question if
// one is asked, what is shown, and whether the focus may leave.
TEST_F(Ventana, ComprobacionesAlDejarCadaCaja) {
  // `respuesta` is queued only when a question is expected, and `eventos` lists exactly what
  // dejar_caja shows. `aceptada` is dejar_caja's result, meaning the focus may leave.
  struct Caso {
    const char* caja;
    const char* primer;
    const char* años;
    const char* nuevo;
    std::optional<bool> respuesta;
    std::vector<Event> eventos;
    bool aceptada;
  };
  const Event cambiar = askEvent(cajas_serie::kCambiarSerie, cajas_serie::kTituloCambiarSerie);
  // Worked bounds. "primer" takes 1800 and 2200 but not 1799 or 2201. "años" takes 500 but not 501
  // or -3. With 1950 and 30, "primers" takes 1950 to 1980, and "añoss" takes 30 but not 31. A
  // changed year asks cambiar only when both boxes held values. An unchanged one asks nothing.
  const std::vector<Caso> casos = {
      {"primer", "1950", "30", "19a0", {}, {messageEvent(cajas_serie::kPrimerNoNumerico)}, false},
      {"primer", "1950", "30", "1799", {}, {messageEvent(cajas_serie::kAñoIncorrecto)}, false},
      {"primer", "1950", "30", "2201", {}, {messageEvent(cajas_serie::kAñoIncorrecto)}, false},
      {"primer", "1950", "30", "1800", true, {cambiar}, true},
      {"primer", "1950", "30", "2200", true, {cambiar}, true},
      {"primer", "1950", "30", "1960", false, {cambiar}, false},
      {"primer", "1950", "30", "1950", {}, {}, true},
      {"primer", "", "", "1960", {}, {}, true},
      {"años", "1950", "30", "3x", {}, {messageEvent(cajas_serie::kAñosNoNumerico)}, false},
      {"años", "1950", "30", "501", {}, {messageEvent(cajas_serie::kAñosIncorrecto)}, false},
      {"años", "1950", "30", "-3", {}, {messageEvent(cajas_serie::kAñosIncorrecto)}, false},
      {"años", "1950", "30", "500", true, {cambiar}, true},
      {"años", "1950", "30", "40", false, {cambiar}, false},
      {"años", "", "30", "40", {}, {}, true},
      {"primers", "1950", "30", "1949", {}, {messageEvent(textos::kRangoIncorrecto)}, false},
      {"primers", "1950", "30", "1981", {}, {messageEvent(textos::kRangoIncorrecto)}, false},
      {"primers", "1950", "30", "1950", {}, {}, true},
      {"primers", "1950", "30", "1980", {}, {}, true},
      {"primers", "1950", "30", "", {}, {}, true},
      {"añoss", "1950", "30", "31", {}, {messageEvent(textos::kAñossMayor)}, false},
      {"añoss", "1950", "30", "30", {}, {}, true},
      {"añoss", "1950", "", "1", {}, {messageEvent(textos::kAñossMayor)}, false},
  };
  // Each case builds its own window on the stack over the fixture's `estado`, so no box text leaks
  // from one case to the next.
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.caja) + " <- " + c.nuevo);
    entrada_mirtale v(estado);
    auto* primer = v.findChild<QLineEdit*>("primer");
    auto* años = v.findChild<QLineEdit*>(QString::fromUtf8("años"));
    primer->setText(c.primer);
    años->setText(c.años);
    // Both entry hooks run after the texts are set. They take "primer" and "años" as the values on
    // entry, which is why leaving "1950" unchanged asks no question.
    v.primer_GotFocus();
    v.años_GotFocus();
    auto* e = v.findChild<QLineEdit*>(QString::fromUtf8(c.caja));
    e->setText(QString::fromUtf8(c.nuevo));
    if (c.respuesta) desktop.answers.push_back(*c.respuesta);
    // Cleared here so the comparison below sees only the events of this one dejar_caja.
    desktop.events.clear();
    EXPECT_EQ(v.dejar_caja(e), c.aceptada);
    EXPECT_EQ(desktop.events, c.eventos);
    EXPECT_EQ(e->text().toStdString(), c.nuevo);  // a refused text stays in the box
  }
}

TEST_F(Ventana, DejarPrimerOAñosRecalculaLosAños) {
  // The table is given 40 rows, more than the 30 years set below, so the clearing of rows past the
  // years can be seen.
  poner_serie(estado.datos, std::vector<double>(40, 5.0), 1900);
  // A marker in row 30, one past the last year (index 29), shows that this row keeps its value
  // while it gets a year.
  estado.datos[30].valor = "queda";
  poner("primer", "1950");
  poner("años", "30");
  ventana->primer_GotFocus();
  // Leaving the box renumbers the rows from the box's year even when the text did not change.
  ASSERT_TRUE(ventana->dejar_caja(caja("primer")));  // unchanged: no question, still recalculated
  EXPECT_TRUE(desktop.events.empty());
  // Rows 0 to 30 get 1950 + i, so there are 31 years (1950 to 1980) for 30 values. Row 30's year
  // is 1980.
  for (size_t i = 0; i <= 30; ++i) EXPECT_EQ(estado.datos[i].año, std::to_string(1950 + i));
  EXPECT_EQ(estado.datos[29].valor, "5");
  EXPECT_EQ(estado.datos[30].valor, "queda");
  // Rows 31 to 500 lose both year and value, including the 5.0 values that were at 31 to 39. The
  // table therefore holds at least 501 rows.
  for (size_t i = 31; i <= 500; ++i) EXPECT_EQ(estado.datos[i].año + estado.datos[i].valor, "") << i;
  EXPECT_EQ(rejilla()->item(30, 0)->text(), "1980");
  EXPECT_EQ(rejilla()->item(31, 0)->text(), "");
}

TEST_F(Ventana, LaTeclaTabComprueba) {
  // The window is shown and made active so that a real Tab key event reaches the box with the
  // focus.
  ventana->show();
  QApplication::setActiveWindow(ventana.get());
  poner("primer", "1950");
  poner("años", "30");
  caja("primers")->setFocus();
  poner("primers", "1990");
  QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
  // sendEvent delivers synchronously, so the check has already run on return. With 1950 and 30,
  // "1990" lies past 1980 and is refused.
  QApplication::sendEvent(caja("primers"), &tab);
  EXPECT_EQ(desktop.events, std::vector<Event>{messageEvent(textos::kRangoIncorrecto)});
  ventana->hide();
}

// DBGrid1_leer_filas(buffer, marker, backwards) fills up to b.size() rows and returns how many it
// filled. Each row's marker is its index as text. Series {1,2,3} from 1990 makes row 2 read 1992
// and "3".
TEST_F(Ventana, LaRejillaSirveFilasConSuPosicion) {
  poner_serie(estado.datos, {1, 2, 3}, 1990);
  std::vector<FilaRejilla> b(5);
  ASSERT_EQ(ventana->DBGrid1_leer_filas(b, std::nullopt, false), 5);
  EXPECT_EQ(b[2].celdas, (std::vector<std::optional<std::string>>{"1992", "3"}));
  EXPECT_EQ(b[2].marcador, "2");
  // Going forward from marker 447 leaves only two rows, because the grid's last index is 449.
  ASSERT_EQ(ventana->DBGrid1_leer_filas(b, std::string("447"), false), 2);  // rows 448 and 449
  EXPECT_EQ(b[1].marcador, "449");
  ASSERT_EQ(ventana->DBGrid1_leer_filas(b, std::string("2"), true), 2);    // rows 1 and 0
  EXPECT_EQ(b[0].marcador, "1");
  EXPECT_EQ(b[1].marcador, "0");
  ASSERT_EQ(ventana->DBGrid1_leer_filas(b, std::nullopt, true), 5);        // rows 4 down to 0
  EXPECT_EQ(b[0].marcador, "4");
}

// DBGrid1_escribir_fila returns whether the row is accepted. Its year is never stored, and its
// value is stored even when the row is refused.
TEST_F(Ventana, FilaEditadaEnLaRejilla) {
  struct Caso {
    char sep;
    std::optional<std::string> año;
    std::optional<std::string> valor;
    bool escrita;
    std::string valor_guardado;
  };
  // Years 1799 and 2101 are refused, while 1800 and 1990 are accepted. Values keep their leading
  // number under the current separator: under ',' "1,5abc" gives "1,5", under '.' "44,5" gives
  // "44", and "" gives "0".
  const Caso casos[] = {
      {',', "1799", "12.5", false, "12,5"},  // the value is stored all the same
      {'.', "2101", std::nullopt, false, "7"},
      {'.', "1990", std::nullopt, true, "7"},  // a year alone leaves the value
      {',', std::nullopt, "12,5", true, "12,5"},  // the user's separator, never cut to 12
      {',', std::nullopt, "44,5", true, "44,5"},
      {',', std::nullopt, "1,5abc", true, "1,5"},
      {'.', std::nullopt, "12.5", true, "12.5"},
      {'.', std::nullopt, "44,5", true, "44"},  // a comma is no decimal separator here
      {'.', std::nullopt, "", true, "0"},
      {'.', "1800", "3abc", true, "3"},
  };
  for (const Caso& c : casos) {
    // Each case sets its own decimal separator, which lasts until the end of the iteration.
    platform::ScopedDecimalSeparator sep(c.sep);
    // Row 4 is reset before every case, so each case starts from 1994 and 7.
    estado.datos[4] = {"1994", "7"};
    EXPECT_EQ(ventana->DBGrid1_escribir_fila({{c.año, c.valor}, "4"}, "4"), c.escrita);
    EXPECT_EQ(estado.datos[4].valor, c.valor_guardado);
    EXPECT_EQ(estado.datos[4].año, "1994");  // a year typed in the grid is never stored
  }
  // Typed into the grid itself.
  platform::ScopedDecimalSeparator coma(',');
  // The grid is reloaded from `estado` before cells are typed into.
  rejilla()->refrescar();
  // Under a comma separator a point typed into the cell is also taken, and it is stored and shown
  // as "8,25".
  rejilla()->editar_celda(4, 1, "8.25");
  EXPECT_EQ(estado.datos[4].valor, "8,25");
  EXPECT_EQ(rejilla()->item(4, 1)->text(), "8,25");
  rejilla()->editar_celda(4, 1, "44,5");
  EXPECT_EQ(estado.datos[4].valor, "44,5");
  EXPECT_EQ(platform::strictLocaleNumber(estado.datos[4].valor), 44.5);
  // A year typed into column 0 is dropped silently: the cell shows 1994 again and nothing is asked
  // or shown.
  rejilla()->editar_celda(4, 0, "1500");
  EXPECT_EQ(rejilla()->item(4, 0)->text(), "1994");
  EXPECT_TRUE(desktop.events.empty());
}

TEST_F(Ventana, CargarSerie) {
  std::string contenido;
  // The file is written with point decimals in "year,value" lines ending in CRLF.
  for (int i = 0; i < 30; ++i) contenido += std::to_string(1950 + i) + "," + platform::pointForm(serie()[static_cast<size_t>(i)]) + "\r\n";
  platform::writeFileBytes(carpeta.file("norte.txt"), contenido);
  // The separator is set after the file is written. The load turns the file's 612.4 into the comma
  // form "612,4".
  platform::ScopedDecimalSeparator coma(',');
  poner("primers", "1960");
  poner("añoss", "10");
  desktop.chooseFile(carpeta.file("norte.txt"));
  ventana->Command3_Click();
  // Loading a series opens one file dialog with the filter "*.*" and asks nothing more.
  EXPECT_EQ(desktop.events, (std::vector<Event>{{Event::Kind::Open, "", "*.*"}}));
  EXPECT_EQ(texto("primer"), "1950");
  EXPECT_EQ(texto("años"), "30");
  EXPECT_EQ(texto("Text1"), "norte.txt");
  // Loading fills "primer", "años" and Text1 from the file but leaves the fit boxes as typed.
  EXPECT_EQ(texto("primers"), "1960");
  EXPECT_EQ(texto("añoss"), "10");
  EXPECT_EQ(estado.datos[0].año, "1950");
  EXPECT_EQ(estado.datos[0].valor, "612,4");
  EXPECT_EQ(estado.datos[29].año, "1979");
  EXPECT_EQ(estado.datos[30].año, "");
  EXPECT_EQ(rejilla()->rowCount(), 450);
  EXPECT_EQ(rejilla()->item(0, 1)->text(), "612,4");

  // A cancelled dialog, a missing file and a file that is no series change nothing.
  const auto antes = estado.datos;
  // The second line of this file has a year but no value.
  platform::writeFileBytes(carpeta.file("impar.txt"), "1950,1\r\n1951\r\n");
  desktop.events.clear();
  desktop.cancelFile();
  ventana->Command3_Click();
  desktop.chooseFile(carpeta.file("falta.txt"));
  ventana->Command3_Click();
  desktop.chooseFile(carpeta.file("impar.txt"));
  ventana->Command3_Click();
  // A cancelled dialog shows nothing. A missing file gives mensaje_lectura with the full path, and
  // an invalid file gives serie_no_valida with the file name alone.
  EXPECT_EQ(desktop.messageTexts(),
            (std::vector<std::string>{mensaje_lectura(carpeta.file("falta.txt")), textos::serie_no_valida("impar.txt")}));
  EXPECT_EQ(estado.datos, antes);
  EXPECT_EQ(texto("Text1"), "norte.txt");
}

// Every text of the grid shows whole: values of 15 significant digits or with an exponent, a
// long value typed into a cell, the headers.
TEST_F(Ventana, LasColumnasCabenSusTextos) {
  platform::ScopedDecimalSeparator coma(',');
  // The values are chosen to be wide: 15 significant digits, negative, and years from 2200.
  platform::writeFileBytes(carpeta.file("anchos.txt"), "2200,-123456789.012345\r\n2201,123456789012345\r\n2202,112.8\r\n");
  desktop.chooseFile(carpeta.file("anchos.txt"));
  ventana->Command3_Click();
  EXPECT_EQ(rejilla()->item(0, 1)->text(), "-123456789,012345");
  // textos_recortados lists the grid texts that do not fit their column. None are expected.
  EXPECT_EQ(platform::prueba::textos_recortados(*rejilla()), std::vector<std::string>{});
  // A long value with an exponent typed into a cell is shown with the comma separator and must
  // also fit.
  rejilla()->editar_celda(2, 1, "-1.23456789012345E-100");
  EXPECT_EQ(rejilla()->item(2, 1)->text(), "-1,23456789012345E-100");
  EXPECT_EQ(platform::prueba::textos_recortados(*rejilla()), std::vector<std::string>{});
}

// The years after the first are taken by position: a gap, a repeat or a year out of order
// stops the load, names the year that is missing, and the table and boxes stay as they were.
TEST_F(Ventana, UnaSerieConAñosQueNoSiguenNoSeCarga) {
  struct Caso {
    const char* nombre;
    const char* contenido;
    // `esperado` is the year that the row's position calls for. For example, "hueco" has 1950 and
    // 1951, so its third row must be 1952 but reads 1953. In "desordenado" the second row must be
    // 1951.
    int esperado;
  };
  const Caso casos[] = {
      {"hueco", "1950,612.4\r\n1951,580\r\n1953,701.2\r\n", 1952},
      {"repetido", "1950,612.4\r\n1951,580\r\n1951,590\r\n1952,701.2\r\n", 1952},
      {"desordenado", "1950,612.4\r\n1952,701.2\r\n1951,580\r\n", 1951},
      {"primer año repetido", "1950,612.4\r\n1950,580\r\n", 1951},
      {"año con decimales", "1950,612.4\r\n1951.5,580\r\n", 1951},
  };
  // A good two-year series is loaded first, so each failed load can be checked against it.
  const std::string buena = carpeta.file("buena.txt");
  platform::writeFileBytes(buena, "1990,1\r\n1991,2\r\n");
  desktop.chooseFile(buena);
  ventana->Command3_Click();
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    const std::string ruta = carpeta.file(std::string(c.nombre) + ".txt");
    platform::writeFileBytes(ruta, c.contenido);
    const auto antes = estado.datos;
    desktop.events.clear();
    desktop.chooseFile(ruta);
    ventana->Command3_Click();
    EXPECT_EQ(desktop.messageTexts(), std::vector<std::string>{textos::falta_año(ruta, c.esperado)});
    EXPECT_EQ(estado.datos, antes);
    // The failed load keeps the earlier series path along with the table, the boxes and the grid.
    EXPECT_EQ(estado.fichero_serie, buena);
    EXPECT_EQ(texto("Text1"), "buena.txt");
    EXPECT_EQ(texto("primer"), "1990");
    EXPECT_EQ(texto("años"), "2");
    EXPECT_EQ(rejilla()->item(1, 1)->text(), "2");
  }
  // falta_año's wording is checked directly with a sample path.
  EXPECT_EQ(textos::falta_año("/d/norte.txt", 1952), "El fichero /d/norte.txt no contiene el año 1952.");
}

TEST_F(Ventana, RutaDelInformeCanceladaNoCambia) {
  poner("salida", "/datos/informe.txt");
  desktop.cancelFile();
  // Command2 picks the report path through a save dialog with filter "*.*". A cancelled dialog
  // keeps the old path.
  ventana->Command2_Click();
  EXPECT_EQ(texto("salida"), "/datos/informe.txt");
  desktop.chooseFile("/otro/informe.txt");
  ventana->Command2_Click();
  EXPECT_EQ(texto("salida"), "/otro/informe.txt");
  EXPECT_EQ(desktop.events, (std::vector<Event>{{Event::Kind::Save, "", "*.*"}, {Event::Kind::Save, "", "*.*"}}));
}

TEST_F(Ventana, CadaAjusteAbreSuGrafica) {
  struct Caso {
    // `orden` is a pointer to the fit command to call. `filas` and `pie` are the expected row
    // count and footnote of the chart that the fit shows.
    void (entrada_mirtale::*orden)();
    const char* tipo;
    int filas;
    const char* pie;
  };
  const Caso casos[] = {
      {&entrada_mirtale::gumbel_Click, "GUM", 26, "AJUSTE GUMBEL   AÑOS = 25   PRIMER AÑO =  1953   Estación: norte.txt"},
      {&entrada_mirtale::logaritmico_Click, "LOG", 26, "AJUSTE LOGARITMICO NORMAL   AÑOS = 25   PRIMER AÑO =  1953   Estación: norte.txt"},
      {&entrada_mirtale::goodrich_Click, "GOOD", 27, "AJUSTE GOODRICH   AÑOS = 25   PRIMER AÑO =  1953   Estación: norte.txt"},
  };
  preparar_ajuste();
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.tipo);
    desktop.events.clear();
    chart::Chart vista;
    // The handler runs while the chart dialog is modal and copies its chart out through `vista`,
    // captured by reference. One handler is queued per fit.
    desktop.modalHandlers.push_back([&](QWidget& w) { vista = static_cast<dibujo_mirtale&>(w).grafica(); });
    (ventana.get()->*c.orden)();
    EXPECT_EQ(desktop.events, (std::vector<Event>{{Event::Kind::Modal, "dibujo_mirtale", "Grafico"}}));
    EXPECT_EQ(ventana->tipo_grafica(), c.tipo);
    // Gumbel and log-normal show 26 rows, while Goodrich shows 27.
    EXPECT_EQ(vista.rowCount(), c.filas);
    // The footnote is built from "añoss" (25), "primers" (1953) and Text1.
    EXPECT_EQ(vista.footnote, c.pie);
    EXPECT_EQ(vista.title, "Cuenca alta");
    EXPECT_EQ(vista.cell(1, 1), "0");
    // The report is written to the "salida" path before the chart opens.
    EXPECT_TRUE(platform::isRegularFile(carpeta.file("informe.txt")));
  }
}

TEST_F(Ventana, UnAjusteRechazadoNoAbreLaGrafica) {
  struct Caso {
    const char* nombre;
    void (entrada_mirtale::*orden)();
    // `preparar` breaks one thing after preparar_ajuste. It gets the fixture and a folder of its
    // own for the case.
    std::function<void(Ventana&, Carpeta&)> preparar;
    std::string mensaje;
  };
  const Caso casos[] = {
      {"sin primers", &entrada_mirtale::goodrich_Click, [](Ventana& t, Carpeta&) { t.poner("primers", ""); }, textos::kFaltaPrimers},
      {"sin añoss", &entrada_mirtale::logaritmico_Click, [](Ventana& t, Carpeta&) { t.poner("añoss", ""); }, textos::kFaltaAñoss},
      {"sin periodo 1", &entrada_mirtale::gumbel_Click,
       [](Ventana& t, Carpeta&) {
         t.poner("periodo_0", "");
         t.poner("periodo_1", "10");
       },
       textos::kFaltaPeriodo},
      {"sin tabla", &entrada_mirtale::gumbel_Click,
       [](Ventana&, Carpeta& tablas) { std::filesystem::remove(tablas.file("Gum.txt")); }, "No se encuentra el fichero necesario Gum.txt."},
      {"sin carpeta", &entrada_mirtale::gumbel_Click,
       [](Ventana& t, Carpeta&) { t.poner("salida", t.carpeta.file("no/informe.txt")); }, textos::kPathSalida},
      {"valores iguales", &entrada_mirtale::goodrich_Click,
       [](Ventana& t, Carpeta&) { poner_serie(t.estado.datos, std::vector<double>(30, 500.0)); }, textos::kValoresIguales},
      {"informe no escribible", &entrada_mirtale::logaritmico_Click,
       [](Ventana&, Carpeta& otra) { otra.impedir_escritura(); },
       mensaje_escritura(carpeta.file("informe.txt"))},
      {"informe sobre la serie", &entrada_mirtale::gumbel_Click,
       [](Ventana& t, Carpeta&) {
         platform::writeFileBytes(t.carpeta.file("norte.txt"), "1950,1\r\n");
         t.estado.fichero_serie = t.carpeta.file("norte.txt");
         // The report path is set to the very file that `estado` names as the loaded series.
         t.poner("salida", t.carpeta.file("norte.txt"));
       },
       es_de_datos(carpeta.file("norte.txt"))},
  };
  // An earlier report stays byte for byte, and neither the chart nor the viewer opens.
  const std::string previo = "informe anterior\r\n";
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    // A fresh folder for each case, removed at the end of the iteration.
    Carpeta otra;
    // A new window per case drops the box edits of the case before. preparar_ajuste then rewrites
    // the series in `estado`, so "valores iguales" does not carry over either.
    ventana = std::make_unique<entrada_mirtale>(estado);
    preparar_ajuste();
    platform::writeFileBytes(carpeta.file("informe.txt"), previo);
    c.preparar(*this, otra);
    desktop.events.clear();
    (ventana.get()->*c.orden)();
    // Each refusal shows exactly one message and asks nothing.
    EXPECT_EQ(desktop.events, std::vector<Event>{messageEvent(c.mensaje)});
    EXPECT_EQ(ventana->tipo_grafica(), "");
    // The earlier report keeps its bytes, so a refused fit writes nothing to it.
    EXPECT_EQ(leer(carpeta.file("informe.txt")), previo);
  }
}

// The series just loaded, reached by its path, a link, a hard link or "..", and the project
// file: every fit refuses to write its report there, and the file keeps its bytes.
TEST_F(Ventana, ElInformeNoPisaLaSerieCargadaNiElProyecto) {
  namespace fs = std::filesystem;
  // The series is reached through a symlink, a hard link and a path through "sub/..". Each of
  // these must be recognised as the loaded series.
  platform::TempDir datos;
  const std::string norte = datos.file("norte.txt");
  std::string contenido;
  for (int i = 0; i < 30; ++i)
    contenido += std::to_string(1950 + i) + "," + platform::pointForm(serie()[static_cast<size_t>(i)]) + "\r\n";
  platform::writeFileBytes(norte, contenido);
  fs::create_directory(datos.file("sub"));
  fs::create_symlink(norte, datos.file("enlace.txt"));
  fs::create_hard_link(norte, datos.file("duro.txt"));
  preparar_ajuste();
  desktop.chooseFile(norte);
  ventana->Command3_Click();
  desktop.chooseFile(datos.file("p.in"));
  ventana->guardarcomo_Click();
  // The saved project is also protected. Its bytes are kept to compare after every refused fit.
  const std::string proyecto = leer(datos.file("p.in"));

  const std::string salidas[] = {norte, datos.file("enlace.txt"), datos.file("duro.txt"),
                                 datos.file("sub/../norte.txt"), datos.file("p.in")};
  // Three fits times five paths make 15 calls. Each must show one es_de_datos message naming the
  // path as typed.
  for (auto orden : {&entrada_mirtale::gumbel_Click, &entrada_mirtale::logaritmico_Click,
                     &entrada_mirtale::goodrich_Click}) {
    for (const std::string& salida : salidas) {
      SCOPED_TRACE(salida);
      poner("salida", salida);
      desktop.events.clear();
      (ventana.get()->*orden)();
      EXPECT_EQ(desktop.events, std::vector<Event>{messageEvent(es_de_datos(salida))});
      EXPECT_EQ(ventana->tipo_grafica(), "");
      EXPECT_EQ(leer(norte), contenido);
      EXPECT_EQ(leer(datos.file("p.in")), proyecto);
    }
  }
  // "&Nuevo" forgets the series: its file is then an ordinary report path.
  desktop.answerYes();
  // After "Sí" the loaded series is forgotten, so its path is no longer refused as a report.
  ventana->nuevo_Click();
  EXPECT_EQ(estado.fichero_serie, "");
}

TEST_F(Ventana, Check1VaciaLosPeriodos) {
  Check1()->setChecked(true);
  EXPECT_TRUE(ventana->findChild<QGroupBox*>("Frame2")->isEnabled());
  // Fills all seven boxes, periodo_0 to periodo_6, with 2 to 8.
  for (int i = 0; i < 7; ++i) poner(("periodo_" + std::to_string(i)).c_str(), std::to_string(i + 2));
  // Unchecking empties the seven boxes and disables Frame2 again.
  Check1()->setChecked(false);
  for (int i = 0; i < 7; ++i) EXPECT_EQ(texto(("periodo_" + std::to_string(i)).c_str()), "");
  EXPECT_FALSE(ventana->findChild<QGroupBox*>("Frame2")->isEnabled());
}

TEST_F(Ventana, NuevoPreguntaYVacia) {
  preparar_ajuste();
  desktop.answerNo();
  // "No" leaves every box and the table as they were.
  ventana->nuevo_Click();
  EXPECT_EQ(texto("primer"), "1950");
  desktop.answerYes();
  // After "Sí" the boxes and the first value of the table are emptied and Check1 is unchecked.
  ventana->nuevo_Click();
  EXPECT_EQ(desktop.events, (std::vector<Event>{askEvent(textos::kNuevo, textos::kTituloNuevo),
                                                askEvent(textos::kNuevo, textos::kTituloNuevo)}));
  for (const char* n : {"titulo", "salida", "primer", "años", "primers", "añoss", "Text1", "periodo_0"})
    EXPECT_EQ(texto(n), "") << n;
  EXPECT_FALSE(Check1()->isChecked());
  EXPECT_EQ(estado.datos[0].valor, "");
}

TEST_F(Ventana, SalirPregunta) {
  ventana->show();
  desktop.answerNo();
  // salir_Click and Command1_Click both ask kSalir. "No" keeps the window shown, and "Sí" hides
  // it.
  ventana->salir_Click();
  EXPECT_TRUE(ventana->isVisible());
  desktop.answerYes();
  ventana->Command1_Click();
  EXPECT_FALSE(ventana->isVisible());
  EXPECT_EQ(desktop.messageTexts(), (std::vector<std::string>{textos::kSalir, textos::kSalir}));
}

TEST_F(Ventana, InformeYAyudaEnElVisor) {
  // A 500-character path is handed to the viewer whole.
  const std::string largo = "/datos/" + std::string(500, 'a') + ".txt";
  desktop.chooseFile(largo);
  ventana->menu_inf_Click();
  desktop.cancelFile();
  // With a cancelled dialog no viewer is started. The help item starts the viewer on FD.txt in the
  // folder without any dialog.
  ventana->menu_inf_Click();
  ventana->menu_carga_ayuda_Click();
  EXPECT_EQ(desktop.events, (std::vector<Event>{{Event::Kind::Open, "", "*.*"},
                                                {Event::Kind::Start, programa_visor() + "|" + largo, ""},
                                                {Event::Kind::Open, "", "*.*"},
                                                {Event::Kind::Start, programa_visor() + "|" + carpeta.file("FD.txt"), ""}}));
}

TEST_F(Ventana, GuardarYAbrirProyecto) {
  platform::ScopedDecimalSeparator coma(',');
  preparar_ajuste();
  // "2,5" is saved under a comma separator and read back below under a point separator.
  poner("periodo_2", "2,5");
  desktop.chooseFile(carpeta.file("p.in"));
  ventana->guardarcomo_Click();
  EXPECT_EQ(texto("entrada"), carpeta.file("p.in"));

  desktop.answerYes();
  ventana->nuevo_Click();
  desktop.chooseFile(carpeta.file("p.in"));
  // Opening under a point separator turns the saved "2,5" into "2.5" and the series value into
  // "612.4".
  platform::ScopedDecimalSeparator punto('.');
  ventana->abrir_Click();
  EXPECT_EQ(texto("entrada"), carpeta.file("p.in"));
  EXPECT_EQ(texto("titulo"), "Cuenca alta");
  EXPECT_EQ(texto("primer"), "1950");
  EXPECT_EQ(texto("añoss"), "25");
  EXPECT_EQ(texto("Text1"), "norte.txt");
  EXPECT_EQ(texto("periodo_0"), "10");
  EXPECT_EQ(texto("periodo_2"), "2.5");
  EXPECT_TRUE(Check1()->isChecked());
  EXPECT_EQ(estado.datos[0].valor, "612.4");
  EXPECT_EQ(rejilla()->item(29, 0)->text(), "1979");

  // A cancelled open dialog, or a file of another type, is refused and changes nothing else.
  desktop.cancelFile();
  // A cancelled open dialog is refused with the same kTipoIncorrecto message as a file of another
  // type.
  ventana->abrir_Click();
  platform::writeFileBytes(carpeta.file("otro.in"), "[Cabecera]\r\nTipo=THORWAIT\r\n");
  desktop.chooseFile(carpeta.file("otro.in"));
  ventana->abrir_Click();
  // After the refusal the project box is emptied, but the other boxes keep their texts.
  EXPECT_EQ(texto("entrada"), "");
  EXPECT_EQ(texto("titulo"), "Cuenca alta");
  EXPECT_EQ(desktop.events,
            (std::vector<Event>{{Event::Kind::Save, "", "(*.in) (Fichero de salida)|*.in"},
                                askEvent(textos::kNuevo, textos::kTituloNuevo),
                                {Event::Kind::Open, "", "(*.in) (Fichero de entrada)|*.in"},
                                {Event::Kind::Open, "", "(*.in) (Fichero de entrada)|*.in"},
                                messageEvent(textos::kTipoIncorrecto),
                                {Event::Kind::Open, "", "(*.in) (Fichero de entrada)|*.in"},
                                messageEvent(textos::kTipoIncorrecto)}));
  // A cancelled save writes nothing.
  desktop.cancelFile();
  // The cancelled save is checked by TearDown, which needs the queued cancel to be used.
  ventana->guardarcomo_Click();
}

// A number of years from a project file, however written, under either separator: the load
// fills no row beyond 500 and never overflows, leaving the box keeps every loaded value, and
// the save writes one value more than the series has years, none beyond the table's 501.
TEST_F(Ventana, CualquierNumeroDeAñosDeUnProyecto) {
  struct Caso {
    std::string años;
    // Rows are filled from 1950 with Pluviometria1 onward. For example, "3.7" fills 4 rows, 1950
    // to 1953.
    int filas;         // rows the load fills
    std::string caja;  // what the box shows (it takes at most four characters)
    // Each save writes one key more than the rows loaded, so "3.7" gives 5, and never more than
    // 501 keys.
    int claves;        // Pluviometria keys of the save
  };
  // "1e9", "600" and "601" fill every row up to 501. "-5", "" and "abc" fill none. A 20-digit
  // count shows as "9999" in the four-character box.
  const std::vector<Caso> casos = {
      {"1e9", 501, "1e9", 501}, {"2e8", 501, "2e8", 501},   {"-5", 0, "-5", 0},
      {"3.7", 4, "3.7", 5},     {"99999999999999999999", 501, "9999", 501},
      {"", 0, "", 0},           {"abc", 0, "abc", 0},        {"600", 501, "600", 501}, {"601", 501, "601", 501},
  };
  const auto valor = [](int i) { return std::to_string(100 + i); };
  for (char separador : {',', '.'}) {
    platform::ScopedDecimalSeparator locale(separador);
    for (const Caso& caso : casos) {
      SCOPED_TRACE(std::string(1, separador) + " Años=" + caso.años);
      std::string proyecto = "[Cabecera]\r\nTipo=MIRTALE\r\nPrimer=1950\r\nAños=" + caso.años + "\r\n[Valores]\r\n";
      // The project lists 600 values, so any count above the table's size would show as extra
      // rows.
      for (int i = 1; i <= 600; ++i) proyecto += "Pluviometria" + std::to_string(i) + "=" + valor(i) + "\r\n";
      platform::writeFileBytes(carpeta.file("años.in"), platform::utf8ToCp1252(proyecto));
      // The table is emptied first, so every filled row comes from this load.
      estado.datos = {};
      desktop.chooseFile(carpeta.file("años.in"));
      ventana->abrir_Click();
      EXPECT_EQ(texto("años"), caso.caja);
      for (int i = 0; i < kFilasDatos; ++i) {
        // Row i expects the year 1950 + i and the value of key i + 1, because keys are numbered
        // from 1.
        const fila_datos esperada = i < caso.filas ? fila_datos{std::to_string(1950 + i), valor(i + 1)} : fila_datos{};
        ASSERT_EQ(estado.datos[static_cast<size_t>(i)].año, esperada.año) << "fila " << i;
        ASSERT_EQ(estado.datos[static_cast<size_t>(i)].valor, esperada.valor) << "fila " << i;
      }

      ventana->años_GotFocus();
      // Leaving "años" after such a load is accepted without a message, and no loaded value is
      // lost.
      EXPECT_TRUE(ventana->dejar_caja(caja("años")));
      for (int i = 0; i < caso.filas; ++i) ASSERT_EQ(estado.datos[static_cast<size_t>(i)].valor, valor(i + 1)) << i;

      desktop.chooseFile(carpeta.file("copia.in"));
      ventana->guardarcomo_Click();
      // A save that wrote nothing is read as "", so every key check fails.
      const std::string guardado = platform::readFileBytes(carpeta.file("copia.in")).value_or("");
      for (int i = 1; i <= kFilasDatos + 1; ++i) {
        const std::string clave = "\r\nPluviometria" + std::to_string(i) + "=";
        EXPECT_EQ(guardado.find(clave) != std::string::npos, i <= caso.claves) << clave;
      }
      // Removed so the next case's save starts with no earlier copy.
      std::filesystem::remove(carpeta.file("copia.in"));
    }
  }
  // The first year, the same one way: a whole year.
  for (const auto& [primer, año] : {std::pair{"1.95e3", "1950"}, std::pair{"1950,5", "1950"}, std::pair{"1951.5", "1952"},
                                    std::pair{"abc", "0"}, std::pair{"1e12", "2147483647"}}) {
    // The first year is read as a whole number: "1.95e3" gives 1950, "1951.5" gives 1952, "abc"
    // gives 0, and "1e12" stops at 2147483647.
    platform::writeFileBytes(carpeta.file("años.in"),
                             platform::utf8ToCp1252(std::string("[Cabecera]\r\nTipo=MIRTALE\r\nPrimer=") + primer +
                                                    "\r\nAños=2\r\n"));
    desktop.chooseFile(carpeta.file("años.in"));
    ventana->abrir_Click();
    EXPECT_EQ(estado.datos[0].año, año) << primer;
  }
  // No load in this test shows any message.
  EXPECT_TRUE(desktop.messageTexts().empty());
}

// A project is never saved over the series the table came from nor over a file of the
// program, and a save that cannot write leaves the old project whole.
TEST_F(Ventana, GuardarProyectoNoPisaNadaNiQuedaAMedias) {
  // The loaded series is protected from project saves as well as from reports.
  const std::string norte = carpeta.file("norte.txt");
  platform::writeFileBytes(norte, "1950,612.4\r\n1951,580\r\n");
  desktop.chooseFile(norte);
  ventana->Command3_Click();
  const std::string viejo = "[Cabecera]\r\nTipo=MIRTALE\r\nProyecto=viejo\r\n";
  platform::writeFileBytes(carpeta.file("p.in"), viejo);
  // While `sin_escritura` is in scope, writes fail, which drives the third case.
  const prueba::EscriturasFallidas sin_escritura;
  struct Caso {
    std::string ruta;
    std::string mensaje;
    std::string entrada;  // the project box afterwards
  };
  // A path in the folder named Log.txt is refused as a file of the program. Saving over p.in fails
  // to write, yet the project box still shows p.in.
  const Caso casos[] = {
      {norte, es_de_datos(norte), ""},
      {carpeta.file("Log.txt"), es_del_programa(carpeta.file("Log.txt")), ""},
      {carpeta.file("p.in"), mensaje_escritura(carpeta.file("p.in")), carpeta.file("p.in")},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.ruta);
    // A snapshot of the folder before each save, so no leftover or partial file can go unseen.
    const auto antes = ficheros({carpeta.dir.str()});
    desktop.events.clear();
    desktop.chooseFile(c.ruta);
    ventana->guardarcomo_Click();
    EXPECT_EQ(desktop.messageTexts(), std::vector<std::string>{c.mensaje});
    EXPECT_EQ(texto("entrada"), c.entrada);
    EXPECT_EQ(ficheros({carpeta.dir.str()}), antes);
  }
  // The old project keeps its bytes after the failed write.
  EXPECT_EQ(leer(carpeta.file("p.in")), viejo);
}

// A series file with the 30 test values from 1950, as "Cargar Serie" reads it.
std::string fichero_serie(const std::string& ruta) {
  // Writes the 30 values of serie() from 1950 with point decimals and CRLF line ends. It returns
  // the bytes so tests can check that the file is unchanged.
  std::string contenido;
  for (size_t i = 0; i < serie().size(); ++i)
    contenido += std::to_string(1950 + i) + "," + platform::pointForm(serie()[i]) + "\r\n";
  platform::writeFileBytes(ruta, contenido);
  return contenido;
}

// The series a project names, kept beside it, is an input wherever it came from: after
// "Abrir Proyecto" no report or project is written over it, in the session that loaded the
// series or in a new one, through Qt's real dialogs and boxes.
TEST_F(Ventana, LaSerieDeUnProyectoEsUnaEntrada) {
  const std::string norte = carpeta.file("norte.txt");
  const std::string contenido = fichero_serie(norte);
  const std::string proyecto = carpeta.file("norte.in");
  // Qt's real file dialogs and message boxes are used instead of the scripted ones.
  desktop.realFileDialogs = true;
  desktop.realMessageBoxes = true;
  desktop.chooseFile(norte);
  ventana->Command3_Click();
  poner("primers", "1953");
  poner("añoss", "25");
  Check1()->setChecked(true);
  poner("periodo_0", "10");
  desktop.chooseFile(proyecto);
  ventana->guardarcomo_Click();
  desktop.answerYes();
  // "Sí" to "Nuevo" forgets the series, so only the project can point at it again.
  ventana->nuevo_Click();

  for (const char* sesion : {"la misma sesión", "una sesión nueva"}) {
    SCOPED_TRACE(sesion);
    if (std::string(sesion) == "una sesión nueva") {
      // The old window is released before `estado` is replaced, so it is gone before the state it
      // was built over changes.
      ventana.reset();
      estado = EstadoMirtale{};
      ventana = std::make_unique<entrada_mirtale>(estado);
    }
    desktop.chooseFile(proyecto);
    ventana->abrir_Click();
    // The project names the series by its file name, which is reported in Text1.
    EXPECT_EQ(texto("Text1"), "norte.txt");
    poner("salida", norte);
    desktop.events.clear();
    ventana->gumbel_Click();
    desktop.chooseFile(norte);
    ventana->guardarcomo_Click();
    // Both the fit and the project save refuse the series path named by the project.
    EXPECT_EQ(desktop.messageTexts(), (std::vector<std::string>{es_de_datos(norte), es_de_datos(norte)}));
    EXPECT_EQ(leer(norte), contenido);
  }
  // The fit writes its report anywhere else.
  poner("salida", carpeta.file("informe.txt"));
  // The chart is closed with a3_Click, and the report path is now an ordinary file.
  desktop.modalHandlers.push_back([](QWidget& w) { static_cast<dibujo_mirtale&>(w).a3_Click(); });
  ventana->gumbel_Click();
  EXPECT_NE(leer(carpeta.file("informe.txt")), "<no existe>");
  EXPECT_EQ(leer(norte), contenido);
}

// Without a printer the chart goes to a PDF chosen in the save dialog: never over the series
// or the project the fit came from, and over another file only after a "Sí".
TEST_F(Ventana, ElPdfDelGraficoNoReemplazaLaSerieNiElProyecto) {
  const std::string norte = carpeta.file("norte.txt");
  fichero_serie(norte);
  const std::string proyecto = carpeta.file("norte.in");
  const std::string otro = carpeta.file("notas.txt");
  platform::writeFileBytes(otro, "notas de campo");
  desktop.chooseFile(norte);
  ventana->Command3_Click();
  preparar_ajuste();
  desktop.chooseFile(proyecto);
  ventana->guardarcomo_Click();
  // The series and the project are the files the PDF may never replace, and `otro` may be replaced
  // only after a "Sí". The fit below shows the chart that this check handles.
  prueba::comprobar_pdf_del_grafico<dibujo_mirtale>(desktop, {norte, proyecto}, otro);
  ventana->gumbel_Click();
  // Every handler queued for the chart was used by the fit.
  EXPECT_TRUE(desktop.modalHandlers.empty());
}

TEST_F(Ventana, ElGraficoSeImprimeYSeCierra) {
  preparar_ajuste();
  // a2_Click prints the chart, which records a Print event, and a3_Click closes it.
  desktop.modalHandlers.push_back([](QWidget& w) {
    auto& d = static_cast<dibujo_mirtale&>(w);
    d.a2_Click();
    d.a3_Click();
    EXPECT_FALSE(d.isVisible());
  });
  ventana->goodrich_Click();
  EXPECT_EQ(desktop.events, (std::vector<Event>{{Event::Kind::Modal, "dibujo_mirtale", "Grafico"},
                                                {Event::Kind::Print, "dibujo_mirtale", "Grafico"}}));
}

}  // namespace
