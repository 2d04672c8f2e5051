// The results window: the chart of every pair, the paging, printing, and the life of the
// two windows of the tool as the launcher opens them.

#include "doublemass/dm_abrir.h"
#include "doublemass/dm_informe.h"
#include "doublemass/dm_inicio.h"
#include "doublemass/dm_textos.h"
#include "dm_ventana_prueba.h"
#include "platform/chart_view.h"
#include "tests/common/pdf_ventana.h"

namespace {

using dm_prueba::escribir;
using dm_prueba::leer;
using dm_prueba::serie;
using platform::Event;

class Resultados : public dm_prueba::VentanaPrueba {
 protected:
  // Runs `e` from a main window of the test's own; the results window it opened.
  dm_informe* ejecutar(const doblemasa::EntradasDobleMasa& e) {
    inicio.Form_Load();
    inicio.poner_entradas(e);
    inicio.show();
    inicio.adelante_Click();
    return inicio.resultados();
  }
  static const chart::Chart& grafica(dm_informe& w) {
    return w.findChild<platform::ChartView*>(QStringLiteral("grafico"))->chart();
  }

  dm_inicio inicio;
};

// The chart a pair must give, every setting written out.
chart::Chart esperada(const std::vector<std::pair<std::string, std::string>>& puntos, const std::string& nota) {
  chart::Chart g;
  g.type = chart::ChartType::XY2d;
  g.title = "Cuenca";
  g.footnote = nota;
  g.uniformAxis = false;
  g.x.title = "Acumulaciones primera serie";
  g.y.title = "Acumulaciones segunda serie";
  g.y.titleSize = 8;
  g.y.titleStyle = chart::kFontBold;
  g.x.grid = g.y.grid = chart::Pen{chart::kPenSolid, 1, {0, 0, 0}};
  g.showLegend = true;
  for (size_t i = 0; i < puntos.size(); ++i) {
    g.cells.push_back({puntos[i].first, puntos[i].second});
    g.rowLabels.push_back(std::to_string(1990 + i));
  }
  chart::Series s;
  s.pen = chart::Pen{chart::kPenSolid, 10, {0, 0, 0}};
  s.showLine = true;
  s.markerShow = true;
  s.markerAuto = false;
  s.markerStyle = 1;
  s.markerSize = 10;
  g.series = {s};
  return g;
}

TEST_F(Resultados, ChartsOfTheFirstAndTheLastPair) {
  for (const char separador : {',', '.'}) {
    SCOPED_TRACE(std::string("separator ") + separador);
    platform::ScopedDecimalSeparator sep(separador);
    const std::string d(1, separador);
    dm_informe* informe = ejecutar(tres_series());
    ASSERT_NE(informe, nullptr);
    EXPECT_EQ(grafica(*informe),
              esperada({{"10", "1" + d + "5"}, {"30", "4"}, {"60", "7" + d + "5"}, {"100", "12"},
                        {"150", "17" + d + "5"}, {"210", "24"}},
                       "Fichero 1:   norte.txt  Fichero 2:   centro.txt"));
    informe->menu_S_Click();
    informe->menu_S_Click();
    EXPECT_EQ(informe->grafica_actual(), 3);
    EXPECT_EQ(grafica(*informe),
              esperada({{"1" + d + "5", "100"}, {"4", "100"}, {"7" + d + "5", "200"}, {"12", "200"},
                        {"17" + d + "5", "300"}, {"24", "300"}},
                       "Fichero 1:   centro.txt  Fichero 2:   sur.txt"));
    informe->close();
    borrar_cerradas();
  }
  EXPECT_TRUE(desktop.messageTexts().empty());
}

TEST_F(Resultados, PagesThroughEveryPairInReportOrderThenStops) {
  doblemasa::EntradasDobleMasa e = tres_series();
  e.series[8] = escribir(dir, "este.txt", serie(1988, {1, 1, 5, 5, 5, 5, 5, 5}));
  dm_informe* informe = ejecutar(e);
  ASSERT_NE(informe, nullptr);
  EXPECT_EQ(informe->windowTitle(), "Resultados del Proceso");
  EXPECT_EQ(informe->findChild<platform::ChartView*>("grafico")->toolTip(),
            "Representación gráfica de las dobles acumulaciones");
  std::vector<std::string> notas = {grafica(*informe).footnote};
  for (int i = 0; i < 6; ++i) {
    informe->findChild<QAction*>("menu_S")->trigger();
    notas.push_back(grafica(*informe).footnote);
  }
  const auto nota = [](const char* a, const char* b) {
    return std::string("Fichero 1:   ") + a + "  Fichero 2:   " + b;
  };
  EXPECT_EQ(notas, (std::vector<std::string>{
                       nota("norte.txt", "centro.txt"), nota("norte.txt", "sur.txt"),
                       nota("norte.txt", "este.txt"), nota("centro.txt", "sur.txt"),
                       nota("centro.txt", "este.txt"), nota("sur.txt", "este.txt"),
                       nota("sur.txt", "este.txt")}));
  EXPECT_EQ(informe->grafica_actual(), 6);
  EXPECT_EQ(desktop.messageTexts(), std::vector<std::string>{dm_textos::kUltimaGrafica});
  // The row labels are the years of the analysis, whatever years the file carries.
  EXPECT_EQ(grafica(*informe).rowLabels.front(), "1990");
  EXPECT_EQ(grafica(*informe).cell(1, 2), "5");
}

TEST_F(Resultados, TwoSeriesGiveOneChartAndPrintingPrintsTheWindow) {
  doblemasa::EntradasDobleMasa e = tres_series();
  e.series[6].clear();
  dm_informe* informe = ejecutar(e);
  ASSERT_NE(informe, nullptr);
  desktop.events.clear();
  informe->menu_S_Click();
  informe->findChild<QAction*>("menu_impr")->trigger();
  EXPECT_EQ(desktop.events, (std::vector<Event>{platform::messageEvent(dm_textos::kUltimaGrafica),
                                                {Event::Kind::Print, "dm_informe", "Resultados del Proceso"}}));
}

// Without a printer the chart goes to a PDF chosen in the save dialog: never over a series
// of the run nor the project the run came from, and over another file only after a "Sí".
// The run's series still read as before afterwards.
TEST_F(Resultados, APrintedPdfNeverReplacesTheRunsFiles) {
  const doblemasa::EntradasDobleMasa e = tres_series();
  inicio.Form_Load();
  inicio.poner_entradas(e);
  const std::string proyecto = dir.file("cuenca.dob");
  desktop.chooseFile(proyecto);
  inicio.menu_gproyecto_Click();
  dm_informe* informe = ejecutar(e);
  ASSERT_NE(informe, nullptr);
  const std::string otro = escribir(dir, "notas.txt", "notas de campo");
  prueba::comprobar_pdf_de_ventana(
      desktop, [informe] { informe->findChild<QAction*>("menu_impr")->trigger(); },
      {e.series[0], e.series[3], e.series[6], proyecto}, otro);
  desktop.events.clear();
  informe->menu_S_Click();
  EXPECT_EQ(informe->grafica_actual(), 2);
  EXPECT_TRUE(desktop.events.empty());
}

TEST_F(Resultados, ASeriesChangedAfterTheRunKeepsTheCurrentChart) {
  dm_informe* informe = ejecutar(tres_series());
  ASSERT_NE(informe, nullptr);
  const std::string ruta = escribir(dir, "centro.txt", "1990 1\r\n");
  informe->menu_S_Click();  // norte and sur
  const chart::Chart antes = grafica(*informe);
  informe->menu_S_Click();  // centro and sur
  EXPECT_EQ(desktop.messageTexts(), std::vector<std::string>{"El fichero " + ruta +
                                                             " no tiene valores de todos los años del 1990 al 1995."});
  EXPECT_EQ(informe->grafica_actual(), 2);
  EXPECT_EQ(grafica(*informe), antes);
}

class Ciclo : public dm_prueba::VentanaPrueba {
 protected:
  // Opens the tool as the launcher does, filling the form and running it while modal.
  void abrir_y_ejecutar(const doblemasa::EntradasDobleMasa& e) {
    desktop.modalHandlers.push_back([e](QWidget& w) {
      auto& inicio = static_cast<dm_inicio&>(w);
      inicio.poner_entradas(e);
      inicio.adelante_Click();
    });
    abrir_doble_masa();
  }
  static Event ventana(const char* nombre, const char* titulo, Event::Kind kind) {
    return {kind, nombre, titulo};
  }
  const Event modal_inicio = ventana("dm_inicio", "Método de las Dobles Masas", Event::Kind::Modal);
  const Event inicio_sin_bloquear = ventana("dm_inicio", "Método de las Dobles Masas", Event::Kind::Modeless);
  const Event resultados = ventana("dm_informe", "Resultados del Proceso", Event::Kind::Modeless);
};

TEST_F(Ciclo, RunHidesTheMainWindowAndExitBringsItBack) {
  const doblemasa::EntradasDobleMasa e = tres_series();
  abrir_y_ejecutar(e);
  dm_inicio* inicio = ventana_doble_masa();
  ASSERT_NE(inicio, nullptr);
  EXPECT_FALSE(inicio->isVisible());
  EXPECT_EQ(visibles("dm_informe"), 1);
  EXPECT_EQ(leer(e.informe).substr(0, 23), "                       ");
  EXPECT_EQ(desktop.events, (std::vector<Event>{modal_inicio, resultados}));

  // The launcher's picture while the results are open brings them forward; the main window
  // stays hidden.
  desktop.events.clear();
  abrir_doble_masa();
  EXPECT_EQ(desktop.events, std::vector<Event>{resultados});
  EXPECT_FALSE(inicio->isVisible());
  EXPECT_EQ(visibles("dm_informe"), 1);

  // "Salir" closes the results and shows the main window, without blocking, as it was.
  desktop.events.clear();
  inicio->resultados()->findChild<QAction*>("menu_salir")->trigger();
  borrar_cerradas();
  EXPECT_EQ(visibles("dm_informe"), 0);
  EXPECT_EQ(inicio->resultados(), nullptr);
  EXPECT_TRUE(inicio->isVisible());
  EXPECT_EQ(inicio->windowModality(), Qt::NonModal);
  EXPECT_EQ(inicio->entradas(), e);
  EXPECT_EQ(desktop.events, std::vector<Event>{inicio_sin_bloquear});

  // The picture again brings the same main window forward; a new run starts at the first pair.
  desktop.events.clear();
  abrir_doble_masa();
  EXPECT_EQ(ventana_doble_masa(), inicio);
  inicio->adelante_Click();
  EXPECT_EQ(desktop.events, (std::vector<Event>{inicio_sin_bloquear, resultados}));
  ASSERT_NE(inicio->resultados(), nullptr);
  EXPECT_EQ(inicio->resultados()->grafica_actual(), 1);
  EXPECT_FALSE(inicio->isVisible());
}

TEST_F(Ciclo, ClosingTheResultsLeavesTheMainWindowHiddenUntilTheLauncherShowsIt) {
  const doblemasa::EntradasDobleMasa e = tres_series();
  abrir_y_ejecutar(e);
  dm_inicio* inicio = ventana_doble_masa();
  inicio->resultados()->close();
  borrar_cerradas();
  EXPECT_FALSE(inicio->isVisible());
  EXPECT_EQ(visibles("dm_informe"), 0);

  desktop.events.clear();
  abrir_doble_masa();
  EXPECT_EQ(ventana_doble_masa(), inicio);  // not loaded afresh
  EXPECT_TRUE(inicio->isVisible());
  EXPECT_EQ(inicio->entradas(), e);
  EXPECT_EQ(desktop.events, std::vector<Event>{modal_inicio});

  // Closing the main window unloads it; the next opening loads an empty one.
  inicio->close();
  borrar_cerradas();
  EXPECT_EQ(ventana_doble_masa(), nullptr);
  abrir_doble_masa();
  ASSERT_NE(ventana_doble_masa(), nullptr);
  EXPECT_EQ(ventana_doble_masa()->entradas(), doblemasa::EntradasDobleMasa{});
}

TEST_F(Ciclo, ASecondRunReplacesTheOpenResultsWindow) {
  doblemasa::EntradasDobleMasa e = tres_series();
  abrir_y_ejecutar(e);
  dm_inicio* inicio = ventana_doble_masa();
  dm_informe* primero = inicio->resultados();
  primero->menu_S_Click();

  e.titulo = "Segunda";
  inicio->poner_entradas(e);
  inicio->adelante_Click();
  dm_informe* segundo = inicio->resultados();
  ASSERT_NE(segundo, nullptr);
  EXPECT_NE(segundo, primero);
  EXPECT_EQ(visibles("dm_informe"), 1);
  EXPECT_EQ(segundo->grafica_actual(), 1);
  EXPECT_EQ(segundo->proceso().titulo, "Segunda");
  EXPECT_NE(leer(e.informe).find("Segunda"), std::string::npos);
  // "Salir" of the new results shows the one main window.
  segundo->menu_salir_Click();
  borrar_cerradas();
  EXPECT_TRUE(inicio->isVisible());
  EXPECT_EQ(visibles("dm_inicio"), 1);
  EXPECT_EQ(visibles("dm_informe"), 0);
}

}  // namespace
