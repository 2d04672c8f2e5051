// The classification of the years, the cut of the values, and the parts of the report and
// the balance file that the golden run does not reach.

#include <gtest/gtest.h>

#include "ti_prueba.h"
#include "typicalyears/ti_calculo.h"

namespace tipo {
namespace {

Registro registro(double año, const std::array<double, 12>& meses) {
  Registro r{};
  r[0] = año;
  for (int m = 0; m < 12; ++m) r[m + 1] = meses[m];
  return r;
}

// Twelve months of a year whose exact total is `total` (all values are exact in binary).
std::array<double, 12> año(double total) {
  std::array<double, 12> m{};
  m.fill(10);
  m[0] = total - 110;
  return m;
}

TEST(Clasificacion, LimitsBelongToTheDryAndTheMediumYears) {
  struct Caso {
    double total;
    int secos, humedos;
  };
  // Limits 300 and 600.
  const Caso casos[] = {
      {299.5, 1, 0}, {300, 1, 0}, {300.25, 0, 0}, {599.75, 0, 0}, {600, 0, 0}, {600.25, 0, 1}, {1200, 0, 1},
  };
  for (const Caso& c : casos) {
    const AñosTipo t = clasificar({registro(1990, año(c.total))}, 1, 300, 600);
    EXPECT_EQ(t.años_secos, c.secos) << c.total;
    EXPECT_EQ(t.años_humedos, c.humedos) << c.total;
  }
}

TEST(Clasificacion, MeansOfTheDryTheWetAndAllTheYears) {
  const std::vector<Registro> tabla = {
      registro(1990, año(200)),  // dry
      registro(1991, año(400)),  // medium
      registro(1993, año(800)),  // wet; the gap in the years does not matter
      registro(1994, año(250)),  // dry
      registro(1995, año(5000)), // beyond the years asked: not used
  };
  const AñosTipo t = clasificar(tabla, 4, 300, 600);
  EXPECT_EQ(t.años_secos, 2);
  EXPECT_EQ(t.años_humedos, 1);
  EXPECT_EQ(t.secos[0], (90 + 140) / 2.0);
  EXPECT_EQ(t.secos[5], 10);
  EXPECT_EQ(t.humedos[0], 690);
  EXPECT_EQ(t.medios[0], (90 + 290 + 690 + 140) / 4.0);  // all four years, not the medium one alone
  EXPECT_EQ(t.total_secos, 225);
  EXPECT_EQ(t.total_medios, (200 + 400 + 800 + 250) / 4.0);
  EXPECT_EQ(t.total_humedos, 800);
}

TEST(Clasificacion, NoDryOrNoWetYearsGiveZeros) {
  const AñosTipo t = clasificar({registro(1990, año(400)), registro(1991, año(500))}, 2, 300, 600);
  EXPECT_EQ(t.años_secos, 0);
  EXPECT_EQ(t.años_humedos, 0);
  EXPECT_EQ(t.secos, (std::array<double, 12>{}));
  EXPECT_EQ(t.humedos, (std::array<double, 12>{}));
  EXPECT_EQ(t.total_secos, 0);
  EXPECT_EQ(t.total_humedos, 0);
  EXPECT_EQ(t.total_medios, 450);
}

TEST(Cortar, KeepsSevenCharactersButNeverTheMagnitude) {
  const std::pair<const char*, const char*> casos[] = {
      {"0", "0"},
      {"123,456789", "123,456"},
      {"123.456789", "123.456"},
      {"33,3333333333333", "33,3333"},
      {"1234567,5", "1234567"},
      {"123456,7", "123456,"},
      {"-12,3456789", "-12,345"},
      {"-1234567,5", "-1234567,5"},  // the 7 characters would drop a digit of the whole part
      {"12345678", "12345678"},
      {"12345678,25", "12345678,25"},
      {"1,23456789E-05", "1,23456789E-05"},  // nor its exponent
      {"1,5E+15", "1,5E+15"},
  };
  for (const auto& [texto, esperado] : casos) EXPECT_EQ(cortar(texto), esperado) << texto;
}

TEST(Informe, AStationWithoutDryOrWetYearsWritesZeros) {
  EstacionTipo estacion{0, "/datos/serie.txt", 1, 300, 600};
  const ResultadoEstacion r{estacion, clasificar({registro(1990, año(400))}, 1, 300, 600)};
  EXPECT_EQ(texto_balance({r}),
            "Seco,0,0,0,0,0,0,0,0,0,0,0,0\r\n"
            "Medio,10,10,10,290,10,10,10,10,10,10,10,10\r\n"
            "Humedo,0,0,0,0,0,0,0,0,0,0,0,0\r\n");
  const std::string informe = texto_informe("T", {r}, ',').bytes();
  EXPECT_NE(informe.find(" Enero                  0           290             0\r\n"), std::string::npos);
  EXPECT_NE(informe.find(" TOTAL:                 0           400             0\r\n"), std::string::npos);
  EXPECT_NE(informe.find(" A\xF1o Tipo SECO: Media de a\xF1os secos 0 A\xF1os\r\n"), std::string::npos);
  EXPECT_NE(informe.find(" A\xF1o Tipo HUMEDO: Media de a\xF1os h\xFAmedos 0 A\xF1os\r\n"), std::string::npos);
  // The station is the file-name part of the path.
  EXPECT_NE(informe.find("  Estaci\xF3n: serie.txt\r\n"), std::string::npos);
}

TEST(Informe, AMeanLongerThanSevenCharactersIsCutNotRounded) {
  std::array<double, 12> m{};
  m[0] = 123.456789;
  const ResultadoEstacion r{{0, "s.txt", 1, -1, 1000}, clasificar({registro(1990, m)}, 1, -1, 1000)};
  EXPECT_EQ(texto_balance({r}),
            "Seco,0,0,0,0,0,0,0,0,0,0,0,0\r\n"
            "Medio,0,0,0,123.456,0,0,0,0,0,0,0,0\r\n"
            "Humedo,0,0,0,0,0,0,0,0,0,0,0,0\r\n");
  for (const char sep : {',', '.'}) {
    const std::string cortado = sep == ',' ? "123,456" : "123.456";
    const std::string informe = texto_informe("T", {r}, sep).bytes();
    EXPECT_NE(informe.find(" Enero                  0       " + cortado + "             0\r\n"), std::string::npos);
    // The limits are written whole in the locale's form.
    EXPECT_NE(informe.find(" A\xF1os Secos con valor menor de -1\r\n"), std::string::npos);
  }
}

}  // namespace
}  // namespace tipo
