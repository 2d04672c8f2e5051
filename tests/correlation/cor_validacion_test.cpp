/*
 * Tests for validar_entradas. Each case starts from the fixture's valid entries, changes one thing
 * and compares the joined message under both decimal separators. The later tests check how the
 * coefficient box is rewritten and which value is handed over, and how the filled series boxes
 * become the run's list of stations. The fixture writes its two series files into its own
 * temporary folder, and base() builds fresh entries for every case, so no case sees another's
 * changes.
 */
#include <gtest/gtest.h>

#include <functional>

#include "cor_prueba.h"
#include "correlation/cor_textos.h"
#include "correlation/cor_validacion.h"

namespace correlacion {
namespace {

// Each expected message is a fixed text plus CRLF. When several checks fail, the messages are
// joined in the fixed order series, coefficient, years, report, files, as the last two cases spell
// out.
const std::string kSeries = std::string(cor_textos::kFaltanSeries) + "\r\n";
const std::string kCoef = std::string(cor_textos::kCoeficienteIncorrecto) + "\r\n";
const std::string kAños = std::string(cor_textos::kAñosIncorrectos) + "\r\n";
const std::string kInforme = std::string(cor_textos::kFaltaInforme) + "\r\n";
const std::string kFicheros = std::string(cor_textos::kFicherosNoEncontrados) + "\r\n";

using E = EntradasCorrelacion;
using D = const platform::TempDir&;

// cambio edits the valid entries. coma and punto are the expected messages under each separator,
// and they differ only for years written with a decimal mark.
struct Caso {
  const char* nombre;
  std::function<void(E&, D)> cambio;
  std::string coma;   // the message under a "," separator
  std::string punto;  // and under "."
};

class Validar : public ::testing::Test {
 protected:
  // Two series in boxes 1 and 4, years 1960 to 1990, coefficient "0,8" and a report in the test
  // folder pass every check under either separator. The "valid" case relies on this.
  E base() const {
    E e;
    e.series[1] = s1;
    e.series[4] = s2;
    e.a_inicio = "1960";
    e.a_fin = "1990";
    e.coeficiente = "0,8";
    e.resultados = dir.file("informe.txt");
    return e;
  }
  // dir is declared before s1 and s2 because members are built in declaration order, and escribir
  // writes into dir. Moving it below them would write into a folder that is not yet made.
  platform::TempDir dir;
  const std::string s1 = cor_prueba::escribir(dir, "s1.txt", "1960 1\r\n");
  const std::string s2 = cor_prueba::escribir(dir, "s2.txt", "1960 2\r\n");
};

TEST_F(Validar, EveryFailedCheckInItsFixedOrder) {
  // Year 0 passes but -5 fails, and equal years fail, so the start must come strictly before the
  // end. 67535 is rejected even though 67535 − 65536 = 1999 would pass as a 16-bit year. A year
  // with the separator's own decimal mark ("1960,4" under ',') gives no message, while the other
  // mark does.
  const Caso casos[] = {
      {"valid", [](E&, D) {}, "", ""},
      {"one series", [](E& e, D) { e.series[4].clear(); }, kSeries, kSeries},
      {"empty coefficient", [](E& e, D) { e.coeficiente.clear(); }, kCoef, kCoef},
      {"coefficient above 1", [](E& e, D) { e.coeficiente = "1,01"; }, kCoef, kCoef},
      {"negative coefficient", [](E& e, D) { e.coeficiente = "-0,1"; }, kCoef, kCoef},
      {"coefficient not a number", [](E& e, D) { e.coeficiente = "ocho"; }, kCoef, kCoef},
      {"coefficient 1", [](E& e, D) { e.coeficiente = "1"; }, "", ""},
      {"coefficient 0", [](E& e, D) { e.coeficiente = "0"; }, "", ""},
      {"coefficient .8", [](E& e, D) { e.coeficiente = ".8"; }, "", ""},
      {"coefficient 0.8", [](E& e, D) { e.coeficiente = "0.8"; }, "", ""},
      {"years in order", [](E& e, D) { e.a_inicio = "1960"; e.a_fin = "1990"; }, "", ""},
      {"years reversed", [](E& e, D) { e.a_inicio = "1990"; e.a_fin = "1960"; }, kAños, kAños},
      {"years equal", [](E& e, D) { e.a_fin = "1960"; }, kAños, kAños},
      {"negative year", [](E& e, D) { e.a_inicio = "-5"; }, kAños, kAños},
      {"year 0", [](E& e, D) { e.a_inicio = "0"; }, "", ""},
      {"empty year", [](E& e, D) { e.a_fin.clear(); }, kAños, kAños},
      {"year not a number", [](E& e, D) { e.a_fin = "mil"; }, kAños, kAños},
      {"year beyond 16 bits", [](E& e, D) { e.a_fin = "40000"; }, kAños, kAños},
      {"year that would wrap to a small one", [](E& e, D) { e.a_fin = "67535"; }, kAños, kAños},
      {"year with a decimal comma", [](E& e, D) { e.a_inicio = "1960,4"; }, "", kAños},
      {"year with a decimal point", [](E& e, D) { e.a_inicio = "1960.4"; }, kAños, ""},
      {"no report", [](E& e, D) { e.resultados.clear(); }, kInforme, kInforme},
      {"missing file", [](E& e, D d) { e.series[8] = d.file("falta.txt"); }, kFicheros, kFicheros},
      {"a folder is no file", [](E& e, D d) { e.series[8] = d.str(); }, kFicheros, kFicheros},
      {"one series, no coefficient, equal years, no report",
       [](E& e, D) {
         e.series[4].clear();
         e.coeficiente.clear();
         e.a_fin = "1960";
         e.resultados.clear();
       },
       kSeries + kCoef + kAños + kInforme, kSeries + kCoef + kAños + kInforme},
      {"everything",
       [](E& e, D d) {
         // Emptying every field and putting a missing file in box 0 leaves one series that is also
         // not found, so all five messages appear in order.
         e = E{};
         e.series[0] = d.file("falta.txt");
       },
       kSeries + kCoef + kAños + kInforme + kFicheros, kSeries + kCoef + kAños + kInforme + kFicheros},
  };
  // Every case runs once per separator, each time from a fresh base().
  for (const char separador : {',', '.'}) {
    for (const Caso& c : casos) {
      E e = base();
      c.cambio(e, dir);
      const Validacion v = validar_entradas(e, separador);
      EXPECT_EQ(v.mensaje(), separador == ',' ? c.coma : c.punto) << c.nombre << " under " << separador;
      // correcta() has to agree with an empty message in every case.
      EXPECT_EQ(v.correcta(), v.mensaje().empty()) << c.nombre;
    }
  }
}

TEST_F(Validar, TheCoefficientBoxShowsTheTextTheRunReads) {
  struct Caso {
    const char* texto;
    const char* coma;  // the box after the check under ","
    const char* punto;  // and under "."
    double valor;       // the coefficient handed over (when valid)
  };
  // The box is rewritten with the separator's decimal mark, and a leading mark gets a 0 (".8"
  // becomes "0,8" or "0.8"), even for the invalid ".x". "0,8" is accepted under '.' as well,
  // unlike years. A valor of -1 marks the cases expected to fail.
  const Caso casos[] = {
      {".8", "0,8", "0.8", 0.8},  {"0.8", "0,8", "0.8", 0.8},   {"0,8", "0,8", "0.8", 0.8},
      {"1", "1", "1", 1},         {"0,85", "0,85", "0.85", 0.85}, {".x", "0.x", "0.x", -1},
      {"1,01", "1,01", "1.01", -1}, {"", "", "", -1},
  };
  for (const char separador : {',', '.'}) {
    for (const Caso& c : casos) {
      E e = base();
      e.coeficiente = c.texto;
      const Validacion v = validar_entradas(e, separador);
      EXPECT_EQ(v.texto_coeficiente, separador == ',' ? c.coma : c.punto) << c.texto;
      if (c.valor >= 0) {
        ASSERT_TRUE(v.correcta()) << c.texto;
        EXPECT_EQ(v.ejecucion.coeficiente, c.valor) << c.texto;
      } else {
        // For a rejected coefficient, v.coeficiente is expected to be true.
        EXPECT_TRUE(v.coeficiente) << c.texto;
      }
    }
  }
}

// Empty boxes are skipped. Boxes 0, 2 and 8 become three stations in box order, and the same file
// may appear twice.
TEST_F(Validar, TheFilledBoxesBecomeTheStationsInBoxOrder) {
  E e = base();
  e.series = {};
  e.series[0] = s1;
  e.series[2] = s2;
  e.series[8] = s1;
  Validacion v = validar_entradas(e, ',');
  ASSERT_TRUE(v.correcta());
  EXPECT_EQ(v.ejecucion.ficheros, (std::vector<std::string>{s1, s2, s1}));
  EXPECT_EQ(v.ejecucion.a_inicio, 1960);
  EXPECT_EQ(v.ejecucion.a_fin, 1990);
  EXPECT_EQ(v.ejecucion.resultados, e.resultados);

  // All nine boxes filled give nine stations, even with the same file in each.
  e.series.fill(s2);
  v = validar_entradas(e, ',');
  ASSERT_TRUE(v.correcta());
  EXPECT_EQ(v.ejecucion.ficheros.size(), 9u);
}

}  // namespace
}  // namespace correlacion
