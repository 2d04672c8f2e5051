// A run from the main window: the report byte for byte, the state it leaves, the chart
// window and the ways a run stops. The expected files come from esperado_correlacion.py,
// which works them out from the formulas; rerun it only when the test data change.

#include <QAction>
#include <filesystem>
#include <functional>

#include "cor_ventana_prueba.h"
#include "correlation/cor_grafica.h"
#include "correlation/cor_inicio.h"
#include "correlation/cor_textos.h"
#include "platform/chart_view.h"
#include "platform/printing.h"
#include "platform/testing/ficheros_prueba.h"
#include "common/common.h"
#include "tests/common/pdf_ventana.h"

namespace {

using cor_prueba::anual;
using cor_prueba::escribir;
using cor_prueba::esperado;
using cor_prueba::leer;
using platform::Event;
using platform::messageEvent;

class Informe : public cor_prueba::VentanaPrueba {
 protected:
  void SetUp() override {
    VentanaPrueba::SetUp();
    inicio.Form_Load();
    inicio.show();
  }
  // Runs `e`; the chart window it left open, or null.
  cor_grafica* ejecutar(const correlacion::EntradasCorrelacion& e) {
    inicio.poner_entradas(e);
    inicio.Command1_Click();
    return inicio.grafica();
  }
  static const chart::Chart& grafica(cor_grafica& g) {
    return g.findChild<platform::ChartView*>(QStringLiteral("grafico"))->chart();
  }
  // The rows of an expected chart file (decimal point, tab between cells) in `separador`.
  static std::vector<std::vector<std::string>> filas(const std::string& nombre, char separador) {
    std::vector<std::vector<std::string>> r;
    std::string texto = esperado(nombre), celda;
    std::vector<std::string> fila;
    for (char c : texto) {
      if (c == '\t' || c == '\n') {
        fila.push_back(celda);
        celda.clear();
        if (c == '\n') r.push_back(std::exchange(fila, {}));
      } else {
        celda += c == '.' ? separador : c;
      }
    }
    return r;
  }
  bool restituir_visible() { return control<QPushButton>(inicio, "Command2")->isVisible(); }

  cor_inicio inicio;
};

TEST_F(Informe, ThreeStationsUnderBothSeparators) {
  const correlacion::EntradasCorrelacion e = tres_estaciones();
  for (const char separador : {',', '.'}) {
    SCOPED_TRACE(std::string("separator ") + separador);
    platform::ScopedDecimalSeparator sep(separador);
    const std::string d(1, separador);
    desktop.events.clear();
    cor_grafica* g = ejecutar(e);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(desktop.events, std::vector<Event>{ventana("cor_grafica", "Gráficas Obtenidas")});
    EXPECT_EQ(leer(e.resultados), esperado(separador == ',' ? "informe_coma.txt" : "informe_punto.txt"));
    EXPECT_EQ(control(inicio, "coeficiente")->text().toStdString(), "0" + d + "995");
    EXPECT_TRUE(restituir_visible());

    // The state the chart and the restitution read.
    const correlacion::EstadoCorrelacion& s = correlacion::estado();
    EXPECT_EQ(s.n_estaciones, 3);
    EXPECT_EQ(s.ficheros[2], e.series[3]);
    EXPECT_EQ(s.ficheros[3], e.series[8]);
    EXPECT_EQ(s.indice_inicio, 3);
    EXPECT_EQ(s.indice_fin, 12);
    EXPECT_EQ(s.coeficiente_admisible, 0.995);

    // The first pair, then the last.
    EXPECT_EQ(g->windowTitle(), "Gráficas Obtenidas");
    EXPECT_EQ(g->total_graficas(), 3);
    const chart::Chart& c = grafica(*g);
    EXPECT_EQ(c.type, chart::ChartType::XY2d);
    EXPECT_EQ(c.title, "Cuenca del Duero");
    EXPECT_EQ(c.footnote, " Estaciones:   norte.txt    centro.txt   Coeficiente de Correlación admisible = 0" + d + "995");
    EXPECT_EQ(c.x.title, "Estación 1");
    EXPECT_EQ(c.y.title, "Estación 2");
    EXPECT_FALSE(c.x.minimum || c.x.maximum || c.y.minimum || c.y.maximum);
    EXPECT_EQ(c.cells, filas("grafica_1_2.txt", separador));
    g->menu_siguiente_Click();
    g->menu_siguiente_Click();
    EXPECT_EQ(g->grafica_actual(), 3);
    EXPECT_EQ(g->esta1(), 2);
    EXPECT_EQ(g->esta2(), 3);
    EXPECT_EQ(grafica(*g).footnote, " Estaciones:   centro.txt    sur.txt   Coeficiente de Correlación admisible = 0" + d + "995");
    EXPECT_EQ(grafica(*g).cells, filas("grafica_2_3.txt", separador));
    EXPECT_EQ(grafica(*g).series[2].legend, " Banda de garantia ");
    EXPECT_EQ(desktop.events.size(), 1u);
    g->findChild<QAction*>("menu_salir")->trigger();
    borrar_cerradas();
    EXPECT_EQ(visibles("cor_grafica"), 0);
  }
}

TEST_F(Informe, ChartsComeInReportOrderThenStop) {
  correlacion::EntradasCorrelacion e = tres_estaciones();
  e.series[5] = escribir(dir, "este.txt", anual(1950, {3, 4, 7, 9, 12, 8, 9, 12, 5, 9, 12, 8, 8}));
  cor_grafica* g = ejecutar(e);
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(g->total_graficas(), 6);
  std::vector<std::pair<int, int>> parejas = {{g->esta1(), g->esta2()}};
  for (int i = 0; i < 6; ++i) {
    g->findChild<QAction*>("menu_siguiente")->trigger();
    parejas.emplace_back(g->esta1(), g->esta2());
  }
  EXPECT_EQ(parejas, (std::vector<std::pair<int, int>>{{1, 2}, {1, 3}, {1, 4}, {2, 3}, {2, 4}, {3, 4}, {3, 4}}));
  EXPECT_EQ(g->grafica_actual(), 6);
  EXPECT_EQ(desktop.messageTexts(), std::vector<std::string>{cor_textos::kNoHayMasGraficas});
  // Station 3 of the run is box 6, station 4 box 9.
  EXPECT_EQ(grafica(*g).footnote.substr(0, 30), " Estaciones:   este.txt    sur");
}

// Without a printer the chart goes to a PDF chosen in the save dialog: never over a station
// of the run nor the project the run came from, and over another file only after a "Sí".
TEST_F(Informe, APrintedPdfNeverReplacesTheRunsFiles) {
  const correlacion::EntradasCorrelacion e = tres_estaciones();
  const std::string proyecto = dir.file("duero.cor");
  inicio.poner_entradas(e);
  desktop.chooseFile(proyecto);
  inicio.menu_guardar_pro_Click();
  inicio.Command1_Click();
  cor_grafica* g = inicio.grafica();
  ASSERT_NE(g, nullptr);
  const std::string otro = escribir(dir, "notas.txt", "notas de campo");
  prueba::comprobar_pdf_de_ventana(
      desktop, [g] { g->findChild<QAction*>("menu_imprimir")->trigger(); },
      {e.series[0], e.series[3], e.series[8], proyecto}, otro);
}

TEST_F(Informe, TwoStationsGiveOneChartAndPrintingLeavesTheMenus) {
  correlacion::EntradasCorrelacion e = tres_estaciones();
  e.series[8].clear();
  cor_grafica* g = ejecutar(e);
  ASSERT_NE(g, nullptr);
  const auto menus_visibles = [g] {
    for (const char* menu : {"menu_archivo", "menu_gra1"}) {
      auto* a = g->findChild<QAction*>(menu);
      ASSERT_NE(a, nullptr) << menu;
      EXPECT_TRUE(a->isVisible()) << menu;
    }
  };
  desktop.events.clear();
  g->menu_siguiente_Click();
  g->findChild<QAction*>("menu_imprimir")->trigger();
  EXPECT_EQ(desktop.events, (std::vector<Event>{messageEvent(cor_textos::kNoHayMasGraficas),
                                                ventana("cor_grafica", "Gráficas Obtenidas", Event::Kind::Print)}));
  menus_visibles();

  // Without a printer the window's image goes to a PDF file of one page.
  desktop.events.clear();
  desktop.printerInstalled = false;
  desktop.chooseFile(dir.file("grafica.pdf"));
  g->findChild<QAction*>("menu_imprimir")->trigger();
  EXPECT_EQ(desktop.events, (std::vector<Event>{ventana("cor_grafica", "Gráficas Obtenidas", Event::Kind::Print),
                                                {Event::Kind::Save, "Gráficas Obtenidas.pdf", platform::kPdfFilter}}));
  EXPECT_EQ(prueba::paginas_pdf(dir.file("grafica.pdf")), 1);
  EXPECT_NE(leer(dir.file("grafica.pdf")).find("/Subtype /Image"), std::string::npos);
  menus_visibles();
}

TEST_F(Informe, AFailedRunKeepsTheLastValidState) {
  const correlacion::EntradasCorrelacion buena = tres_estaciones();
  ASSERT_NE(ejecutar(buena), nullptr);
  inicio.grafica()->close();
  borrar_cerradas();
  const correlacion::EstadoCorrelacion antes = correlacion::estado();
  const std::string informe_anterior = leer(buena.resultados);
  desktop.events.clear();

  // Stations from different first years: the message, the last report kept, no chart.
  correlacion::EntradasCorrelacion e = buena;
  e.series[3] = escribir(dir, "otra.txt", anual(1949, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}));
  EXPECT_EQ(ejecutar(e), nullptr);
  EXPECT_EQ(desktop.events, std::vector<Event>{messageEvent(cor_textos::kAñosDistintos, cor_textos::kTituloErrorDatos)});
  EXPECT_EQ(leer(e.resultados), informe_anterior);

  // A pair without a line: its message, no chart.
  desktop.events.clear();
  e = buena;
  e.series[3] = escribir(dir, "plana.txt", anual(1950, {5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5}));
  EXPECT_EQ(ejecutar(e), nullptr);
  EXPECT_EQ(desktop.events, std::vector<Event>{messageEvent(cor_textos::sin_recta("norte.txt", "plana.txt"))});

  // A station that ends before the last year.
  desktop.events.clear();
  e = buena;
  e.series[8] = escribir(dir, "corta.txt", anual(1950, {1, 2, 3}));
  EXPECT_EQ(ejecutar(e), nullptr);
  EXPECT_EQ(desktop.events, std::vector<Event>{messageEvent(cor_textos::serie_incompleta(e.series[8], "1950", "1961"))});

  // The restitution still works on the last valid run.
  EXPECT_TRUE(restituir_visible());
  const correlacion::EstadoCorrelacion& ahora = correlacion::estado();
  EXPECT_EQ(ahora.ficheros, antes.ficheros);
  EXPECT_EQ(ahora.recta_v, antes.recta_v);
  EXPECT_EQ(ahora.años_serie, antes.años_serie);
  EXPECT_EQ(visibles("cor_grafica"), 0);
}

TEST_F(Informe, AFailedFirstRunLeavesTheRestitutionHidden) {
  correlacion::EntradasCorrelacion e = tres_estaciones();
  e.series[3] = escribir(dir, "otra.txt", anual(1951, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
  EXPECT_EQ(ejecutar(e), nullptr);
  EXPECT_EQ(desktop.messageTexts(), std::vector<std::string>{cor_textos::kAñosDistintos});
  EXPECT_FALSE(restituir_visible());
  EXPECT_EQ(correlacion::estado().n_estaciones, 0);
}

TEST_F(Informe, AReportThatNamesAStationOrAProgramFileIsRefusedBeforeAnyFileIsTouched) {
  correlacion::EntradasCorrelacion e = tres_estaciones();
  const std::string norte = leer(e.series[0]);
  // The program's folder is the test's: two of its tables, and links from another folder.
  const std::string gum = escribir(dir, "Gum.txt", "tabla de Gumbel\r\n");
  const std::string tabla = escribir(dir, "CORRETPT.DAT", "tabla de Thornthwaite\r\n");
  std::filesystem::create_directory(dir.file("otra"));
  std::filesystem::create_symlink(e.series[0], dir.file("otra/enlace.txt"));
  std::filesystem::create_hard_link(e.series[0], dir.file("otra/duro.txt"));
  std::filesystem::create_symlink(tabla, dir.file("otra/tabla.dat"));
  const auto datos = [](const std::string& r) {
    return "No se puede escribir en " + r + " porque es uno de los ficheros de datos.";
  };
  const auto programa = [](const std::string& r) {
    return "No se puede utilizar " + r + " porque es un fichero del programa.";
  };
  const std::string arriba = dir.str() + "/otra/../norte.txt";
  const std::pair<std::string, std::string> casos[] = {
      {e.series[0], datos(e.series[0])},
      {dir.file("otra/enlace.txt"), datos(dir.file("otra/enlace.txt"))},
      {dir.file("otra/duro.txt"), datos(dir.file("otra/duro.txt"))},
      {arriba, datos(arriba)},
      {dir.str() + "/./norte.txt", datos(dir.str() + "/./norte.txt")},
      {gum, programa(gum)},
      {dir.file("otra/tabla.dat"), programa(dir.file("otra/tabla.dat"))},
      {dir.file("gum.TXT"), programa(dir.file("gum.TXT"))},
      {dir.file("Cr.txt"), programa(dir.file("Cr.txt"))},
  };
  for (const auto& [informe, mensaje] : casos) {
    desktop.events.clear();
    e.resultados = informe;
    EXPECT_EQ(ejecutar(e), nullptr) << informe;
    EXPECT_EQ(desktop.events, std::vector<Event>{messageEvent(mensaje)}) << informe;
    EXPECT_EQ(leer(e.series[0]), norte) << informe;
    EXPECT_EQ(leer(gum), "tabla de Gumbel\r\n") << informe;
    EXPECT_EQ(leer(tabla), "tabla de Thornthwaite\r\n") << informe;
  }
  EXPECT_FALSE(std::filesystem::exists(dir.file("gum.TXT")));
  EXPECT_FALSE(std::filesystem::exists(dir.file("Cr.txt")));
  EXPECT_FALSE(restituir_visible());
}

TEST_F(Informe, ARunStoppedAfterItsChecksLeavesThePreviousReportAndNoNewFile) {
  struct Caso {
    const char* nombre;
    std::function<void(correlacion::EntradasCorrelacion&)> cambio;
    std::function<std::string(const correlacion::EntradasCorrelacion&)> mensaje;
  };
  const Caso casos[] = {
      {"the validation", [](correlacion::EntradasCorrelacion& e) { e.coeficiente = "2"; },
       [](const correlacion::EntradasCorrelacion&) {
         return std::string(cor_textos::kCoeficienteIncorrecto) + "\r\n";
       }},
      {"a station that ends before the last year",
       [&](correlacion::EntradasCorrelacion& e) { e.series[3] = escribir(dir, "corta.txt", anual(1950, {1, 2, 3})); },
       [](const correlacion::EntradasCorrelacion& e) {
         return cor_textos::serie_incompleta(e.series[3], "1950", "1961");
       }},
      {"a station with a gap",
       [&](correlacion::EntradasCorrelacion& e) {
         e.series[3] = escribir(dir, "hueco.txt", anual(1950, {1, 2, 3, 4}) + anual(1955, {5, 6, 7, 8, 9, 1, 2}));
       },
       [](const correlacion::EntradasCorrelacion& e) { return cor_textos::falta_año(e.series[3], "1954"); }},
      {"a station that repeats a year",
       [&](correlacion::EntradasCorrelacion& e) {
         e.series[8] = escribir(dir, "doble.txt", anual(1950, {1, 2, 3}) + anual(1952, {4, 5, 6, 7, 8, 9, 1, 2, 3}));
       },
       [](const correlacion::EntradasCorrelacion& e) { return cor_textos::falta_año(e.series[8], "1953"); }},
  };
  for (const Caso& c : casos) {
    for (const bool habia : {true, false}) {
      desktop.events.clear();
      correlacion::EntradasCorrelacion e = tres_estaciones();
      e.resultados = dir.file(habia ? "anterior.txt" : "nuevo.txt");
      if (habia) escribir(dir, "anterior.txt", "informe anterior\r\n");
      c.cambio(e);
      // As it was, also while the message is on screen.
      const auto como_estaba = [&](const std::string&) {
        if (habia)
          EXPECT_EQ(leer(e.resultados), "informe anterior\r\n") << c.nombre;
        else
          EXPECT_FALSE(std::filesystem::exists(e.resultados)) << c.nombre;
      };
      desktop.whileShown = como_estaba;
      EXPECT_EQ(ejecutar(e), nullptr) << c.nombre;
      desktop.whileShown = nullptr;
      EXPECT_EQ(desktop.events, std::vector<Event>{messageEvent(c.mensaje(e))}) << c.nombre;
      como_estaba({});
    }
  }
  EXPECT_FALSE(restituir_visible());
}

// A pair whose sums or squares, or whose chart's line at a point, are no finite number stops
// the run before the report is written: the message names the file of the value at fault
// (the largest of the pair's points) and its year, and no report, chart or state shows
// "Infinity".
TEST_F(Informe, AValueTooLargeForTheSumsOrSquaresStopsTheRun) {
  struct Caso {
    const char* nombre;
    std::vector<double> centro;
    const char* año;
  };
  const Caso casos[] = {
      {"a square", {1, 2, 3, 4, 5, 1E+200, 7, 8, 9, 10, 11, 12}, "1955"},
      {"a sum", {1, 2, 3, 4, 1.5E+308, 6, 7, 1.6E+308, 9, 10, 11, 12}, "1957"},
      // Negative values are missing ones: they give no point.
      {"a square beside missing values", {1, 2, -1.7E+308, 4, 5, 6, 7, 8, 1E+155, -1, 11, 12}, "1958"},
      // Left out of the correlation, but drawn on the chart through the line of the pair.
      {"a negative value the chart's line cannot take", {1, 2, 3, 4, 5, -1.7E+308, 7, 8, 9, 10, 11, 12}, "1955"},
  };
  for (const Caso& c : casos) {
    for (const bool habia : {true, false}) {
      desktop.events.clear();
      correlacion::EntradasCorrelacion e = tres_estaciones();
      e.series[3] = escribir(dir, "centro.txt", anual(1950, c.centro));
      e.resultados = dir.file(habia ? "anterior.txt" : "nuevo.txt");
      if (habia) escribir(dir, "anterior.txt", "informe anterior\r\n");
      EXPECT_EQ(ejecutar(e), nullptr) << c.nombre;
      EXPECT_EQ(desktop.events, std::vector<Event>{messageEvent("El fichero " + e.series[3] + " tiene en el año " +
                                                                c.año + " un valor demasiado grande para el cálculo.")})
          << c.nombre;
      if (habia)
        EXPECT_EQ(leer(e.resultados), "informe anterior\r\n") << c.nombre;
      else
        EXPECT_FALSE(std::filesystem::exists(e.resultados)) << c.nombre;
    }
  }
  EXPECT_FALSE(restituir_visible());
}

TEST_F(Informe, TheFileChecksComeFirst) {
  correlacion::EntradasCorrelacion e = tres_estaciones();
  // A station that cannot be read stops the run before the validation.
  e.series[3] = dir.file("falta.txt");
  e.coeficiente.clear();
  EXPECT_EQ(ejecutar(e), nullptr);
  EXPECT_EQ(desktop.events, std::vector<Event>{messageEvent(mensaje_lectura(e.series[3]))});
  // A report that cannot be written.
  desktop.events.clear();
  e = tres_estaciones();
  e.resultados = dir.file("no/existe/informe.txt");
  EXPECT_EQ(ejecutar(e), nullptr);
  EXPECT_EQ(desktop.events, std::vector<Event>{messageEvent(mensaje_escritura(e.resultados))});
  EXPECT_FALSE(restituir_visible());
}

}  // namespace
