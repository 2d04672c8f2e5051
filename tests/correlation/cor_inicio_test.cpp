// The main window: its controls, the checks of a run, the preview, the project commands,
// "Nuevo", "Salir", the viewer and the help, and its opening from the launcher.

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QMenu>

#include <filesystem>

#include "cor_ventana_prueba.h"
#include "correlation/cor_abrir.h"
#include "correlation/cor_inicio.h"
#include "correlation/cor_textos.h"
#include "correlation/cor_vista.h"
#include "platform/cp1252.h"
#include "platform/rejilla_vista.h"
#include "platform/testing/rejilla_prueba.h"
#include "common/common.h"

namespace {

using cor_prueba::anual;
using cor_prueba::escribir;
using cor_prueba::leer;
using cor_prueba::mensual;
using platform::Event;
using platform::messageEvent;

class Inicio : public cor_prueba::VentanaPrueba {
 protected:
  // The base fixture's SetUp runs first, then Form_Load and show, so every test starts from a
  // loaded, visible main window whose boxes are all empty.
  void SetUp() override {
    VentanaPrueba::SetUp();
    inicio.Form_Load();
    inicio.show();
  }
  // Returns the named control's text as a std::string, so an empty box compares equal to "".
  std::string caja(const char* nombre) { return control(inicio, nombre)->text().toStdString(); }

  cor_inicio inicio;
};

// The nine rows are named with suffixes 0 to 8 while their labels read "Serie 1" to "Serie 9": a
// row's label is its index plus one.
TEST_F(Inicio, ControlsCarryTheirNamesCaptionsAndTooltips) {
  EXPECT_EQ(inicio.windowTitle(), "Correlación - Restitución ");
  for (int i = 0; i < 9; ++i) {
    const QString n = QString::number(i);
    EXPECT_EQ(control<QLabel>(inicio, "Label1_" + n)->text(), "Serie " + QString::number(i + 1));
    EXPECT_EQ(control(inicio, "series_" + n)->toolTip(), "Fichero de serie");
    auto* buscar = control<QPushButton>(inicio, "buscar_" + n);
    auto* vista = control<QPushButton>(inicio, "vista_" + n);
    EXPECT_EQ(buscar->text(), " ... ");
    EXPECT_EQ(buscar->toolTip(), "Explorar");
    EXPECT_EQ(vista->text(), "Vista Previa");
    EXPECT_EQ(vista->toolTip(), "Vista Previa");
  }
  // Each of the five boxes carries its tooltip and starts empty after Form_Load.
  const std::pair<const char*, const char*> cajas[] = {
      {"a_inicio", "Año de inicio de la Correlación"},
      {"a_fin", "Ultimo año de la Correlación"},
      {"coeficiente", "Coeficiente de Correlación admisible"},
      {"resultados", "Fichero con los resultados del proceso"},
      {"titular", "Título de la gráfica"}};
  for (const auto& [nombre, ayuda] : cajas) {
    EXPECT_EQ(control(inicio, nombre)->toolTip(), QString::fromUtf8(ayuda)) << nombre;
    EXPECT_EQ(caja(nombre), "") << nombre;
  }
  const std::tuple<const char*, const char*, const char*> botones[] = {
      {"Command1", "Procesar", "Proceder a los cálculos"},
      {"Command2", "Restituir Estación", "Restituir una estación incompleta"},
      {"Command3", "   ...   ", "Explorar"}};
  for (const auto& [nombre, texto, ayuda] : botones) {
    auto* b = control<QPushButton>(inicio, nombre);
    EXPECT_EQ(b->text(), QString::fromUtf8(texto));
    EXPECT_EQ(b->toolTip(), QString::fromUtf8(ayuda));
  }
  // The restitution button stays hidden until a run succeeds; later tests show it appearing after
  // Command1.
  EXPECT_FALSE(control<QPushButton>(inicio, "Command2")->isVisible());
  // The action named menu_imprimir carries the text "Nuevo"; the New tests below trigger it by
  // that name.
  const std::pair<const char*, const char*> menus[] = {
      {"menu_imprimir", "Nuevo"},       {"menu_open_pro", "Abrir Proyecto"},
      {"menu_guardar_pro", "Guardar Proyecto"}, {"menu_salir", "Salir"},
      {"menu_ver", "&Visualizar"},      {"menu_ver_informe", "Ver Informe"},
      {"menu_ayuda", "Ayuda"},          {"menu_carga_ayuda", "Ayuda de Correlación - Restitución"}};
  for (const auto& [nombre, texto] : menus) {
    auto* a = inicio.findChild<QAction*>(nombre);
    ASSERT_NE(a, nullptr) << nombre;
    EXPECT_EQ(a->text(), QString::fromUtf8(texto));
  }
  EXPECT_EQ(inicio.findChild<QAction*>("menu_carga_ayuda")->shortcut(), QKeySequence(Qt::Key_F1));
}

// Four checks fail at once: no second or third station, no coefficient, the end year 1952 and no
// report file.
TEST_F(Inicio, FailedChecksShowInOneBoxAndKeepTheEntries) {
  correlacion::EntradasCorrelacion e = tres_estaciones();
  e.series[3].clear();
  e.series[8].clear();
  e.coeficiente.clear();
  e.a_fin = "1952";
  e.resultados.clear();
  inicio.poner_entradas(e);
  inicio.Command1_Click();
  // The four failures come in a single message box, in this order, each followed by "\r\n".
  EXPECT_EQ(desktop.events,
            std::vector<Event>{messageEvent(std::string(cor_textos::kFaltanSeries) + "\r\n" +
                                            cor_textos::kCoeficienteIncorrecto + "\r\n" +
                                            cor_textos::kAñosIncorrectos + "\r\n" + cor_textos::kFaltaInforme + "\r\n")});
  // A failed check leaves every entry as typed and opens no chart.
  EXPECT_EQ(inicio.entradas(), e);
  EXPECT_EQ(inicio.grafica(), nullptr);

  // A coefficient typed as .8 shows its "0" and the locale's separator, also when the run
  // then stops on another check.
  for (const char separador : {',', '.'}) {
    // The separator holds only for this iteration. For example, ".8" under ',' becomes "0,8" in
    // the box, while the other failing checks still stop the run with one message.
    platform::ScopedDecimalSeparator sep(separador);
    desktop.events.clear();
    e.coeficiente = ".8";
    inicio.poner_entradas(e);
    inicio.Command1_Click();
    EXPECT_EQ(caja("coeficiente"), std::string("0") + separador + "8");
    EXPECT_EQ(desktop.messageTexts().size(), 1u);
  }
}

// A station whose file name Windows-1252 cannot hold appears in the report by that name:
// the run stops with the message that names the character, the earlier report keeps its
// bytes (a new one is not left behind) and the state of the last run stays.
TEST_F(Inicio, AStationNameTheReportCannotHoldStopsTheRun) {
  // Runs once with an earlier report and once without; the remove makes sure the second pass
  // starts with no report file.
  for (const bool habia : {true, false}) {
    SCOPED_TRACE(habia);
    desktop.events.clear();
    std::filesystem::remove(dir.file("informe.txt"));
    if (habia) escribir(dir, "informe.txt", "informe anterior\r\n");
    correlacion::EntradasCorrelacion e = tres_estaciones();
    // The file's contents are the expected centro.txt, so only its name, whose Δ lies outside
    // Windows-1252, differs from a good run.
    e.series[3] = escribir(dir, "ΔP centro.txt", cor_prueba::esperado("centro.txt"));
    inicio.poner_entradas(e);
    inicio.Command1_Click();
    // The only event is the message naming Δ: no chart window is opened.
    EXPECT_EQ(desktop.events, std::vector<Event>{messageEvent(platform::outsideCp1252Message(U'Δ'))});
    EXPECT_EQ(std::filesystem::exists(e.resultados), habia);
    if (habia) {
      EXPECT_EQ(leer(e.resultados), "informe anterior\r\n");
    }
    EXPECT_EQ(inicio.grafica(), nullptr);
    // No run has succeeded in this test, so the state still holds zero stations.
    EXPECT_EQ(correlacion::estado().n_estaciones, 0);
  }
}

TEST_F(Inicio, BrowseButtonsAndTheirCancelledDialogs) {
  desktop.chooseFile("/datos/norte.txt");
  // Clicking the button opens the row's dialog and puts the chosen file in series_4.
  control<QPushButton>(inicio, "buscar_4")->click();
  EXPECT_EQ(caja("series_4"), "/datos/norte.txt");
  // A cancelled row dialog empties the row.
  desktop.cancelFile();
  // buscar_Click(4) is the handler of the same row; a cancel here empties the box instead of
  // keeping it.
  inicio.buscar_Click(4);
  EXPECT_EQ(caja("series_4"), "");

  // The report button shows the filter the dialog last had; a cancel keeps the box.
  desktop.chooseFile("/datos/informe.txt");
  inicio.Command3_Click();
  desktop.cancelFile();
  // The second report dialog is cancelled, so the box keeps the file chosen by the first.
  inicio.Command3_Click();
  EXPECT_EQ(caja("resultados"), "/datos/informe.txt");
  // Both report dialogs show "*.*", the filter the row dialogs left behind; compare the next test,
  // where no earlier dialog has set one.
  EXPECT_EQ(desktop.events, (std::vector<Event>{{Event::Kind::Open, "", "*.*"},
                                                {Event::Kind::Open, "", "*.*"},
                                                {Event::Kind::Save, "", "*.*"},
                                                {Event::Kind::Save, "", "*.*"}}));
}

// With no earlier dialog the report button's Save dialog has an empty filter.
TEST_F(Inicio, TheReportButtonBeforeAnyOtherChoiceHasNoFilter) {
  desktop.chooseFile("/datos/informe.txt");
  inicio.Command3_Click();
  EXPECT_EQ(desktop.events, (std::vector<Event>{{Event::Kind::Save, "", ""}}));
}

// A preview is shown modally. vista queues a handler in desktop.modalHandlers that reads the grid
// while the preview is up and then closes it, so vista_Click can return.
class Vista : public Inicio {
 protected:
  // Previews row `fila`; the grid's cells while the preview is shown, or an empty table when
  // no preview was shown.
  std::vector<std::vector<std::string>> vista(int fila) {
    std::vector<std::vector<std::string>> celdas;
    recortados.clear();
    // celdas is captured by reference and filled only if a modal window appears. When no preview
    // is shown it stays empty, which is how a silent refusal is detected.
    desktop.modalHandlers.push_back([this, &celdas](QWidget& w) {
      auto* t = w.findChild<RejillaVista*>(QStringLiteral("tablon"));
      recortados = platform::prueba::textos_recortados(*t);
      // Pending events are handled first, so the header lookup and the column widths are read from
      // the laid-out grid.
      QCoreApplication::processEvents();
      const auto cabecera =
          platform::prueba::cabecera_en(*t, {t->viewport()->geometry().left() + 2, t->frameWidth() + 2});
      arriba = cabecera ? cabecera->texto.toStdString() : "(ninguna cabecera)";
      minimo = platform::prueba::pixeles(*t, 670);
      anchos.clear();
      for (int c = 0; c < t->columnas(); ++c) anchos.push_back(t->columnWidth(c));
      // The window makes room for every column.
      EXPECT_GE(t->width(), t->anchoParaColumnas());
      for (int f = 0; f < t->filas(); ++f) {
        celdas.emplace_back();
        for (int c = 0; c < t->columnas(); ++c) celdas.back().push_back(t->textMatrix(f, c).toStdString());
      }
      // Closing through the preview's own button ends the modal loop; borrar_cerradas then removes
      // the closed window.
      static_cast<cor_vista&>(w).Command1_Click();
    });
    inicio.vista_Click(fila);
    // The handler is dropped so that later modal windows in the same test do not run it.
    desktop.modalHandlers.clear();
    borrar_cerradas();
    return celdas;
  }

  // Of the last preview: the header at the top left of the grid, the texts cut short, the
  // column widths and 670 twips in pixels.
  std::string arriba;
  std::vector<std::string> recortados;
  std::vector<int> anchos;
  int minimo = 0;
};

// Each column is as wide as its longest text, and never below its 670 twips: values of 100
// and more, 15 significant digits, exponents, and the headers.
TEST_F(Vista, EveryTextShowsWhole) {
  // Under ',' the value 123456789.012345 shows as "-123456789,012345" in row 2, column 2. Row 0 is
  // the header, column 0 is blank and column 1 holds the year.
  platform::ScopedDecimalSeparator sep(',');
  correlacion::EntradasCorrelacion e;
  e.series[0] = escribir(dir, "anchos.txt",
                         "1960 100 112.8 999.9 1234.5 -100 -999.9 150 100 100 100 100 100\r\n"
                         "1961 -123456789.012345 123456789012345 -.123456789012345 1 2 3 4 5 6 7 8 9\r\n"
                         "-1.23456789012345E+100 -1.23456789012345E-100 1E+300 -1 -1 -1 -1 -1 -1 -1 -1 -1 -1\r\n");
  inicio.poner_entradas(e);
  const auto celdas = vista(0);
  EXPECT_EQ(celdas[2][2], "-123456789,012345");
  // An empty list means no text in the grid was cut short.
  EXPECT_EQ(recortados, std::vector<std::string>{});
  // Columns 1 to 13, the year and the twelve months, are each at least 670 twips wide.
  for (int c = 1; c < 14; ++c) EXPECT_GE(anchos[static_cast<size_t>(c)], minimo) << c;
}

TEST_F(Vista, AMonthlyStationOneRecordPerRowUnderTheMonths) {
  platform::ScopedDecimalSeparator sep(',');
  std::vector<double> valores;
  // Thirty years of twelve months with values i + 0.5: the last, i = 359, is 359.5, December of
  // 1990.
  for (int i = 0; i < 30 * 12; ++i) valores.push_back(i + 0.5);
  correlacion::EntradasCorrelacion e;
  e.series[2] = escribir(dir, "treinta.txt", mensual(1961, valores));
  inicio.poner_entradas(e);
  const auto celdas = vista(2);
  // The grid always has 200 rows. Row r holds year 1961 + r − 1, so row 30 is 1990 and row 31 is
  // blank.
  ASSERT_EQ(celdas.size(), 200u);
  ASSERT_EQ(celdas[0].size(), 14u);
  EXPECT_EQ(celdas[0], (std::vector<std::string>{"", "Años ", "Enero", "Febrero", "Marzo", "Abril", "Mayo", "Junio",
                                                 "Julio", "Agosto", "Septiembre", "Octubre", "Noviembre", "Diciembre"}));
  EXPECT_EQ(arriba, "Años ");  // the fixed row heads the grid
  EXPECT_EQ(celdas[1][1], "1961");
  EXPECT_EQ(celdas[1][2], "0,5");
  EXPECT_EQ(celdas[30][1], "1990");
  EXPECT_EQ(celdas[30][13], "359,5");
  EXPECT_EQ(celdas[31][1], "");
  EXPECT_EQ(desktop.events, std::vector<Event>{ventana("cor_vista", "Vista Previa")});
  EXPECT_EQ(visibles("cor_vista"), 0);
}

// A monthly station that starts with a UTF-8 byte-order mark previews as the same file
// without it.
TEST_F(Vista, AStationWithAByteOrderMark) {
  std::vector<double> valores;
  for (int i = 0; i < 2 * 12; ++i) valores.push_back(i + 1);
  correlacion::EntradasCorrelacion e;
  // Two years with values 1 to 24, so December 1962 (row 2, column 13) shows 24, exactly as the
  // same file without the mark would.
  e.series[0] = escribir(dir, "marca.txt", "\xEF\xBB\xBF" + mensual(1961, valores));
  inicio.poner_entradas(e);
  const auto celdas = vista(0);
  ASSERT_EQ(celdas.size(), 200u);
  EXPECT_EQ(celdas[1][1], "1961");
  EXPECT_EQ(celdas[1][2], "1");
  EXPECT_EQ(celdas[2][1], "1962");
  EXPECT_EQ(celdas[2][13], "24");
}

TEST_F(Vista, StopsAtTheGridAndAtTheEndOfTheData) {
  correlacion::EntradasCorrelacion e;
  // 250 years from 1700, but only rows 1 to 199 hold records: row 199 is 1700 + 198 = 1898.
  e.series[0] = escribir(dir, "larga.txt", mensual(1700, std::vector<double>(250 * 12, 7)));
  // Comma-separated, and 1991 has only two values: its row ends after February, and no row follows
  // it.
  e.series[1] = escribir(dir, "cortada.txt", "1990,1,2,3,4,5,6,7,8,9,10,11,12\r\n1991,1,2\r\n");
  inicio.poner_entradas(e);
  auto celdas = vista(0);
  EXPECT_EQ(celdas[199][1], "1898");
  celdas = vista(1);
  EXPECT_EQ(celdas[2][1], "1991");
  EXPECT_EQ(celdas[2][3], "2");
  EXPECT_EQ(celdas[2][4], "");
  EXPECT_EQ(celdas[3][1], "");
}

TEST_F(Vista, AnnualShortEmptyAndMissingFiles) {
  correlacion::EntradasCorrelacion e;
  e.series[0] = escribir(dir, "anual.txt", anual(1960, {1, 2, 3}));
  e.series[1] = escribir(dir, "vacia.txt", "");
  e.series[2] = escribir(dir, "dos.txt", "1960 5\r\n");
  e.series[3] = dir.file("falta.txt");
  inicio.poner_entradas(e);
  // An annual file, an empty one, one too short to tell: nothing is shown, nothing said.
  for (int fila : {0, 1, 2, 5}) EXPECT_TRUE(vista(fila).empty()) << fila;
  EXPECT_TRUE(desktop.events.empty());
  // A named file that does not exist is the one case that gives a message.
  inicio.vista_Click(3);
  EXPECT_EQ(desktop.events, std::vector<Event>{messageEvent(cor_textos::kFicheroNoEncontrado)});
}

// After an annual run, previewing a monthly station must not touch the state: datos_por_año stays
// 1.
TEST_F(Vista, APreviewLeavesTheLastRunAlone) {
  inicio.poner_entradas(tres_estaciones());
  inicio.Command1_Click();
  ASSERT_NE(inicio.grafica(), nullptr);
  desktop.events.clear();
  correlacion::EntradasCorrelacion e = tres_estaciones();
  e.series[1] = escribir(dir, "mensual.txt", mensual(1960, std::vector<double>(24, 3)));
  inicio.poner_entradas(e);
  EXPECT_EQ(vista(1).size(), 200u);
  EXPECT_EQ(correlacion::estado().datos_por_año, 1);
}

// Names with commas and a title with quotes and a comma must survive a save and an open. The
// coefficient typed as "0,85" is written to the project as "0.85".
TEST_F(Inicio, ProjectRoundTripThroughTheMenus) {
  platform::ScopedDecimalSeparator sep(',');
  correlacion::EntradasCorrelacion e = tres_estaciones();
  e.series[3] = escribir(dir, "serie, con coma.txt", leer(e.series[3]));
  e.titular = "\"Cuenca\", del Duero";
  e.coeficiente = "0,85";
  inicio.poner_entradas(e);
  const std::string proyecto = dir.file("p.cor");

  desktop.chooseFile(proyecto);
  inicio.findChild<QAction*>("menu_guardar_pro")->trigger();
  EXPECT_EQ(inicio.dialogo.filter, "*.*");
  // The coefficient sits on a line of its own in the project file, with a point.
  EXPECT_NE(leer(proyecto).find("\r\n0.85\r\n"), std::string::npos);

  // A Yes to "Nuevo" empties every entry before the project is reopened.
  desktop.answerYes();
  inicio.menu_imprimir_Click();
  EXPECT_EQ(inicio.entradas(), correlacion::EntradasCorrelacion{});

  desktop.chooseFile(proyecto);
  inicio.findChild<QAction*>("menu_open_pro")->trigger();
  // The reopened entries equal the typed ones, except that the coefficient comes back with the
  // file's point.
  correlacion::EntradasCorrelacion leidas = e;
  leidas.coeficiente = "0.85";
  EXPECT_EQ(inicio.entradas(), leidas);
  EXPECT_EQ(inicio.dialogo.filter, "*.*");
  EXPECT_EQ(desktop.events,
            (std::vector<Event>{{Event::Kind::Save, "", cor_textos::kFiltroProyecto},
                                platform::askEvent(cor_textos::kPreguntaNuevo, cor_textos::kTituloNuevo),
                                {Event::Kind::Open, "", cor_textos::kFiltroProyecto}}));

  // The run turns the file's point into the locale's comma.
  desktop.events.clear();
  inicio.Command1_Click();
  // The run rewrites the point of "0.85" as the locale's comma in the box.
  EXPECT_EQ(caja("coeficiente"), "0,85");
  EXPECT_EQ(desktop.events, std::vector<Event>{ventana("cor_grafica", "Gráficas Obtenidas")});
  // The report button now shows the filter the project commands left.
  desktop.events.clear();
  desktop.cancelFile();
  inicio.Command3_Click();
  EXPECT_EQ(desktop.events, (std::vector<Event>{{Event::Kind::Save, "", "*.*"}}));
}

// A file that is not a project and two cancelled dialogs leave the entries and the "*.*" filter as
// they were; only the wrong file gives a message.
TEST_F(Inicio, ProjectOfAnotherKindOrACancelledDialogChangesNothing) {
  const correlacion::EntradasCorrelacion e = tres_estaciones();
  inicio.poner_entradas(e);
  desktop.chooseFile(escribir(dir, "otro.cor", "proyecto veldoran\r\n/x.txt\r\n"));
  inicio.menu_open_pro_Click();
  desktop.cancelFile();
  inicio.menu_open_pro_Click();
  desktop.cancelFile();
  inicio.menu_guardar_pro_Click();
  EXPECT_EQ(desktop.messageTexts(), std::vector<std::string>{cor_textos::kNoEsProyecto});
  EXPECT_EQ(inicio.entradas(), e);
  EXPECT_EQ(inicio.dialogo.filter, "*.*");

  desktop.events.clear();
  // A project path inside a folder that does not exist gives the same write message as an
  // unwritable report.
  desktop.chooseFile(dir.file("no/existe/p.cor"));
  inicio.menu_guardar_pro_Click();
  EXPECT_EQ(desktop.messageTexts(), std::vector<std::string>{mensaje_escritura(dir.file("no/existe/p.cor"))});
}

// "No" keeps the entries and "Sí" empties them. The restitution button stays visible, because it
// works from the state of the last run, not from the boxes.
TEST_F(Inicio, NewAsksThenEmptiesEveryBoxAndKeepsTheRestitution) {
  const correlacion::EntradasCorrelacion e = tres_estaciones();
  inicio.poner_entradas(e);
  inicio.Command1_Click();
  ASSERT_TRUE(control<QPushButton>(inicio, "Command2")->isVisible());
  desktop.answerNo();
  inicio.findChild<QAction*>("menu_imprimir")->trigger();
  EXPECT_EQ(inicio.entradas().series, e.series);
  desktop.answerYes();
  inicio.menu_imprimir_Click();
  EXPECT_EQ(inicio.entradas(), correlacion::EntradasCorrelacion{});
  EXPECT_TRUE(control<QPushButton>(inicio, "Command2")->isVisible());
}

// Each exit request asks first: "No" keeps the window open, "Sí" closes it, and both questions are
// recorded.
TEST_F(Inicio, ExitAsksBeforeClosing) {
  desktop.answerNo();
  inicio.menu_salir_Click();
  EXPECT_TRUE(inicio.isVisible());
  desktop.answerYes();
  inicio.findChild<QAction*>("menu_salir")->trigger();
  EXPECT_FALSE(inicio.isVisible());
  EXPECT_EQ(desktop.events, (std::vector<Event>{platform::askEvent(cor_textos::kPreguntaSalir, cor_textos::kTituloSalir),
                                                platform::askEvent(cor_textos::kPreguntaSalir, cor_textos::kTituloSalir)}));
}

// Choosing a report starts the viewer on that file; the cancelled dialog starts nothing; the help
// opens CR.txt from the program's folder in the same viewer.
TEST_F(Inicio, ReportViewerAndHelp) {
  desktop.chooseFile("/datos/mi informe.txt");
  inicio.findChild<QAction*>("menu_ver_informe")->trigger();
  desktop.cancelFile();
  inicio.menu_ver_informe_Click();
  inicio.findChild<QAction*>("menu_carga_ayuda")->trigger();
  EXPECT_EQ(desktop.events,
            (std::vector<Event>{{Event::Kind::Open, "", "*.*"},
                                {Event::Kind::Start, programa_visor() + "|/datos/mi informe.txt", ""},
                                {Event::Kind::Open, "", "*.*"},
                                {Event::Kind::Start, programa_visor() + "|" + platform::programFile("CR.txt"), ""}}));
}

// No SetUp of its own, because the launcher creates the main window.
class Abrir : public cor_prueba::VentanaPrueba {};

TEST_F(Abrir, TheLauncherLoadsTheWindowAfreshEachTime) {
  correlacion::EntradasCorrelacion e = tres_estaciones();
  // Runs while the launcher shows the main window modally, doing a full run with three stations.
  desktop.modalHandlers.push_back([e](QWidget& w) {
    auto& inicio = static_cast<cor_inicio&>(w);
    inicio.poner_entradas(e);
    inicio.Command1_Click();
  });
  abrir_correlacion();
  cor_inicio* inicio = ventana_correlacion();
  ASSERT_NE(inicio, nullptr);
  EXPECT_EQ(desktop.events, (std::vector<Event>{ventana("cor_inicio", "Correlación - Restitución "),
                                                ventana("cor_grafica", "Gráficas Obtenidas")}));
  inicio->close();
  borrar_cerradas();
  EXPECT_EQ(ventana_correlacion(), nullptr);
  EXPECT_EQ(visibles("cor_grafica"), 1);  // the scripted desktop does not block on it

  abrir_correlacion();
  ASSERT_NE(ventana_correlacion(), nullptr);
  // A second launch gives a fresh window with empty entries and a hidden restitution button, even
  // though the last run's state is kept.
  EXPECT_EQ(ventana_correlacion()->entradas(), correlacion::EntradasCorrelacion{});
  EXPECT_FALSE(control<QPushButton>(*ventana_correlacion(), "Command2")->isVisible());
  // The state of the last run outlives the window.
  EXPECT_EQ(correlacion::estado().n_estaciones, 3);
}

}  // namespace
