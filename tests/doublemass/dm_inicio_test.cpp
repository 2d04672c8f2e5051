// The main window: its controls, the checks of a run, the preview, the project commands
// and the commands that start the viewer.

#include <QCoreApplication>
#include <QPushButton>
#include <filesystem>
#include <functional>

#include "doublemass/dm_inicio.h"
#include "doublemass/dm_textos.h"
#include "platform/cp1252.h"
#include "platform/rejilla_vista.h"
#include "platform/testing/rejilla_prueba.h"
#include "dm_ventana_prueba.h"
#include "common/common.h"

namespace {

using dm_prueba::escribir;
using dm_prueba::leer;
using dm_prueba::serie;
using platform::Event;
using platform::messageEvent;

// Fixture: the base setup runs first, then the window is loaded and shown; tabla finds the preview
// grid by its object name and celda reads one cell's text.
class Inicio : public dm_prueba::VentanaPrueba {
 protected:
  void SetUp() override {
    VentanaPrueba::SetUp();
    inicio.Form_Load();
    inicio.show();
  }
  RejillaVista& tabla() { return *inicio.findChild<RejillaVista*>(QStringLiteral("Tabla")); }
  std::string celda(int fila, int columna) { return tabla().textMatrix(fila, columna).toStdString(); }

  dm_inicio inicio;
};

TEST_F(Inicio, ControlsCarryTheirNamesCaptionsAndTooltips) {
  EXPECT_EQ(inicio.windowTitle().toStdString(), "Método de las Dobles Masas");
  // Boxes 0 to 8 are series, each with a browse and a preview button; box 9 holds the report path.
  for (int i = 0; i < 9; ++i) {
    const QString n = QString::number(i);
    EXPECT_EQ(caja(inicio, "series_" + n)->toolTip(), "Fichero de serie");
    auto* buscar = inicio.findChild<QPushButton*>("buscar_" + n);
    auto* vista = inicio.findChild<QPushButton*>("vista_previa_" + n);
    ASSERT_TRUE(buscar && vista);
    EXPECT_EQ(buscar->text(), " ... ");
    EXPECT_EQ(buscar->toolTip(), "Explorar");
    EXPECT_EQ(vista->text(), "Vista Previa");
    EXPECT_EQ(vista->toolTip(), "Vista Previa");
  }
  EXPECT_EQ(caja(inicio, "series_9")->toolTip(), "Fichero de resultados del proceso");
  EXPECT_EQ(inicio.findChild<QPushButton*>("Command1")->text(), "  ...  ");
  EXPECT_EQ(caja(inicio, "a_inicio")->toolTip(), "Primer año ");
  EXPECT_EQ(caja(inicio, "a_fin")->toolTip(), "Ultimo año");
  EXPECT_EQ(caja(inicio, "titulo")->toolTip(), "Título del Informe");
  EXPECT_EQ(caja(inicio, "titular")->toolTip(), "Título de la gráfica");
  auto* adelante = inicio.findChild<QPushButton*>("adelante");
  EXPECT_EQ(adelante->text(), "Procesar datos");
  EXPECT_EQ(adelante->toolTip(), "Proceder con los cálculos");
  // 100 rows and 3 columns with the first one hidden, so the visible columns are 1 and 2.
  EXPECT_EQ(tabla().filas(), 100);
  EXPECT_EQ(tabla().columnas(), 3);
  EXPECT_TRUE(tabla().isColumnHidden(0));
  EXPECT_EQ(tabla().toolTip(), "Vista previa de los datos");
  // The menu commands are found by their object names, which other tests trigger.
  for (const char* menu : {"menu_nuevo", "menu_proyecto", "menu_gproyecto", "menu_salir",
                           "menu_verinforme", "menu_carga_ayuda"})
    EXPECT_NE(inicio.findChild<QAction*>(menu), nullptr) << menu;
}

TEST_F(Inicio, ValidationFailuresShowInOneBoxAndKeepTheEntries) {
  // Clearing two series boxes, the title and the report gives three failures at once.
  doblemasa::EntradasDobleMasa e = tres_series();
  e.series[3].clear();
  e.series[6].clear();
  e.titulo.clear();
  e.informe.clear();
  inicio.poner_entradas(e);
  inicio.adelante_Click();
  // One message, the failures in the order series, report, title, each line ending in CRLF.
  EXPECT_EQ(desktop.events,
            std::vector<Event>{messageEvent(std::string(dm_textos::kFaltanSeries) + "\r\n" +
                                            dm_textos::kFaltaInforme + "\r\n" + dm_textos::kFaltaTitulo + "\r\n")});
  EXPECT_TRUE(inicio.isVisible());
  // The boxes keep what the user typed and no report window appears.
  EXPECT_EQ(inicio.entradas(), e);
  EXPECT_EQ(visibles("dm_informe"), 0);
}

TEST_F(Inicio, AFailedFileCheckStopsBeforeTheValidation) {
  doblemasa::EntradasDobleMasa e = tres_series();
  // The file checks come first: an unreadable series is reported alone even though the title is
  // also empty.
  e.series[3] = dir.file("falta.txt");
  e.titulo.clear();
  inicio.poner_entradas(e);
  inicio.adelante_Click();
  EXPECT_EQ(desktop.events, std::vector<Event>{messageEvent(mensaje_lectura(e.series[3]))});

  desktop.events.clear();
  e = tres_series();
  // A report in a folder that does not exist fails the write check with its own message.
  e.informe = dir.file("no/existe/informe.txt");
  inicio.poner_entradas(e);
  inicio.adelante_Click();
  EXPECT_EQ(desktop.events, std::vector<Event>{messageEvent(mensaje_escritura(e.informe))});
  EXPECT_TRUE(inicio.isVisible());
}

TEST_F(Inicio, ASeriesThatCannotGiveTheYearsStopsTheRunBeforeTheWindowHides) {
  struct Caso {
    const char* contenido;
    std::string mensaje;
  };
  // Each case puts the bad series in box 7 of a run from 1990 to 1995. A final year written
  // without its value counts as missing values. Years are matched, not positions: a gap, a
  // repeated 1991 and 1993 before 1992 each give a missing 1992.
  const Caso casos[] = {
      {"1991 5\r\n1992 6\r\n", "no contiene el año 1990."},
      {"", "no contiene el año 1990."},
      {"1990 5\r\n1991 6\r\n", "no tiene valores de todos los años del 1990 al 1995."},
      {"1989 4\r\n1990 5\r\n1991 6\r\n1992 7\r\n1993 8\r\n1994 9\r\n1995\r\n",
       "no tiene valores de todos los años del 1990 al 1995."},
      // A gap, a repeat and a year out of order: taken by position they would shift the rest.
      {"1990 5\r\n1991 6\r\n1993 8\r\n1994 9\r\n1995 10\r\n1996 11\r\n", "no contiene el año 1992."},
      {"1990 5\r\n1991 6\r\n1991 7\r\n1992 8\r\n1993 9\r\n1994 10\r\n1995 11\r\n", "no contiene el año 1992."},
      {"1990 5\r\n1991 6\r\n1993 8\r\n1992 7\r\n1994 9\r\n1995 10\r\n", "no contiene el año 1992."},
  };
  for (const Caso& c : casos) {
    desktop.events.clear();
    doblemasa::EntradasDobleMasa e = tres_series();
    e.series[6] = escribir(dir, "corta.txt", c.contenido);
    inicio.poner_entradas(e);
    inicio.adelante_Click();
    EXPECT_EQ(desktop.events, std::vector<Event>{messageEvent("El fichero " + e.series[6] + " " + c.mensaje)})
        << c.contenido;
    // The window stays visible and no report window opens.
    EXPECT_TRUE(inicio.isVisible());
    EXPECT_EQ(visibles("dm_informe"), 0);
  }
}

TEST_F(Inicio, AReportOrProjectThatNamesASeriesOrAProgramFileIsRefusedBeforeAnyFileIsTouched) {
  doblemasa::EntradasDobleMasa e = tres_series();
  // The report box is aimed at files the run must not write: the fourth series, links to it, and
  // the program's tables.
  const std::string centro = e.series[3];
  const std::string antes = leer(centro);
  // The program's folder is the test's: two of its tables, and links from another folder.
  const std::string gum = escribir(dir, "Gum.txt", "tabla de Gumbel\r\n");
  // The test folder is the program folder, so these two names count as program tables.
  const std::string tabla = escribir(dir, "CORRETPT.DAT", "tabla de Thornthwaite\r\n");
  std::filesystem::create_directory(dir.file("otra"));
  std::filesystem::create_symlink(centro, dir.file("otra/enlace.txt"));
  std::filesystem::create_hard_link(centro, dir.file("otra/duro.txt"));
  std::filesystem::create_symlink(gum, dir.file("otra/gum.txt"));
  // The data-file and program-file messages name the path as typed, not as resolved.
  const auto datos = [](const std::string& r) {
    return "No se puede escribir en " + r + " porque es uno de los ficheros de datos.";
  };
  const auto programa = [](const std::string& r) {
    return "No se puede utilizar " + r + " porque es un fichero del programa.";
  };
  struct Caso {
    const char* nombre;
    std::string informe, mensaje;
  };
  // Goes into otra and back out, so it names centro.txt itself.
  const std::string arriba = dir.str() + "/otra/../centro.txt";
  // A table named in another letter case still counts, and a program file is refused even before
  // it exists.
  const Caso casos[] = {
      {"the same path", centro, datos(centro)},
      {"a symbolic link", dir.file("otra/enlace.txt"), datos(dir.file("otra/enlace.txt"))},
      {"a hard link", dir.file("otra/duro.txt"), datos(dir.file("otra/duro.txt"))},
      {"through ..", arriba, datos(arriba)},
      {"through .", dir.str() + "/./centro.txt", datos(dir.str() + "/./centro.txt")},
      {"a table of the program", gum, programa(gum)},
      {"a link to a table of the program", dir.file("otra/gum.txt"), programa(dir.file("otra/gum.txt"))},
      {"a table in another letter case", dir.file("corretpt.dat"), programa(dir.file("corretpt.dat"))},
      {"a help text not there yet", dir.file("dm.TXT"), programa(dir.file("dm.TXT"))},
  };
  for (const Caso& c : casos) {
    desktop.events.clear();
    e.informe = c.informe;
    inicio.poner_entradas(e);
    inicio.adelante_Click();
    // Every case ends in one message, nothing written, and the window still shown.
    EXPECT_EQ(desktop.events, std::vector<Event>{messageEvent(c.mensaje)}) << c.nombre;
    EXPECT_EQ(leer(centro), antes) << c.nombre;
    EXPECT_EQ(leer(gum), "tabla de Gumbel\r\n") << c.nombre;
    EXPECT_EQ(leer(tabla), "tabla de Thornthwaite\r\n") << c.nombre;
    EXPECT_TRUE(inicio.isVisible()) << c.nombre;

    // Nor is a project saved over any of them.
    desktop.events.clear();
    // The same path chosen in the save-project dialog gives the dialog's event and then the same
    // refusal.
    desktop.chooseFile(c.informe);
    inicio.findChild<QAction*>("menu_gproyecto")->trigger();
    EXPECT_EQ(desktop.events, (std::vector<Event>{{Event::Kind::Save, "", dm_textos::kFiltroProyecto},
                                                  messageEvent(c.mensaje)}))
        << c.nombre;
    EXPECT_EQ(leer(centro), antes) << c.nombre;
    EXPECT_EQ(leer(gum), "tabla de Gumbel\r\n") << c.nombre;
  }
  // Neither of the refused names that did not exist was created.
  EXPECT_FALSE(std::filesystem::exists(dir.file("corretpt.dat")));
  EXPECT_FALSE(std::filesystem::exists(dir.file("dm.TXT")));
  EXPECT_EQ(visibles("dm_informe"), 0);
}

TEST_F(Inicio, ARunStoppedAfterItsChecksLeavesThePreviousReportAndNoNewFile) {
  struct Caso {
    const char* nombre;
    std::function<void(doblemasa::EntradasDobleMasa&)> cambio;
    std::function<std::string(const doblemasa::EntradasDobleMasa&)> mensaje;
  };
  // Four ways a run stops after its checks, each tried with and without an earlier report at the
  // chosen path. In the title, the rain emoji comes before Ł and ź, the other characters
  // Windows-1252 lacks, so the message names the emoji.
  const Caso casos[] = {
      {"the validation",
       [](doblemasa::EntradasDobleMasa& e) { e.titulo.clear(); },
       [](const doblemasa::EntradasDobleMasa&) { return std::string(dm_textos::kFaltaTitulo) + "\r\n"; }},
      {"a series without the first year",
       [&](doblemasa::EntradasDobleMasa& e) { e.series[6] = escribir(dir, "tarde.txt", serie(1991, {1, 2, 3, 4, 5})); },
       [](const doblemasa::EntradasDobleMasa& e) {
         return "El fichero " + e.series[6] + " no contiene el año 1990.";
       }},
      {"a series with a gap",
       [&](doblemasa::EntradasDobleMasa& e) {
         e.series[6] = escribir(dir, "hueco.txt", serie({{1990, 1}, {1991, 2}, {1993, 3}, {1994, 4}, {1995, 5}}));
       },
       [](const doblemasa::EntradasDobleMasa& e) {
         return "El fichero " + e.series[6] + " no contiene el año 1992.";
       }},
      {"a title that Windows-1252 cannot hold",
       [](doblemasa::EntradasDobleMasa& e) { e.titulo = "Lluvia 🌧 en Łódź"; },
       [](const doblemasa::EntradasDobleMasa&) { return platform::outsideCp1252Message(U'🌧'); }},
  };
  for (const Caso& c : casos) {
    for (const bool habia : {true, false}) {
      desktop.events.clear();
      doblemasa::EntradasDobleMasa e = tres_series();
      e.informe = dir.file(habia ? "anterior.txt" : "nuevo.txt");
      if (habia) escribir(dir, "anterior.txt", "informe anterior\r\n");
      c.cambio(e);
      inicio.poner_entradas(e);
      // As it was, also while the message is on screen.
      const auto como_estaba = [&](const std::string&) {
        if (habia)
          EXPECT_EQ(leer(e.informe), "informe anterior\r\n") << c.nombre;
        else
          EXPECT_FALSE(std::filesystem::exists(e.informe)) << c.nombre;
      };
      desktop.whileShown = como_estaba;
      inicio.adelante_Click();
      desktop.whileShown = nullptr;
      EXPECT_EQ(desktop.events, std::vector<Event>{messageEvent(c.mensaje(e))}) << c.nombre;
      // And again once the message has gone.
      como_estaba({});
      EXPECT_TRUE(inicio.isVisible()) << c.nombre;
    }
  }
}

// A value with which a series' running sum is no finite number stops the run before the
// report is written, naming the file and the year; the report and the charts never show
// "Infinity".
TEST_F(Inicio, AValueTooLargeForTheRunningSumsStopsTheRun) {
  struct Caso {
    const char* nombre;
    std::string contenido;
    const char* año;
  };
  // Worked sums: 1E+308 + 1E+308 overflows at 1991; 1 + 2 - 1.5E+308 - 1.7E+308 overflows at 1993;
  // the largest double plus 1E+300 rounds past the maximum at 1995.
  const Caso casos[] = {
      {"two huge values", "1990 1E+308\r\n1991 1E+308\r\n1992 3\r\n1993 4\r\n1994 5\r\n1995 6\r\n", "1991"},
      {"huge negative values", "1990 1 1991 2 1992 -1.5E+308 1993 -1.7E+308 1994 5 1995 6\r\n", "1993"},
      {"the largest value, then one more", "1990 1 1991 2 1992 3 1993 4 1994 1.7976931348623157E+308 1995 1E+300\r\n",
       "1995"},
  };
  for (const Caso& c : casos) {
    for (const bool habia : {true, false}) {
      desktop.events.clear();
      doblemasa::EntradasDobleMasa e = tres_series();
      e.series[3] = escribir(dir, "enorme.txt", c.contenido);
      e.informe = dir.file(habia ? "anterior.txt" : "nuevo.txt");
      if (habia) escribir(dir, "anterior.txt", "informe anterior\r\n");
      inicio.poner_entradas(e);
      inicio.adelante_Click();
      EXPECT_EQ(desktop.events,
                std::vector<Event>{messageEvent("El fichero " + e.series[3] + " tiene en el año " + c.año +
                                                " un valor demasiado grande para el cálculo.")})
          << c.nombre;
      // The earlier report keeps its text, or no new file is made.
      if (habia)
        EXPECT_EQ(leer(e.informe), "informe anterior\r\n") << c.nombre;
      else
        EXPECT_FALSE(std::filesystem::exists(e.informe)) << c.nombre;
      EXPECT_TRUE(inicio.isVisible()) << c.nombre;
      EXPECT_EQ(visibles("dm_informe"), 0) << c.nombre;
    }
  }
  // A huge value whose sums stay finite is written as the number it is.
  desktop.events.clear();
  doblemasa::EntradasDobleMasa e = tres_series();
  // Running sums 1E+308, 0, 1, 3, 6, 10 stay finite, so the run goes on and the report holds
  // 1E+308.
  e.series[3] = escribir(dir, "grande.txt", serie(1990, {1E+308, -1E+308, 1, 2, 3, 4}));
  inicio.poner_entradas(e);
  inicio.adelante_Click();
  EXPECT_TRUE(desktop.messageTexts().empty());
  EXPECT_NE(leer(e.informe).find("1E+308"), std::string::npos);
  EXPECT_EQ(leer(e.informe).find("Infinity"), std::string::npos);
}

TEST_F(Inicio, PreviewShowsPairsInTheLocaleForm) {
  platform::ScopedDecimalSeparator sep(',');
  doblemasa::EntradasDobleMasa e;
  // Items are split by spaces, commas and line breaks; grid row r shows pair r, with the year in
  // column 1 and the value, with the comma, in column 2.
  e.series[2] = escribir(dir, "cinco.txt", "1990 1.5\r\n1991 2, 1992 3 1993 4.25\r\n1994 -5\r\n");
  e.series[5] = escribir(dir, "tres.txt", serie(2000, {7, 8, 9}));
  inicio.poner_entradas(e);

  inicio.vista_previa_Click(2);
  const std::vector<std::pair<std::string, std::string>> cinco = {
      {"1990", "1,5"}, {"1991", "2"}, {"1992", "3"}, {"1993", "4,25"}, {"1994", "-5"}};
  for (int r = 1; r <= 5; ++r) {
    EXPECT_EQ(celda(r, 1), cinco[r - 1].first);
    EXPECT_EQ(celda(r, 2), cinco[r - 1].second);
  }
  // A second, shorter preview leaves the rows after its data empty.
  inicio.vista_previa_Click(5);
  // The three-pair file leaves row 3 at its last year and value.
  EXPECT_EQ(celda(3, 1), "2002");
  EXPECT_EQ(celda(3, 2), "9");
  // Rows 4 and 5 of the earlier five-pair preview are blanked in every column, the hidden one too.
  for (int c = 0; c < 3; ++c) {
    EXPECT_EQ(celda(4, c), "");
    EXPECT_EQ(celda(5, c), "");
  }
  // An empty box or a missing file changes nothing and says nothing.
  e.series[5] = dir.file("falta.txt");
  inicio.poner_entradas(e);
  inicio.vista_previa_Click(5);
  inicio.vista_previa_Click(7);
  // Neither the missing file in box 5 nor the empty box 7 touched the grid.
  EXPECT_EQ(celda(3, 1), "2002");
  EXPECT_TRUE(desktop.events.empty());
}

// A file that a spreadsheet saved as "CSV UTF-8" starts with a byte-order mark: the preview
// shows it as the same file without it.
TEST_F(Inicio, PreviewOfAFileWithAByteOrderMark) {
  doblemasa::EntradasDobleMasa e;
  e.series[0] = escribir(dir, "marca.txt", "\xEF\xBB\xBF" "1990 1.5\r\n1991 2\r\n");
  inicio.poner_entradas(e);
  inicio.vista_previa_Click(0);
  EXPECT_EQ(celda(1, 1), "1990");
  EXPECT_EQ(celda(2, 1), "1991");
  EXPECT_EQ(celda(2, 2), "2");
}

TEST_F(Inicio, PreviewStopsAtTheGridsCapacityAndAtTheEndOfTheData) {
  // 150 values from 1800, more than the grid's 99 data rows below the fixed row 0.
  std::vector<double> valores(150);
  for (size_t i = 0; i < valores.size(); ++i) valores[i] = static_cast<double>(i);
  doblemasa::EntradasDobleMasa e;
  e.series[0] = escribir(dir, "larga.txt", serie(1800, valores));
  e.series[1] = escribir(dir, "impar.txt", "1990 1\r\n1991 2\r\n1992\r\n");
  e.series[2] = escribir(dir, "vacia.txt", "\r\n\r\n");
  inicio.poner_entradas(e);

  inicio.vista_previa_Click(0);
  // Row 99 holds the 99th pair: 1800 + 98 = 1898 with value 98.
  EXPECT_EQ(celda(99, 1), "1898");
  EXPECT_EQ(celda(99, 2), "98");
  // Scrolled to the last pair, the fixed row still stands at the top, over the years.
  QCoreApplication::processEvents();
  tabla().scrollToBottom();
  QCoreApplication::processEvents();
  const QRect datos = tabla().viewport()->geometry();
  // The point just inside the top-left of the data area must fall on horizontal header section 1,
  // the first visible column.
  const auto arriba = platform::prueba::cabecera_en(tabla(), {datos.left() + 2, tabla().frameWidth() + 2});
  ASSERT_TRUE(arriba);
  EXPECT_EQ(arriba->orientacion, Qt::Horizontal);
  EXPECT_EQ(arriba->seccion, 1);
  // The last row's value cell lies wholly inside the viewport.
  EXPECT_TRUE(tabla().viewport()->rect().contains(tabla().visualRect(tabla().model()->index(99, 2))));

  // A year without its value shows alone.
  inicio.vista_previa_Click(1);
  EXPECT_EQ(celda(2, 2), "2");
  EXPECT_EQ(celda(3, 1), "1992");
  // The third pair has its year but no value, so the value cell stays empty and row 4 is unused.
  EXPECT_EQ(celda(3, 2), "");
  EXPECT_EQ(celda(4, 1), "");

  // No items at all: an empty grid.
  inicio.vista_previa_Click(2);
  // A file of blank lines gives no items and leaves the grid empty without any message.
  EXPECT_EQ(celda(1, 1), "");
  EXPECT_TRUE(desktop.events.empty());
}

// Each column is as wide as its longest text, and never below its 1250 twips; a later
// preview of short values takes the columns back to their width.
TEST_F(Inicio, PreviewShowsEveryTextWhole) {
  platform::ScopedDecimalSeparator sep(',');
  doblemasa::EntradasDobleMasa e;
  // The first line holds two long numbers taken as a pair, so row 2 holds 1990 with its long
  // value.
  e.series[0] = escribir(dir, "anchos.txt",
                         "-1.23456789012345E+100 -1.23456789012345E-100\r\n1990 -123456789.012345\r\n"
                         "1991 -.123456789012345\r\n1992 123456789012345\r\n");
  e.series[1] = escribir(dir, "cortos.txt", serie(1990, {1, 2}));
  inicio.poner_entradas(e);
  // The 1250-twip minimum in pixels of this grid.
  const int minimo = platform::prueba::pixeles(tabla(), 1250);

  inicio.vista_previa_Click(0);
  EXPECT_EQ(celda(2, 2), "-123456789,012345");
  // No cell's text is clipped once the columns have widened.
  EXPECT_EQ(platform::prueba::textos_recortados(tabla()), std::vector<std::string>{});
  EXPECT_GT(tabla().columnWidth(1), minimo);
  EXPECT_GT(tabla().columnWidth(2), minimo);

  inicio.vista_previa_Click(1);
  // Short values bring both visible columns back to exactly the minimum.
  EXPECT_EQ(tabla().columnWidth(1), minimo);
  EXPECT_EQ(tabla().columnWidth(2), minimo);
  EXPECT_TRUE(tabla().isColumnHidden(0));
}

TEST_F(Inicio, ProjectRoundTripThroughTheMenus) {
  doblemasa::EntradasDobleMasa e = tres_series();
  // A comma in a path, and quotes and a comma in the title, must survive the project file.
  e.series[3] = dir.file("serie, con coma.txt");
  e.titulo = "\"Cuenca\", alta";
  inicio.poner_entradas(e);
  const std::string proyecto = dir.file("p.dob");

  desktop.chooseFile(proyecto);
  inicio.findChild<QAction*>("menu_gproyecto")->trigger();
  EXPECT_EQ(inicio.Dialogo.filter, "*.*");
  // The project begins with its header line: 21 characters plus CRLF is 23.
  EXPECT_EQ(leer(proyecto).substr(0, 23), "PROYECTO DOBLES MASAS\r\n");

  desktop.answerYes();
  inicio.menu_nuevo_Click();
  // Answering yes to New empties every box.
  EXPECT_EQ(inicio.entradas(), doblemasa::EntradasDobleMasa{});

  desktop.chooseFile(proyecto);
  inicio.findChild<QAction*>("menu_proyecto")->trigger();
  EXPECT_EQ(inicio.entradas(), e);
  // The dialog's own filter reads "*.*" afterwards although the events carry the project filter,
  // and its file name keeps the opened project.
  EXPECT_EQ(inicio.Dialogo.filter, "*.*");
  EXPECT_EQ(inicio.Dialogo.fileName, proyecto);
  EXPECT_EQ(desktop.events,
            (std::vector<Event>{{Event::Kind::Save, "", dm_textos::kFiltroProyecto},
                                platform::askEvent(dm_textos::kPreguntaNuevo, dm_textos::kTituloNuevo),
                                {Event::Kind::Open, "", dm_textos::kFiltroProyecto}}));
}

TEST_F(Inicio, ProjectOfAnotherKindOrACancelledDialogChangesNothing) {
  const doblemasa::EntradasDobleMasa e = tres_series();
  inicio.poner_entradas(e);
  // A header in lower case does not make a project.
  desktop.chooseFile(escribir(dir, "otro.dob", "proyecto dobles masas\r\n/x.txt\r\n"));
  inicio.menu_proyecto_Click();
  desktop.cancelFile();
  inicio.menu_proyecto_Click();
  desktop.cancelFile();
  inicio.menu_gproyecto_Click();
  // Only the wrong project gives a message; both cancels are silent and the boxes keep their
  // entries.
  EXPECT_EQ(desktop.messageTexts(), std::vector<std::string>{dm_textos::kNoEsProyecto});
  EXPECT_EQ(inicio.entradas(), e);
  EXPECT_EQ(inicio.Dialogo.filter, "*.*");

  // A project that cannot be written says so.
  desktop.events.clear();
  desktop.chooseFile(dir.file("no/existe/p.dob"));
  inicio.menu_gproyecto_Click();
  // An unwritable project path gets the write message.
  EXPECT_EQ(desktop.messageTexts(), std::vector<std::string>{mensaje_escritura(dir.file("no/existe/p.dob"))});

  // Nor one holding a text that Windows-1252 lacks: the message names it, the file stays.
  desktop.events.clear();
  const std::string anterior = escribir(dir, "anterior.dob", "PROYECTO DOBLES MASAS\r\n");
  doblemasa::EntradasDobleMasa con_delta = e;
  con_delta.series[4] = dir.file("ΔP.txt");
  inicio.poner_entradas(con_delta);
  desktop.chooseFile(anterior);
  inicio.menu_gproyecto_Click();
  // Δ is outside Windows-1252, so the save is refused and the old file is left as it was.
  EXPECT_EQ(desktop.messageTexts(), std::vector<std::string>{platform::outsideCp1252Message(U'Δ')});
  EXPECT_EQ(leer(anterior), "PROYECTO DOBLES MASAS\r\n");
}

TEST_F(Inicio, NewAsksBeforeEmptyingEveryBoxAndThePreview) {
  doblemasa::EntradasDobleMasa e = tres_series();
  inicio.poner_entradas(e);
  inicio.vista_previa_Click(0);
  desktop.answerNo();
  // Answering no keeps the boxes and the preview.
  inicio.menu_nuevo_Click();
  EXPECT_EQ(inicio.entradas(), e);
  EXPECT_EQ(celda(1, 1), "1990");

  desktop.answerYes();
  inicio.Dialogo.fileName = "/p.dob";
  inicio.menu_nuevo_Click();
  EXPECT_EQ(inicio.entradas(), doblemasa::EntradasDobleMasa{});
  EXPECT_EQ(celda(1, 1), "");
  // Yes also forgets the project's file name.
  EXPECT_EQ(inicio.Dialogo.fileName, "");
  // Both clicks asked the same question.
  EXPECT_EQ(desktop.messageTexts(), std::vector<std::string>(2, dm_textos::kPreguntaNuevo));
}

TEST_F(Inicio, ExitAsksBeforeClosing) {
  desktop.answerNo();
  inicio.menu_salir_Click();
  EXPECT_TRUE(inicio.isVisible());
  desktop.answerYes();
  inicio.menu_salir_Click();
  EXPECT_FALSE(inicio.isVisible());
  // The first thing shown is the exit question with its title.
  EXPECT_EQ(desktop.events[0], platform::askEvent(dm_textos::kPreguntaSalir, dm_textos::kTituloSalir));
}

TEST_F(Inicio, FileChoicesFillTheirBoxesAndACancelKeepsThem) {
  caja(inicio, "series_4")->setText("/antes.txt");
  // A cancelled browse leaves "/antes.txt" in the box until the next choice replaces it.
  desktop.cancelFile();
  inicio.buscar_Click(4);
  desktop.chooseFile("/datos/serie.txt");
  inicio.buscar_Click(4);
  desktop.chooseFile("/datos/informe.txt");
  // The report box's browse opens a save dialog and the series' browses an open dialog, all with
  // "*.*".
  inicio.Command1_Click();
  EXPECT_EQ(caja(inicio, "series_4")->text(), "/datos/serie.txt");
  EXPECT_EQ(caja(inicio, "series_9")->text(), "/datos/informe.txt");
  EXPECT_EQ(desktop.events, (std::vector<Event>{{Event::Kind::Open, "", "*.*"},
                                                {Event::Kind::Open, "", "*.*"},
                                                {Event::Kind::Save, "", "*.*"}}));
}

TEST_F(Inicio, ReportAndHelpOpenInTheViewer) {
  desktop.cancelFile();
  // A cancelled choice starts nothing; the viewer starts only for the chosen report.
  inicio.menu_verinforme_Click();
  desktop.chooseFile("/datos/mi informe.txt");
  inicio.menu_verinforme_Click();
  inicio.findChild<QAction*>("menu_carga_ayuda")->trigger();
  // A start event joins the viewer program and the file with "|"; help opens the program folder's
  // DM.txt.
  const std::vector<Event> esperados = {
      {Event::Kind::Open, "", "*.*"},
      {Event::Kind::Open, "", "*.*"},
      {Event::Kind::Start, programa_visor() + "|/datos/mi informe.txt", ""},
      {Event::Kind::Start, programa_visor() + "|" + platform::programFile("DM.txt"), ""},
  };
  EXPECT_EQ(desktop.events, esperados);

  desktop.events.clear();
  // When the viewer cannot start, the user gets mensaje_visor.
  desktop.startFails = true;
  desktop.chooseFile("/datos/mi informe.txt");
  inicio.menu_verinforme_Click();
  EXPECT_EQ(desktop.messageTexts(), std::vector<std::string>{mensaje_visor()});
}

}  // namespace
