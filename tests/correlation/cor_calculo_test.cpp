// Reading the stations of a run, the fit of a pair and the correlation of a run; the
// report of the three-station run is checked byte for byte in cor_informe_test.cpp.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "cor_prueba.h"
#include "correlation/cor_calculo.h"
#include "correlation/cor_textos.h"
#include "platform/cp1252.h"
#include "common/common.h"

namespace correlacion {
namespace {

using cor_prueba::anual;
using cor_prueba::escribir;
using cor_prueba::mensual;

// Twelve values, 5 to 16; with anual(1950, kDoce) they fill 1950 to 1961, one per year.
const std::vector<double> kDoce = {5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};

class Lectura_ : public ::testing::Test {
 protected:
  // The defaults give the run 1952 to 1961 with coefficient 0.8 and the report in the temporary
  // folder; the fields are filled in the aggregate's order.
  Ejecucion ejecucion(std::vector<std::string> ficheros, int16_t a_inicio = 1952, int16_t a_fin = 1961) {
    return {std::move(ficheros), a_inicio, a_fin, 0.8, dir.file("informe.txt")};
  }
  platform::TempDir dir;
};

TEST_F(Lectura_, AnnualStationsFromTheFirstRecordToTheLastYear) {
  const std::string n = escribir(dir, "n.txt", anual(1950, kDoce));
  // A station may end after the last year; commas and several records on a line are items.
  const std::string s = escribir(dir, "s.txt", "1950, 1.5, 1951 2\r\n1952 3 1953 4\n1954 5\r1955 6\r\n"
                                               "1956 7\r\n1957 8\r\n1958 9\r\n1959 10\r\n1960 11\r\n1961 12\r\n");
  // With ',' as the decimal separator, the "1950, 1.5" item still reads as 1.5, as the assertion
  // on record 1 shows.
  const Lectura l = leer_estaciones(ejecucion({n, s}), ',');
  ASSERT_FALSE(l.fallo) << l.fallo->mensaje;
  const EstadoCorrelacion& e = l.estado;
  EXPECT_EQ(e.n_estaciones, 2);
  EXPECT_EQ(e.ficheros[1], n);
  EXPECT_EQ(e.ficheros[2], s);
  EXPECT_EQ(e.datos_por_año, 1);
  // Indices count records from each station's first one: 1950 is 1, so 1952 is 3 and 1961 is 12.
  EXPECT_EQ(e.indice_inicio, 3);
  EXPECT_EQ(e.indice_fin, 12);
  EXPECT_EQ(e.datos_serie(1, kValorAnual, 2), 1.5);
  // Record 12 of station 1 is the last kDoce value, 16.
  EXPECT_EQ(e.datos_serie(12, kValorAnual, 1), 16);
  EXPECT_EQ(e.datos_serie(12, kValorAnual, 2), 12);
  EXPECT_EQ(e.años_serie[1], 1950);
  EXPECT_EQ(e.años_serie[12], 1961);
}

TEST_F(Lectura_, MonthlyStationsLongerThanFortyRecords) {
  std::vector<double> valores;
  // Sixty years of months, 1900 to 1959; the modulo keeps the values varied.
  for (int i = 0; i < 60 * 12; ++i) valores.push_back(i % 97);
  const std::string a = escribir(dir, "a.txt", mensual(1900, valores));
  const std::string b = escribir(dir, "b.txt", mensual(1900, valores));
  const Lectura l = leer_estaciones(ejecucion({a, b}, 1950, 1959), '.');
  ASSERT_FALSE(l.fallo) << l.fallo->mensaje;
  EXPECT_EQ(l.estado.datos_por_año, 12);
  // 1950 is the 51st record from 1900, and 1959 the 60th.
  EXPECT_EQ(l.estado.indice_inicio, 51);
  EXPECT_EQ(l.estado.indice_fin, 60);
  // The last month is value number 719, and 719 % 97 gives 40.
  EXPECT_EQ(l.estado.datos_serie(60, 12, 2), (60 * 12 - 1) % 97);
  // January of 1901 is the 13th value, i = 12, so the expected value is 12.
  EXPECT_EQ(l.estado.datos_serie(2, 1, 1), 12);
}

TEST_F(Lectura_, YearsAfterTheLastOneOfTheCorrelationAreNotChecked) {
  // 1965 and 1964 come after 1961 and out of order, but the reading stops at the run's last year,
  // so no failure follows.
  const std::string larga = anual(1950, kDoce) + "1965 1\r\n1964 2\r\n";
  const Lectura l = leer_estaciones(ejecucion({escribir(dir, "a.txt", larga), escribir(dir, "b.txt", larga)}), ',');
  ASSERT_FALSE(l.fallo) << l.fallo->mensaje;
  EXPECT_EQ(l.estado.indice_fin, 12);
}

TEST_F(Lectura_, MonthlyStationsWithAGapOrARepeat) {
  const auto años = [](int primero, int cuantos) {
    return mensual(primero, std::vector<double>(12 * cuantos, 1.0));
  };
  // Years are checked by position from the first record: the third record must be 1952, so both
  // files fail at 1952 even though the run starts in 1955.
  const std::string sin_1952 = años(1950, 2) + años(1953, 10);
  const std::string con_1951_dos_veces = años(1950, 2) + años(1951, 11);
  const std::string bien = escribir(dir, "bien.txt", años(1950, 12));
  for (const std::string& contenido : {sin_1952, con_1951_dos_veces}) {
    const std::string ruta = escribir(dir, "m.txt", contenido);
    // Both orders of the files give the same message, so the check does not depend on which
    // station comes first.
    for (const auto& ficheros : {std::vector<std::string>{ruta, bien}, std::vector<std::string>{bien, ruta}}) {
      const Lectura l = leer_estaciones(ejecucion(ficheros, 1955, 1960), ',');
      ASSERT_TRUE(l.fallo);
      EXPECT_EQ(l.fallo->mensaje, "El fichero " + ruta + " no contiene el año 1952.");
    }
  }
}

TEST_F(Lectura_, AStationThatCannotGiveTheRunsRecordsStopsItWithAMessage) {
  const std::string bien = escribir(dir, "bien.txt", anual(1950, kDoce));
  struct Caso {
    const char* nombre;
    std::string primera;  // station 1
    std::string segunda;  // station 2
    std::function<std::string(const std::string&, const std::string&)> mensaje;
    std::string titulo = platform::kAppTitle;
  };
  // 1952 is the default first year of the run.
  const auto falta_1952 = [](const std::string& r1, const std::string&) { return cor_textos::falta_año(r1, "1952"); };
  const auto incompleta_1 = [](const std::string& r1, const std::string&) {
    return cor_textos::serie_incompleta(r1, "1950", "1961");
  };
  const auto incompleta_2 = [](const std::string&, const std::string& r2) {
    return cor_textos::serie_incompleta(r2, "1950", "1961");
  };
  // Eleven values cover 1950 to 1960, one year short of 1961.
  const std::vector<double> once(kDoce.begin(), kDoce.end() - 1);
  // Traced by position: 1950 to 1954 followed by 1956 puts 1956 where 1955 is expected, and 1950
  // to 1957 followed by 1959 puts 1959 where 1958 is expected.
  const Caso casos[] = {
      {"empty first station", "", anual(1950, kDoce), falta_1952},
      {"first station after the first year", anual(1953, kDoce), anual(1953, kDoce), falta_1952},
      {"first station ends before the last year", anual(1950, once), anual(1950, kDoce), incompleta_1},
      {"first station's last record cut short", anual(1950, once) + "1961\r\n", anual(1950, kDoce), incompleta_1},
      {"second station shorter", anual(1950, kDoce), anual(1950, once), incompleta_2},
      {"second station of two items", anual(1950, kDoce), "1950 3\r\n", incompleta_2},
      {"second station empty", anual(1950, kDoce), "", incompleta_2},
      {"second station monthly", anual(1950, kDoce), mensual(1950, std::vector<double>(144, 1.0)),
       [](const std::string& r1, const std::string& r2) { return cor_textos::formato_distinto(r2, r1); }},
      {"second station from another year", anual(1950, kDoce), anual(1949, kDoce),
       [](const std::string&, const std::string&) { return std::string(cor_textos::kAñosDistintos); },
       cor_textos::kTituloErrorDatos},
      // Years are taken by position: a gap, a repeat or a year out of order would shift them.
      {"first station with a gap before the first year", "1950 1\r\n1951 2\r\n1953 3\r\n" + anual(1954, once),
       anual(1950, kDoce), falta_1952},
      {"first station with a gap after the first year", anual(1950, {1, 2, 3, 4, 5}) + anual(1956, kDoce),
       anual(1950, kDoce),
       [](const std::string& r1, const std::string&) { return cor_textos::falta_año(r1, "1955"); }},
      {"first station repeats a year", anual(1950, {1, 2}) + anual(1951, kDoce), anual(1950, kDoce), falta_1952},
      {"second station with a gap", anual(1950, kDoce), anual(1950, {1, 2, 3, 4, 5, 6}) + anual(1957, kDoce),
       [](const std::string&, const std::string& r2) { return cor_textos::falta_año(r2, "1956"); }},
      {"second station repeats a year", anual(1950, kDoce), anual(1950, {1, 2, 3}) + anual(1952, kDoce),
       [](const std::string&, const std::string& r2) { return cor_textos::falta_año(r2, "1953"); }},
      {"second station out of order", anual(1950, kDoce),
       anual(1950, {1, 2, 3, 4, 5, 6, 7, 8}) + "1959 9\r\n1958 10\r\n" + anual(1960, {1, 2}),
       [](const std::string&, const std::string& r2) { return cor_textos::falta_año(r2, "1958"); }},
      {"second station with a gap before its end", anual(1950, kDoce), anual(1950, once) + "1962 1\r\n",
       [](const std::string&, const std::string& r2) { return cor_textos::falta_año(r2, "1961"); }},
  };
  // The names uno.txt and dos.txt are rewritten for each case, and the valid station always sits
  // between them.
  for (const Caso& c : casos) {
    const std::string r1 = escribir(dir, "uno.txt", c.primera);
    const std::string r2 = escribir(dir, "dos.txt", c.segunda);
    const Lectura l = leer_estaciones(ejecucion({r1, bien, r2}), ',');
    ASSERT_TRUE(l.fallo) << c.nombre;
    // The message and the title are compared together; only the case with a different first year
    // expects kTituloErrorDatos, and the rest keep kAppTitle.
    EXPECT_EQ(*l.fallo, (Fallo{c.mensaje(r1, r2), c.titulo})) << c.nombre;
  }
  // A file that cannot be read.
  const Lectura l = leer_estaciones(ejecucion({bien, dir.str()}), ',');
  ASSERT_TRUE(l.fallo);
  EXPECT_EQ(l.fallo->mensaje, mensaje_lectura(dir.str()));
}

TEST(Ajuste, TheMajorAxisOfFourPoints) {
  // Points symmetric about y = x: s2x = s2y = 1.25, sxy = 0.75, eigenvalues 0.5 and 2.
  const Ajuste a = ajustar({0, 1, 2, 3}, {1, 0, 3, 2});
  ASSERT_TRUE(a.valido);
  EXPECT_EQ(a.n, 4);
  EXPECT_EQ(a.mx, 1.5);
  EXPECT_EQ(a.s2x, 1.25);
  EXPECT_EQ(a.s2y, 1.25);
  EXPECT_EQ(a.sxy, 0.75);
  EXPECT_EQ(a.landa1, 0.5);
  EXPECT_EQ(a.landa2, 2);
  EXPECT_DOUBLE_EQ(a.r, 0.6);
  EXPECT_EQ(a.v, 1);
  EXPECT_EQ(a.w, 0);
  EXPECT_DOUBLE_EQ(a.sigma, std::sqrt(0.5));
  EXPECT_DOUBLE_EQ(banda(a), 2);  // 2σ at right angles is 2 vertically on a 45° line
}

TEST(Ajuste, PointsThatGiveNoLine) {
  struct Caso {
    const char* nombre;
    std::vector<double> x, y;
  };
  // Each case lacks a line: fewer than two points, zero spread on one axis, or zero covariance. In
  // the last case the x deviations 0,-1,0,1 against the y deviations -2,0,2,0 sum to zero.
  const Caso casos[] = {
      {"no point", {}, {}},
      {"one point", {3}, {4}},
      {"constant x", {5, 5, 5}, {1, 2, 3}},
      {"constant y", {1, 2, 3}, {7, 7, 7}},
      {"no covariance", {0, 1, 0, 1}, {0, 0, 1, 1}},
      {"no covariance, wider in y", {1, 0, 1, 2}, {0, 2, 4, 2}},
  };
  for (const Caso& c : casos) EXPECT_FALSE(ajustar(c.x, c.y).valido) << c.nombre;
}

TEST(Ajuste, CollinearPointsGiveARealDeviationOfZero) {
  // Rounding may make the smaller eigenvalue a hair below zero; its root is 0, never NaN.
  std::vector<double> x, y;
  // 24 points exactly on y = 2x + 10.
  for (int i = 0; i < 24; ++i) {
    x.push_back(0.1 * i + 1.3);
    y.push_back(2 * x.back() + 10);
  }
  const Ajuste a = ajustar(x, y);
  ASSERT_TRUE(a.valido);
  EXPECT_FALSE(std::isnan(a.sigma));
  EXPECT_NEAR(a.sigma, 0, 1e-6);
  EXPECT_NEAR(a.v, 2, 1e-12);
  EXPECT_NEAR(a.w, 10, 1e-12);
}

class Correlacion_ : public ::testing::Test {
 protected:
  // Writes e1.txt, e2.txt and so on in order. The read state is moved into the fixture so tests
  // can inspect the fitted lines after correlacionar, and the read failure is only an EXPECT.
  Correlacion correr(const std::vector<std::string>& contenidos, int16_t a_inicio, int16_t a_fin,
                     double coeficiente, char separador) {
    std::vector<std::string> ficheros;
    for (size_t i = 0; i < contenidos.size(); ++i)
      ficheros.push_back(escribir(dir, "e" + std::to_string(i + 1) + ".txt", contenidos[i]));
    ejecucion = {ficheros, a_inicio, a_fin, coeficiente, dir.file("informe.txt")};
    Lectura l = leer_estaciones(ejecucion, separador);
    EXPECT_FALSE(l.fallo);
    estado = std::move(l.estado);
    return correlacionar(estado, ejecucion, separador);
  }
  // The line must be bounded by CRLF on both sides, so text that only starts the same way does not
  // match; a line at the very start or end of the report cannot match.
  static bool contiene(const std::string& texto, const std::string& linea) {
    return texto.find("\r\n" + linea + "\r\n") != std::string::npos;
  }
  platform::TempDir dir;
  Ejecucion ejecucion;
  EstadoCorrelacion estado;
};

TEST_F(Correlacion_, MonthlyStationsOnTheLineTwoXPlusTen) {
  // Two years of months; y = 2x + 10 exactly where both are present. A -1, another negative
  // value and a missing y leave their months out; a 0 enters.
  std::vector<double> x, y;
  for (int i = 0; i < 24; ++i) {
    // Month 5 has x = 0 and y = 10, a valid point.
    x.push_back(i == 5 ? 0 : 3 + i);
    y.push_back(2 * x.back() + 10);
  }
  x[7] = -1;
  x[8] = -3;
  y[9] = -1;
  for (const char separador : {',', '.'}) {
    const std::string d(1, separador);
    // 24 months minus x[7], x[8] and y[9] leaves the 21 points that the report counts as treated.
    const Correlacion c = correr({mensual(1990, x), mensual(1990, y)}, 1990, 1991, 0.8, separador);
    ASSERT_FALSE(c.fallo);
    for (const std::string& linea : std::vector<std::string>{
             "    Datos de Partida: 24 ", "    Datos por Año: 12 ", "    Años: 2 ",
          "    Coeficiente de Correlación Y= 01" + d + "0000", "    Desviación Típica =0" + d + "0000",
          "    ** Coeficiente de Correlación Dentro de Tolerancia", "    V: 2" + d + "0000",
          "    W: 10" + d + "0000", "    V: 0" + d + "5000", "    W: -5" + d + "0000",
          "    Número de Estaciones Tratadas:  2 ", "    Número de Datos Tratados:  21 "})
      EXPECT_TRUE(contiene(c.informe.bytes(), platform::utf8ToCp1252(linea))) << linea;
    EXPECT_EQ(c.informe.bytes().find("NaN"), std::string::npos);
    // recta_v[1][2] fits station 2 from station 1; the inverse line x = 0.5y - 5 sits at [2][1].
    EXPECT_NEAR(estado.recta_v[1][2], 2, 1e-12);
    EXPECT_NEAR(estado.recta_v[2][1], 0.5, 1e-12);
    EXPECT_NEAR(estado.recta_w[2][1], -5, 1e-12);
    EXPECT_EQ(estado.coeficiente_admisible, 0.8);
  }
}

TEST_F(Correlacion_, APairWithoutALineStopsTheRun) {
  const std::string a = anual(1990, {1, 2, 3, 4});
  struct Caso {
    const char* nombre;
    std::string segunda;
  };
  const Caso casos[] = {
      {"one common point", anual(1990, {-1, -1, 3, -1})},
      {"constant station", anual(1990, {7, 7, 7, 7})},
      {"every value missing", anual(1990, {-1, -2, -1, -1})},
  };
  for (const Caso& c : casos) {
    // The middle station does have a line with the first one; the failing pair is e1 with e3, and
    // the message uses bare file names.
    const Correlacion r = correr({a, anual(1990, {2, 4, 6, 9}), c.segunda}, 1990, 1993, 0.8, ',');
    ASSERT_TRUE(r.fallo) << c.nombre;
    EXPECT_EQ(r.fallo->mensaje, cor_textos::sin_recta("e1.txt", "e3.txt")) << c.nombre;
    // A stopped run leaves the report with no bytes.
    EXPECT_TRUE(r.informe.bytes().empty());
  }
}

TEST_F(Correlacion_, EveryPassDropsExactlyThePointsOutsideItsBands) {
  // Eleven points close to y = x and one off: the first pass drops it, the second finds
  // every point inside, still below the admissible coefficient.
  const Correlacion c = correr({anual(1990, {10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 120}),
                                anual(1990, {12, 18, 33, 39, 52, 58, 71, 79, 120, 102, 108, 122})},
                               1990, 2001, 0.9999, '.');
  ASSERT_FALSE(c.fallo);
  EXPECT_TRUE(contiene(c.informe.bytes(), "    Puntos Fuera de Tolerancia:  1 "));
  EXPECT_TRUE(contiene(c.informe.bytes(), platform::utf8ToCp1252("    ** Todos los Puntos dentro de las Bandas de Garantía")));
  EXPECT_TRUE(contiene(c.informe.bytes(), platform::utf8ToCp1252("    Número de Datos Tratados:  11 ")));
  // The expected fit is the same data without the ninth pair, and the stored line must equal it
  // exactly.
  const Ajuste ultimo = ajustar({10, 20, 30, 40, 50, 60, 70, 80, 100, 110, 120},
                                {12, 18, 33, 39, 52, 58, 71, 79, 102, 108, 122});
  EXPECT_EQ(estado.recta_v[1][2], ultimo.v);
  EXPECT_EQ(estado.recta_w[1][2], ultimo.w);
  EXPECT_EQ(estado.desviacion_tipica[1][2], ultimo.sigma);
}

}  // namespace
}  // namespace correlacion
