/*
 * Tests the double-mass series reader and its helpers. leer_serie reads year-value pairs from a
 * file and skips the years before the first one asked for. It then returns either exactly the
 * requested number of values or a fault with an empty list. mensaje_serie turns each fault into
 * the text the user sees, naming the file and the years. The pair functions list every comparison
 * of two series, and acumular builds the running sums that are compared.
 */
#include <gtest/gtest.h>

#include "doublemass/dm_calculo.h"
#include "doublemass/dm_series.h"
#include "dm_prueba.h"

namespace doblemasa {
namespace {

using dm_prueba::escribir;

TEST(LeerSerie, SkipsEarlierYearsThenTakesOnePairPerYear) {
  platform::TempDir dir;
  // Two pairs before 1990, several pairs on one line, a comma separator, a pair after the
  // last year.
  const std::string ruta = escribir(dir, "s.txt",
                                    "1988 10.5\r\n1989 11\r\n1990 100.25\r\n1991 200,1992 300 1993 -4\n"
                                    "1994 7\r\n");
  // Asking for four years from 1990 needs 1990 to 1993. The 1994 pair comes after them and cannot
  // change the result.
  const LecturaSerie l = leer_serie(ruta, 1990, 4);
  EXPECT_EQ(l.fallo, FalloSerie::ninguno);
  EXPECT_EQ(l.valores, (std::vector<double>{100.25, 200, 300, -4}));
}

TEST(LeerSerie, FaultsOfAFileThatCannotGiveTheYears) {
  platform::TempDir dir;
  struct Caso {
    const char* contenido;
    int años;
    FalloSerie fallo;
    int año_esperado = 0;
  };
  // The fault depends on where reading stops. Before 1990 is found, an end or an odd item gives
  // sin_primer_año. Once it is found, running out gives incompleta. A pair whose year is not the
  // one due gives falta_año with the year due: a repeated 1990 reports 1991, and a bare 1993 still
  // reports the missing 1992.
  const Caso casos[] = {
      {"1991 5\r\n1992 6\r\n", 2, FalloSerie::sin_primer_año},       // starts after it
      {"1988 5\r\n1989 6\r\n", 1, FalloSerie::sin_primer_año},       // ends before it
      {"", 1, FalloSerie::sin_primer_año},                           // empty
      {"1988 5\r\n1989\r\n", 1, FalloSerie::sin_primer_año},         // odd items before it
      {"1990 5\r\n1991 6\r\n", 3, FalloSerie::incompleta},           // one year short
      {"1990\r\n", 1, FalloSerie::incompleta},                       // the year without its value
      {"1990 5\r\n1991 6\r\n1992\r\n", 3, FalloSerie::incompleta},   // the last value missing
      {"1990 5\r\n1991 6\r\n1993 7\r\n", 3, FalloSerie::falta_año, 1992},            // a gap
      {"1990 5\r\n1990 6\r\n1991 7\r\n", 3, FalloSerie::falta_año, 1991},            // a repeat
      {"1990 5\r\n1992 6\r\n1991 7\r\n", 3, FalloSerie::falta_año, 1991},            // out of order
      {"1990 5\r\n1991 6\r\n1993\r\n", 3, FalloSerie::falta_año, 1992},              // a gap at the end
      {"1990 5\r\n1991 6\r\n1992 7\r\n", 3, FalloSerie::ninguno},
      {"1990 5\r\n1991 6\r\n1992 7\r\n1992 8\r\n", 3, FalloSerie::ninguno},  // after the last year
  };
  for (const Caso& c : casos) {
    const LecturaSerie l = leer_serie(escribir(dir, "s.txt", c.contenido), 1990, c.años);
    EXPECT_EQ(l.fallo, c.fallo) << c.contenido;
    // Any fault leaves valores empty, and a success has one value per year.
    EXPECT_EQ(l.valores.size(), c.fallo == FalloSerie::ninguno ? size_t(c.años) : 0u) << c.contenido;
    if (c.fallo == FalloSerie::falta_año) {
      EXPECT_EQ(l.año_esperado, c.año_esperado) << c.contenido;
    }
  }
  // A path that does not exist and a folder both count as unreadable.
  EXPECT_EQ(leer_serie(dir.file("no_existe.txt"), 1990, 1).fallo, FalloSerie::no_se_lee);
  EXPECT_EQ(leer_serie(dir.str(), 1990, 1).fallo, FalloSerie::no_se_lee);
}

TEST(LeerSerie, MessagesNameTheFileAndTheYears) {
  const auto lectura = [](FalloSerie fallo, int año_esperado = 0) {
    LecturaSerie l;
    l.fallo = fallo;
    l.año_esperado = año_esperado;
    return l;
  };
  EXPECT_EQ(mensaje_serie(lectura(FalloSerie::sin_primer_año), "/d/norte.txt", 1990, 11),
            "El fichero /d/norte.txt no contiene el año 1990.");
  EXPECT_EQ(mensaje_serie(lectura(FalloSerie::falta_año, 1997), "/d/norte.txt", 1990, 11),
            "El fichero /d/norte.txt no contiene el año 1997.");
  // The last year named is the first plus the count minus one: 1990 + 11 - 1 = 2000.
  EXPECT_EQ(mensaje_serie(lectura(FalloSerie::incompleta), "/d/norte.txt", 1990, 11),
            "El fichero /d/norte.txt no tiene valores de todos los años del 1990 al 2000.");
  EXPECT_EQ(mensaje_serie(lectura(FalloSerie::no_se_lee), "/d/x", 1990, 1),
            "No se puede abrir /d/x para lectura.\r\nCompruebe que existe el fichero y el path es correcto.");
  EXPECT_EQ(mensaje_serie(lectura(FalloSerie::ninguno), "/d/x", 1990, 1), "");
}

// Pairs of 0-based series indices, the first below the second, come in lexicographic order.
// total_graficas(c) gives c(c-1)/2 of them: 1 for two series, 6 for four.
TEST(Parejas, ComeInTheOrderOfTheReportBlocks) {
  const std::pair<int, std::vector<std::pair<int, int>>> casos[] = {
      {2, {{0, 1}}},
      {4, {{0, 1}, {0, 2}, {0, 3}, {1, 2}, {1, 3}, {2, 3}}},
  };
  for (const auto& [c, esperadas] : casos) {
    ASSERT_EQ(total_graficas(c), static_cast<int>(esperadas.size()));
    std::pair<int, int> p{0, 1};
    for (size_t n = 0; n < esperadas.size(); ++n) {
      EXPECT_EQ(p, esperadas[n]) << c << " series, pair " << n;
      p = siguiente_pareja(p.first, p.second, c);
    }
  }
  // Nine series: 36 pairs, the last comparing the 8th and the 9th.
  std::pair<int, int> p{0, 1};
  // Starting from (0, 1), 35 steps reach the 36th pair.
  for (int n = 1; n < total_graficas(9); ++n) p = siguiente_pareja(p.first, p.second, 9);
  EXPECT_EQ(total_graficas(9), 36);
  EXPECT_EQ(p, std::make_pair(7, 8));
}

TEST(Acumular, RunningSumsFromTheFirstYear) {
  // Each entry adds the next value: 1.5, 1.5 + 0, 1.5 + 2.25 = 3.75, 3.75 - 1 = 2.75.
  EXPECT_EQ(acumular({1.5, 0, 2.25, -1}), (std::vector<double>{1.5, 1.5, 3.75, 2.75}));
  EXPECT_EQ(acumular({}), std::vector<double>{});
}

}  // namespace
}  // namespace doblemasa
