/*
 * Tests leer_estacion, which reads a station's monthly series, and leer_vista, the capped read
 * used for the preview. leer_estacion takes the file's items as a stream of 13-item records (the
 * year and twelve months), whatever the line breaks or separators. It needs as many whole records
 * as the years asked for, and each record's year must follow the one before. On a fault it returns
 * an empty table and the fault's kind, and mensaje_serie turns that kind into the message shown to
 * the user.
 */
#include <gtest/gtest.h>

#include "ti_prueba.h"
#include "typicalyears/ti_series.h"

namespace tipo {
namespace {

using ti_prueba::escribir;

TEST(LecturaEstacion, TakesThirteenItemsPerRecordWhateverTheLineBreaks) {
  platform::TempDir dir;
  // The same two records are written once as one line each with blanks and once split over two
  // lines with commas; both files must give one table. The third record of the first file lies
  // past the two years asked for and is ignored.
  const std::string una_linea = escribir(dir, "a.txt",
                                         "1990 1 2 3 4 5 6 7 8 9 10 11 12\r\n"
                                         "1991 13 14 15 16 17 18 19 20 21 22 23 24\r\n"
                                         "1992 0 0 0 0 0 0 0 0 0 0 0 0\r\n");
  const std::string dos_lineas = escribir(dir, "b.txt",
                                          "1990,1,2,3,4,5,6\n7,8,9,10,11,12\n"
                                          "1991 13 14 15 16 17 18\n19 20 21 22 23 24\n");
  for (const std::string& ruta : {una_linea, dos_lineas}) {
    const LecturaEstacion l = leer_estacion(ruta, 2);
    ASSERT_EQ(l.fallo, FalloSerie::ninguno) << ruta;
    ASSERT_EQ(l.tabla.size(), 2u);
    EXPECT_EQ(l.tabla[0], (Registro{1990, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
    EXPECT_EQ(l.tabla[1][0], 1991);
    EXPECT_EQ(l.tabla[1][12], 24);
  }
}

TEST(LecturaEstacion, AFileShortOfTheYearsAskedIsAFault) {
  platform::TempDir dir;
  // Each case holds fewer whole records than asked for: nothing at all, blank lines only, one
  // record for two years, a second record with three months, and a record of 12 items.
  const std::pair<const char*, int> casos[] = {
      {"", 1},
      {"\r\n\r\n", 1},
      {"1990 1 2 3 4 5 6 7 8 9 10 11 12\r\n", 2},
      {"1990 1 2 3 4 5 6 7 8 9 10 11 12\r\n1991 1 2 3\r\n", 2},
      {"1990 1 2 3 4 5 6 7 8 9 10 11\r\n", 1},
  };
  for (const auto& [contenido, años] : casos) {
    const LecturaEstacion l = leer_estacion(escribir(dir, "s.txt", contenido), años);
    EXPECT_EQ(l.fallo, FalloSerie::incompleta) << contenido;
    EXPECT_TRUE(l.tabla.empty());
  }
  // An unreadable path is its own fault, no_se_lee, and is distinct from incompleta.
  EXPECT_EQ(leer_estacion(dir.file("falta.txt"), 1).fallo, FalloSerie::no_se_lee);
  EXPECT_EQ(mensaje_serie(FalloSerie::incompleta, "/d/s.txt", 12),
            "El fichero /d/s.txt no contiene 12 años completos.");
}

TEST(LecturaEstacion, EachRecordCarriesTheYearAfterTheOneBefore) {
  platform::TempDir dir;
  const auto registro = [](int año) { return std::to_string(año) + " 1 2 3 4 5 6 7 8 9 10 11 12\r\n"; };
  struct Caso {
    const char* nombre;
    std::string contenido;
    int años;
    double esperado;  // 0: no fault
  };
  // año_esperado is the year the failing record should have had. After 1990 and 1991 a third
  // record must be 1992. After a repeated 1990 the expected year is 1991. After 1990 the record
  // 1992 is reported as 1991. A cut-short record with the wrong year reports the gap rather than
  // incompleta. A gap beyond the years asked for is never reached.
  const Caso casos[] = {
      {"a gap", registro(1990) + registro(1991) + registro(1993), 3, 1992},
      {"a repeat", registro(1990) + registro(1990) + registro(1991), 3, 1991},
      {"out of order", registro(1990) + registro(1992) + registro(1991), 3, 1991},
      {"a gap before a record cut short", registro(1990) + "1992 1 2\r\n", 2, 1991},
      {"a gap after the records read", registro(1990) + registro(1991) + registro(1995), 2, 0},
      {"any first year", registro(1789) + registro(1790), 2, 0},
  };
  for (const Caso& c : casos) {
    const LecturaEstacion l = leer_estacion(escribir(dir, "s.txt", c.contenido), c.años);
    EXPECT_EQ(l.fallo, c.esperado ? FalloSerie::falta_año : FalloSerie::ninguno) << c.nombre;
    EXPECT_EQ(l.año_esperado, c.esperado) << c.nombre;
    // On any fault the table is empty; otherwise it holds exactly the years asked for.
    EXPECT_EQ(l.tabla.size(), c.esperado ? 0u : size_t(c.años)) << c.nombre;
  }
  EXPECT_EQ(mensaje_serie(FalloSerie::falta_año, "/d/s.txt", 12, 1992),
            "El fichero /d/s.txt no contiene el año 1992.");
}

TEST(LecturaVista, StopsAtTheCapacityAndAtTheEndOfTheData) {
  platform::TempDir dir;
  std::string larga;
  // There are 250 records from 1800 and leer_vista stops at the 199 asked for, so the last one is
  // 1800 + 198 = 1998.
  for (int y = 0; y < 250; ++y) larga += std::to_string(1800 + y) + " 1 2 3 4 5 6 7 8 9 10 11 12\r\n";
  const auto v = leer_vista(escribir(dir, "larga.txt", larga), 199);
  ASSERT_TRUE(v);
  ASSERT_EQ(v->size(), 199u);
  EXPECT_EQ(v->back()[0], 1998);

  // A last record cut short shows what exists; blank lines after the data add nothing.
  const auto corta = leer_vista(escribir(dir, "corta.txt", "1990 1 2 3 4 5 6 7 8 9 10 11 12\r\n1991 5 6\r\n\r\n"), 199);
  ASSERT_TRUE(corta);
  ASSERT_EQ(corta->size(), 2u);
  EXPECT_EQ((*corta)[1], (std::vector<double>{1991, 5, 6}));

  const auto vacia = leer_vista(escribir(dir, "vacia.txt", "\r\n  \r\n"), 199);
  ASSERT_TRUE(vacia);
  EXPECT_TRUE(vacia->empty());
  // A folder yields no value at all, while a blank file yields an empty list.
  EXPECT_FALSE(leer_vista(dir.str(), 199));
}

}  // namespace
}  // namespace tipo
