// The restored station file from a state made by hand; the file of a real run is checked
// byte for byte in cor_rest_test.cpp.

#include <gtest/gtest.h>

#include <optional>

#include "correlation/cor_restitucion.h"

namespace correlacion {
namespace {

TEST(Restitucion, EstimatesRoundedToTwoDecimals) {
  struct Caso {
    double base, v, w, esperado;
  };
  const Caso casos[] = {
      {100, 2, 10, 210},         {210, 0.5, -5, 100},     {12.3456, 1, 0, 12.35},
      {5, 1, 0, 5},              {2.345, -1, 0, -2.35},   {0.004, 1, 0, 0},
      {-1, 2, 10, -1},           // the base is missing too: the value stays missing
      {-2, 2, 10, 6},            // only -1 is missing
      {1234567.891, 1, 0, 1234567.89},
  };
  for (const Caso& c : casos) EXPECT_EQ(estimar(c.base, c.v, c.w), c.esperado) << c.base;
}

// Two monthly stations of two records from 1950 whose line is y = 2x + 10.
EstadoCorrelacion mensual() {
  EstadoCorrelacion e;
  e.n_estaciones = 2;
  e.ficheros[1] = "/d/a.txt";
  e.ficheros[2] = "/d/b.txt";
  e.datos_por_año = 12;
  e.indice_inicio = 1;
  e.indice_fin = 2;
  e.años_serie = {0, 1950, 1951};
  e.datos.assign(3, Registros(3));
  for (int m = 1; m <= 12; ++m) {
    e.datos[1][1][m] = m;
    e.datos[1][2][m] = 100;
    e.datos[2][1][m] = 2 * m + 10;
    e.datos[2][2][m] = 210;
  }
  e.datos[2][1][3] = -1;      // restored from 3: 16
  e.datos[1][1][4] = -1;      // base missing, value present: copied (the other way: 4)
  e.datos[2][2][5] = -1;      // restored from 100: 210
  e.datos[1][2][6] = -1;      // both missing: stays missing
  e.datos[2][2][6] = -1;
  e.datos[2][2][7] = -0.5;    // negative but not -1: copied
  e.datos[1][2][8] = 12.3456; // restored from 12.3456: 34.69
  e.datos[2][2][8] = -1;
  e.datos[1][1][9] = -1;      // restored from 28 the other way: 9
  e.recta_v[1][2] = 2;
  e.recta_w[1][2] = 10;
  e.recta_v[2][1] = 0.5;
  e.recta_w[2][1] = -5;
  return e;
}

// A missing value whose estimate is no finite number (a base value too large for the line)
// is told by its record's year, so that the file is never written with it.
TEST(Restitucion, AnEstimateThatIsNoFiniteNumberNamesItsYear) {
  struct Caso {
    int registro, mes;
    double base, v;
    std::optional<double> año;
  };
  const Caso casos[] = {
      {2, 5, 1E+308, 2, 1951},      // restored from a huge base: 2E+308
      {1, 3, -1E+308, 2, 1950},     // and a huge negative one
      {2, 5, 1E+308, 0.5, std::nullopt},  // within range
      {1, 4, 1E+308, 2, std::nullopt},    // a value that is not missing is not estimated
  };
  for (const Caso& c : casos) {
    EstadoCorrelacion e = mensual();
    e.datos[1][static_cast<size_t>(c.registro)][static_cast<size_t>(c.mes)] = c.base;
    e.recta_v[1][2] = c.v;
    EXPECT_EQ(año_sin_estimacion(e, 1, 2), c.año) << c.base << " " << c.v;
  }
  EXPECT_EQ(año_sin_estimacion(mensual(), 1, 2), std::nullopt);
  EXPECT_EQ(año_sin_estimacion(mensual(), 2, 1), std::nullopt);
}

TEST(Restitucion, MonthlyLinesOfTheYearAndTwelveValues) {
  const EstadoCorrelacion e = mensual();
  EXPECT_EQ(texto_restitucion(e, 1, 2),
            " 1950 , 12, 14, 16, 18, 20, 22, 24, 26, 28, 30, 32, 34\r\n"
            " 1951 , 210, 210, 210, 210, 210,-1,-.5, 34.69, 210, 210, 210, 210\r\n");
  EXPECT_EQ(texto_restitucion(e, 2, 1),
            " 1950 , 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12\r\n"
            " 1951 , 100, 100, 100, 100, 100,-1, 100, 12.3456, 100, 100, 100, 100\r\n");
}

TEST(Restitucion, AnnualLinesStopAtTheLastYearOfTheCorrelation) {
  EstadoCorrelacion e;
  e.n_estaciones = 2;
  e.datos_por_año = 1;
  e.indice_inicio = 2;
  e.indice_fin = 3;
  e.años_serie = {0, 1950, 1951, 1952, 1953};
  e.datos.assign(3, Registros(5));
  const double base[] = {0, 100, 0.5, 40, 50}, otra[] = {0, -1, -1, 7, -1};
  for (int k = 1; k <= 4; ++k) {
    e.datos[1][k][kValorAnual] = base[k];
    e.datos[2][k][kValorAnual] = otra[k];
  }
  e.recta_v[1][2] = 2;
  e.recta_w[1][2] = 10;
  EXPECT_EQ(texto_restitucion(e, 1, 2), " 1950 , 210\r\n 1951 , 11\r\n 1952 , 7\r\n");
}

TEST(Restitucion, TheStationOfAListTextIsTheExactPathTheLaterWins) {
  EstadoCorrelacion e;
  e.n_estaciones = 3;
  e.ficheros[1] = "/d/a.txt";
  e.ficheros[2] = "/d/b.txt";
  e.ficheros[3] = "/d/a.txt";
  EXPECT_EQ(estacion_de(e, "/d/b.txt"), 2);
  EXPECT_EQ(estacion_de(e, "/d/a.txt"), 3);
  EXPECT_EQ(estacion_de(e, "/d/A.txt"), 0);
  EXPECT_EQ(estacion_de(e, ""), 0);
  EXPECT_EQ(estacion_de(e, "/d/b.txt "), 0);
}

}  // namespace
}  // namespace correlacion
