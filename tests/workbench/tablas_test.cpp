// Without windows: the crop percentages, the hypothesis texts, the series tables (labels,
// grid rows, loaders) and the monthly ETP chart description.
#include <gtest/gtest.h>

#include "etp_prueba.h"
#include "workbench/etp_grafica.h"
#include "workbench/etp_mascaras.h"
#include "workbench/etp_series.h"
#include "workbench/etp_textos.h"

namespace {

using namespace etp;
using namespace etp_prueba;

// ---- Crop percentages ----

struct CasoCultivos {
  char separador;
  std::vector<std::pair<int, std::string>> cajas;  // boxes set before, the others at the zero text
  int editada;
  std::string total_antes;
  std::vector<std::pair<int, std::string>> despues;  // boxes checked after (0 is the total)
};

TEST(Cultivos, SumaFormatoYRechazo) {
  const std::vector<CasoCultivos> casos = {
      // The single-precision sum is exactly 100: the total is "100".
      {',', {{1, "33,3"}, {2, "33,3"}, {3, "33,4"}}, 3, "66,6", {{0, "100"}, {3, "33,4"}}},
      // Just under 100 in single precision: the mask's rounding shows 100,0.
      {',', {{1, "10,1"}, {2, "10,1"}, {3, "10,1"}, {4, "10,1"}, {5, "10,1"}, {6, "10,1"}, {7, "10,1"}, {8, "10,1"},
             {9, "10,1"}, {10, "9,1"}}, 10, "", {{0, "100,0"}}},
      {'.', {{1, "25.0"}, {2, "25.0"}, {3, "50.0"}}, 3, "", {{0, "100.0"}}},
      // Past 100: the changed box goes back to zero and the total keeps its text.
      {',', {{1, "70,0"}, {5, "40,0"}}, 5, "90,0", {{5, "00,0"}, {0, "90,0"}, {1, "70,0"}}},
      {'.', {{1, "70.0"}, {5, "40.0"}}, 5, "90.0", {{5, "00.0"}, {0, "90.0"}}},
      // The changed box is formatted; a blank box becomes the zero text.
      {',', {{4, " 5, "}, {7, "  , "}}, 4, "", {{4, "05,0"}, {7, "00,0"}, {0, "05,0"}}},
      {'.', {{4, "12.5"}, {7, "  . "}}, 4, "", {{4, "12.5"}, {7, "00.0"}, {0, "12.5"}}},
      // The changed box as typed from its start: its digits are the share's whole part.
      {',', {{1, "20,0"}, {4, "7 , "}}, 4, "", {{4, "07,0"}, {0, "27,0"}}},
      {'.', {{4, "2 .5"}}, 4, "", {{4, "02.5"}, {0, "02.5"}}},
  };
  for (const auto& caso : casos) {
    CajasCultivo c;
    for (int k = 1; k <= kCultivos; ++k) c[static_cast<size_t>(k)] = cero_cultivo(caso.separador);
    c[0] = caso.total_antes;
    for (const auto& [k, t] : caso.cajas) c[static_cast<size_t>(k)] = t;
    sumar_porcentajes(c, caso.editada, caso.separador);
    for (const auto& [k, t] : caso.despues) EXPECT_EQ(c[static_cast<size_t>(k)], t) << "caja " << k << ", editada " << caso.editada;
  }
}

TEST(Mascaras, TextosYAjuste) {
  EXPECT_EQ(mascara_cultivo(','), "##,#");
  EXPECT_EQ(mascara_hipotesis('.'), "###.##");
  EXPECT_EQ(blanco_hipotesis(','), "   ,  ");
  EXPECT_TRUE(cabe_en_mascara("00,0", "##,#"));
  EXPECT_TRUE(cabe_en_mascara(" 5, ", "##,#"));
  EXPECT_FALSE(cabe_en_mascara("00,0", "##.#"));
  EXPECT_FALSE(cabe_en_mascara("100,0", "##,#"));
  EXPECT_FALSE(cabe_en_mascara("a0,0", "##,#"));
  // A stored crop that fits the other separator's mask takes the locale's, blanks kept.
  const std::vector<std::tuple<std::string, char, std::string>> cultivos = {
      {"50,0", '.', "50.0"}, {"50.0", ',', "50,0"}, {" 5. ", ',', " 5, "}, {"50,0", ',', "50,0"},
      {"5,0", '.', "5,0"},   {"50,05", '.', "50,05"}, {"a0,0", '.', "a0,0"}, {"", ',', ""}};
  for (const auto& [valor, s, texto] : cultivos) EXPECT_EQ(cultivo_leido(valor, s), texto) << valor;
  // A hypothesis is read with the separator it carries: the locale's, or the other one when
  // the text holds only that one (a project saved under the other kind of locale).
  const std::vector<std::tuple<std::string, char, std::string>> hipotesis = {
      {"75,5", ',', "075,50"}, {"5", ',', "005,00"}, {"", ',', "000,00"}, {"50.25", ',', "050,25"},
      {"50.25", '.', "050.25"}, {" 100,25", ',', "100,25"}, {"1234,5", ',', "1234,50"},
      {"50,25", '.', "050.25"}, {"1.234,5", ',', "001,00"}, {"1,234.5", '.', "001.00"},
      {"7,5.", ',', "007,50"}, {"abc", '.', "000.00"}};
  for (const auto& [valor, s, texto] : hipotesis) EXPECT_EQ(hipotesis_leida(valor, s), texto) << valor;
}

// ---- Series tables ----

class Tablas : public ::testing::Test {
 public:
  Tablas() { llenar_meses_y_separador(); }
  EstadoEtp e;
};

TEST_F(Tablas, RecalcularEnLaDisposicionMensual) {
  for (auto& f : e.tabla_temperaturas) f.temperatura = "7";
  for (auto& f : e.tabla_pluviometria) f.pluviometria = "60";
  recalcular_tablas(e, "1950", "2", false);
  EXPECT_EQ(e.tabla_temperaturas[0].etiqueta, "1950-Octubre");
  EXPECT_EQ(e.tabla_temperaturas[23].etiqueta, "1951-Septiembre");
  EXPECT_EQ(e.tabla_temperaturas[23].temperatura, "7");
  EXPECT_EQ(e.tabla_temperaturas[24], fila_rejilla{});
  EXPECT_EQ(e.tabla_temperaturas[500], fila_rejilla{});
  EXPECT_EQ(e.tabla_temperaturas[501].temperatura, "7");
  EXPECT_EQ(e.tabla_pluviometria[1], (fila_rejilla{"1951", "", ""}));
  EXPECT_EQ(e.tabla_pluviometria[2].pluviometria, "60");
}

TEST_F(Tablas, RecalcularEnLaDisposicionAnualYCasosLimite) {
  for (auto& f : e.tabla_temperaturas) f.temperatura = "7";
  recalcular_tablas(e, "1950", "3", true);
  EXPECT_EQ(e.tabla_temperaturas[2], (fila_rejilla{"1952", "", ""}));
  EXPECT_EQ(e.tabla_temperaturas[3], fila_rejilla{});

  for (auto& f : e.tabla_temperaturas) f.temperatura = "7";
  recalcular_tablas(e, "1950", "0", false);
  EXPECT_EQ(e.tabla_temperaturas[0], fila_rejilla{});
  EXPECT_EQ(e.tabla_temperaturas[500], fila_rejilla{});

  // 500 years label the table to its last row and no further.
  recalcular_tablas(e, "1950", "500", false);
  EXPECT_EQ(e.tabla_temperaturas[600].etiqueta, "2000-Octubre");
  EXPECT_EQ(e.tabla_pluviometria[499].etiqueta, "2449");
  EXPECT_EQ(e.tabla_pluviometria[500].etiqueta, "");

  const EstadoEtp antes = e;
  recalcular_tablas(e, "", "3", false);
  recalcular_tablas(e, "1950", "x", false);
  EXPECT_EQ(e.tabla_temperaturas, antes.tabla_temperaturas);
}

// A number of years of any size, in both layouts: taken whole, it labels no more rows than
// the tables have and empties the temperature rows from the end of its series to row 500 and
// no others; a negative one changes nothing.
TEST_F(Tablas, RecalcularConCualquierNumeroDeAños) {
  platform::ScopedDecimalSeparator punto('.');
  struct Caso {
    const char* años;
    bool anual;
    int etiquetadas;  // temperature rows labelled
    int vacias;       // temperature rows emptied from there to 500 (501: none)
  };
  const Caso casos[] = {
      {"1e9", false, 601, 501}, {"9999", false, 601, 501}, {"51", false, 601, 501}, {"50", false, 600, 501},
      {"2.5", false, 24, 24},   {"3.7", false, 48, 48},    {"0", false, 0, 0},     {"-5", false, 0, 501},
      {"1e9", true, 601, 501},  {"601", true, 601, 501},   {"3.7", true, 4, 4},    {"-0.4", true, 0, 501},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.años) + (c.anual ? " anual" : " mensual"));
    for (auto& f : e.tabla_temperaturas) f = {"e", "", "7"};
    recalcular_tablas(e, "1950", c.años, c.anual);
    for (int r = 0; r < kFilasTabla; ++r) {
      const fila_rejilla& f = e.tabla_temperaturas[static_cast<size_t>(r)];
      const int año = 1950 + (c.anual ? r : r / 12);
      const std::string etiqueta =
          c.anual ? std::to_string(año) : std::to_string(año) + "-" + meses[static_cast<size_t>(r % 12 + 1)];
      if (r < c.etiquetadas)
        ASSERT_EQ(f, (fila_rejilla{etiqueta, "", c.anual ? "" : "7"})) << r;
      else if (r >= c.vacias && r <= 500)
        ASSERT_EQ(f, fila_rejilla{}) << r;
      else
        ASSERT_EQ(f, (fila_rejilla{"e", "", "7"})) << r;
    }
  }
  // The rainfall table after "Cambiar serie": a negative number of years changes nothing.
  e.tabla_pluviometria[3].pluviometria = "9";
  EXPECT_FALSE(rehacer_pluviometria(e, "1960", "-5"));
  EXPECT_EQ(e.tabla_pluviometria[3].pluviometria, "9");
  EXPECT_TRUE(rehacer_pluviometria(e, "1960", "1e9"));
  EXPECT_EQ(e.tabla_pluviometria[600], (fila_rejilla{"2560", "", ""}));
  EXPECT_TRUE(rehacer_pluviometria(e, "1960", "2.5"));
  EXPECT_EQ(e.tabla_pluviometria[1].etiqueta, "1961");
  EXPECT_EQ(e.tabla_pluviometria[2], fila_rejilla{});
}

TEST_F(Tablas, RehacerLaPluviometria) {
  e.tabla_pluviometria[40].pluviometria = "9";
  EXPECT_TRUE(rehacer_pluviometria(e, "1960", "3"));
  EXPECT_EQ(e.tabla_pluviometria[2], (fila_rejilla{"1962", "", ""}));
  EXPECT_EQ(e.tabla_pluviometria[3], fila_rejilla{});
  EXPECT_EQ(e.tabla_pluviometria[40], fila_rejilla{});
  EXPECT_FALSE(rehacer_pluviometria(e, "1960", ""));
  EXPECT_TRUE(rehacer_pluviometria(e, "1960", "900"));
  EXPECT_EQ(e.tabla_pluviometria[600].etiqueta, "2560");
}

TEST_F(Tablas, FilasDeLasRejillas) {
  for (int i = 0; i < kFilasTabla; ++i) {
    e.tabla_temperaturas[static_cast<size_t>(i)] = {"e" + std::to_string(i), "p", "t" + std::to_string(i)};
  }
  std::vector<FilaGrid> b(3);
  ASSERT_EQ(leer_filas(e.tabla_temperaturas, Columna::Temperatura, 450, b, std::nullopt, false), 3);
  EXPECT_EQ(b[2].etiqueta, "e2");
  EXPECT_EQ(b[2].valor, "t2");
  EXPECT_EQ(b[2].marcador, "2");
  ASSERT_EQ(leer_filas(e.tabla_temperaturas, Columna::Temperatura, 450, b, std::string("447"), false), 2);
  EXPECT_EQ(b[1].marcador, "449");
  // Backwards without a start: from row B - 1.
  ASSERT_EQ(leer_filas(e.tabla_temperaturas, Columna::Temperatura, 450, b, std::nullopt, true), 3);
  EXPECT_EQ(b[0].marcador, "2");
  EXPECT_EQ(b[2].marcador, "0");
  EXPECT_EQ(leer_filas(e.tabla_pluviometria, Columna::Pluviometria, 450, b, std::string("0"), true), 0);

  // A label outside 1800 to 2100 refuses the row, but the value is stored all the same.
  EXPECT_FALSE(escribir_fila(e.tabla_temperaturas, Columna::Temperatura, {std::string("1750"), std::string("12,5"), "4"}));
  EXPECT_EQ(e.tabla_temperaturas[4], (fila_rejilla{"e4", "p", "12,5"}));
  EXPECT_TRUE(escribir_fila(e.tabla_temperaturas, Columna::Temperatura, {std::string("2100"), std::nullopt, "4"}));
  EXPECT_TRUE(escribir_fila(e.tabla_pluviometria, Columna::Pluviometria, {std::nullopt, std::string("80"), "5"}));
  EXPECT_EQ(e.tabla_pluviometria[5].pluviometria, "80");
  EXPECT_TRUE(escribir_fila(e.tabla_pluviometria, Columna::Pluviometria, {std::nullopt, std::string("1"), "900"}));
}

TEST_F(Tablas, CargarTemperaturasYPluviometria) {
  platform::TempDir dir;
  for (char s : {',', '.'}) {
    platform::ScopedDecimalSeparator sep(s);
    // Twelve records and a thirteenth cut short.
    std::string texto;
    for (int a = 0; a < 12; ++a) texto += std::to_string(1950 + a) + " 16.5 11 8 7 8 10 12 16 21 24 24 20.25\r\n";
    texto += "1962 16 11\r\n";
    platform::writeFileBytes(dir.file("t.txt"), texto);
    TablaSerie t{};
    std::string primer = "x", años = "y";
    ASSERT_EQ(cargar_temperaturas(dir.file("t.txt"), false, t, primer, años).carga, Carga::Correcta);
    EXPECT_EQ(primer, "1950");
    EXPECT_EQ(años, "12");
    EXPECT_EQ(t[0], (fila_rejilla{"1950", "", "16.5"}));
    EXPECT_EQ(t[143], (fila_rejilla{"1961", "", "20.25"}));
    EXPECT_EQ(t[144], fila_rejilla{});

    platform::writeFileBytes(dir.file("a.txt"), "1990 14.5\r\n1991,12\r\n");
    ASSERT_EQ(cargar_temperaturas(dir.file("a.txt"), true, t, primer, años).carga, Carga::Correcta);
    EXPECT_EQ(años, "2");
    EXPECT_EQ(t[1], (fila_rejilla{"1991", "", "12"}));
    EXPECT_EQ(t[2], fila_rejilla{});

    std::string pares;
    for (int a = 0; a < 30; ++a) pares += std::to_string(1950 + a) + ",612.5\r\n";
    platform::writeFileBytes(dir.file("p.txt"), pares);
    TablaSerie p{};
    ASSERT_EQ(cargar_pluviometria(dir.file("p.txt"), p).carga, Carga::Correcta);
    EXPECT_EQ(p[29], (fila_rejilla{"1979", "612.5", ""}));
    EXPECT_EQ(p[30], fila_rejilla{});

    // A file that cannot be read leaves the table as it was.
    EXPECT_EQ(cargar_pluviometria(dir.file("no.txt"), p).carga, Carga::NoLegible);
    EXPECT_EQ(p[29].pluviometria, "612.5");
  }
}

TEST_F(Tablas, UnFicheroMasLargoQueLaTablaSeLeeHastaSuFin) {
  platform::TempDir dir;
  std::string texto;
  for (int a = 0; a < 60; ++a) texto += std::to_string(1900 + a) + " 1 2 3 4 5 6 7 8 9 10 11 12\r\n";
  platform::writeFileBytes(dir.file("t.txt"), texto);
  TablaSerie t{};
  std::string primer, años;
  ASSERT_EQ(cargar_temperaturas(dir.file("t.txt"), false, t, primer, años).carga, Carga::Correcta);
  EXPECT_EQ(años, "50");
  EXPECT_EQ(t[599].temperatura, "12");
  EXPECT_EQ(t[600], fila_rejilla{});
}

// The years after the first are taken by position: a gap, a repeat or a year out of order
// stops the load at the year expected, and the table and the year texts stay as they were.
TEST_F(Tablas, UnAñoQueFaltaDetieneLaCarga) {
  platform::TempDir dir;
  const std::string meses12 = " 1 2 3 4 5 6 7 8 9 10 11 12\r\n";
  struct Caso {
    const char* nombre;
    char tipo;  // 'm' monthly temperatures, 'a' annual temperatures, 'p' rainfall
    std::vector<int> años;
    double esperado;
  };
  const std::vector<Caso> casos = {
      {"hueco mensual", 'm', {1974, 1976}, 1975},
      {"repetido mensual", 'm', {1974, 1975, 1975}, 1976},
      {"desordenado mensual", 'm', {1974, 1976, 1975}, 1975},
      {"hueco anual", 'a', {1974, 1975, 1977}, 1976},
      {"repetido anual", 'a', {1974, 1974}, 1975},
      {"hueco de lluvias", 'p', {1990, 1992}, 1991},
      {"desordenado de lluvias", 'p', {1990, 1989}, 1991},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    std::string texto;
    for (int a : c.años) texto += std::to_string(a) + (c.tipo == 'm' ? meses12 : std::string(",612.5\r\n"));
    platform::writeFileBytes(dir.file("f.txt"), texto);
    TablaSerie t{};
    t[0] = {"2000", "7", "8"};
    const TablaSerie antes = t;
    std::string primer = "2000", años = "1";
    const ResultadoCarga r = c.tipo == 'p' ? cargar_pluviometria(dir.file("f.txt"), t)
                                           : cargar_temperaturas(dir.file("f.txt"), c.tipo == 'a', t, primer, años);
    EXPECT_EQ(r.carga, Carga::FaltaAño);
    EXPECT_EQ(r.año, c.esperado);
    EXPECT_EQ(t, antes);
    EXPECT_EQ(primer, "2000");
    EXPECT_EQ(años, "1");
  }
  EXPECT_EQ(textos::falta_año("/datos/soria.txt", 1975), "El fichero /datos/soria.txt no contiene el año 1975.");
}

// ---- The chart ----

class Grafica : public ::testing::TestWithParam<char> {
 public:
  Grafica() : sep_(GetParam()) {
    llenar_meses_y_separador();
    for (int y = 1; y <= 3; ++y) {
      for (int m = 1; m <= 13; ++m) {
        etp_thornthwaite[static_cast<size_t>(y)][static_cast<size_t>(m)] = y * 100 + m + 0.5;
        etp_blaney[static_cast<size_t>(y)][static_cast<size_t>(m)] = y * 10 + m + 0.25;
      }
    }
  }
  std::string d(const std::string& a, const std::string& b) { return a + GetParam() + b; }
  platform::ScopedDecimalSeparator sep_;
};

TEST_P(Grafica, PrimerAñoYUnoPosteriorDeCadaMetodo) {
  const EntradaGraficaEtp th{kThornthwaite, "1990", "3", "Soria"};
  chart::Chart g = grafica_etp(th, 1);
  EXPECT_EQ(g.type, chart::ChartType::Line2d);
  ASSERT_EQ(g.rowCount(), 12);
  ASSERT_EQ(g.columnCount(), 1);
  EXPECT_EQ(g.cell(1, 1), d("101", "5"));
  EXPECT_EQ(g.cell(12, 1), d("112", "5"));
  EXPECT_EQ(g.rowLabels.front(), "Octubre");
  EXPECT_EQ(g.rowLabels.back(), "Septiembre");
  EXPECT_EQ(g.title, textos::kTituloThornthwaite);
  EXPECT_EQ(g.footnote, "AÑO: 1990   ETP ANUAL: " + d("113", "5") + "   ESTACIÓN TERMOMÉRICA: Soria");
  EXPECT_EQ(g.x.title, "Meses");
  EXPECT_EQ(g.y.title, "ETP");
  EXPECT_FALSE(g.uniformAxis);
  const chart::Pen rojo{chart::kPenSolid, 1, {255, 0, 0}};
  EXPECT_EQ(g.x.grid, rojo);
  EXPECT_EQ(g.y.grid, rojo);
  EXPECT_FALSE(g.y.minimum.has_value());
  EXPECT_FALSE(g.y.maximum.has_value());
  ASSERT_EQ(g.series.size(), 1u);
  const chart::Series& s = g.series[0];
  EXPECT_EQ(s.pen, (chart::Pen{chart::kPenSolid, 1, {0, 0, 0}}));
  EXPECT_EQ(s.guideLineStyle, 5);
  EXPECT_TRUE(s.showLine);
  EXPECT_TRUE(s.markerShow);
  EXPECT_FALSE(s.markerAuto);
  EXPECT_EQ(s.markerStyle, chart::kMarkerFilledCircle);
  EXPECT_EQ(s.markerSize, 100);

  g = grafica_etp(th, 3);
  EXPECT_EQ(g.cell(1, 1), d("301", "5"));
  EXPECT_EQ(g.footnote, "AÑO: 1992   ETP ANUAL: " + d("313", "5") + "   ESTACIÓN TERMOMÉRICA: Soria");

  const EntradaGraficaEtp bc{kBlaney, "1989", "3", "Alcala"};
  g = grafica_etp(bc, 1);
  EXPECT_EQ(g.title, textos::kTituloBlaney);
  EXPECT_EQ(g.cell(2, 1), d("12", "25"));
  EXPECT_EQ(g.footnote, "AÑO: 1989   ETP ANUAL: " + d("23", "25") + "   ESTACIÓN TERMOMÉTRICA: Alcala");
  g = grafica_etp(bc, 2);
  EXPECT_EQ(g.footnote, "AÑO: 1990   ETP ANUAL: " + d("33", "25") + "   ESTACIÓN TERMOMÉTRICA: Alcala");

  EXPECT_EQ(grafica_etp({kTurcCoutagne, "1990", "3", ""}, 1).rowCount(), 0);
}

TEST_P(Grafica, PaginarDaLaVueltaYNoSaleDeLasTablas) {
  EXPECT_EQ(año_siguiente(3, "3"), 1);
  EXPECT_EQ(año_siguiente(2, "3"), 3);
  EXPECT_EQ(año_anterior(1, "3"), 3);
  EXPECT_EQ(año_anterior(3, "3"), 2);
  EXPECT_EQ(año_siguiente(1, "1"), 1);
  EXPECT_EQ(año_anterior(1, "1"), 1);
  EXPECT_EQ(año_siguiente(24, "25"), 25);
  EXPECT_EQ(año_siguiente(25, "25"), 1);
  // More years than the arrays hold, or none readable: paging stays within 1 to 25.
  EXPECT_EQ(año_anterior(1, "40"), 25);
  EXPECT_EQ(año_siguiente(25, "40"), 1);
  EXPECT_EQ(año_anterior(1, ""), 1);
  EXPECT_EQ(año_siguiente(1, "x"), 1);
  EXPECT_EQ(grafica_etp({kThornthwaite, "", "3", ""}, 40).footnote.substr(0, 8), "AÑO: 24");
}

INSTANTIATE_TEST_SUITE_P(Separadores, Grafica, ::testing::Values(',', '.'), nombre_separador);

}  // namespace
