/*
 * Tests validar_entradas. It checks the filled station rows and the shared boxes of the form and
 * returns a Validacion. The Validacion's message joins one CRLF-ended line per failed check, with
 * each check at most once and in a fixed order, and its station list holds the usable rows. Every
 * case runs under both decimal separators, because the years box follows the separator while the
 * limits take either a point or a comma. The second test checks the values converted from a valid
 * form.
 */
#include <gtest/gtest.h>

#include <functional>

#include "ti_prueba.h"
#include "typicalyears/ti_textos.h"
#include "typicalyears/ti_validacion.h"

namespace tipo {
namespace {

// Every expected line ends in CRLF, so the expected messages concatenate as L + N and so on; the
// cases fix the check order L, N, A, S, F, I, T, B.
const std::string L = std::string(ti_textos::kLimitesErroneos) + "\r\n";
const std::string N = std::string(ti_textos::kNoNumericos) + "\r\n";
const std::string A = std::string(ti_textos::kAñosFueraDeRango) + "\r\n";
const std::string S = std::string(ti_textos::kFaltanSeries) + "\r\n";
const std::string F = std::string(ti_textos::kFicherosNoEncontrados) + "\r\n";
const std::string I = std::string(ti_textos::kFaltaInforme) + "\r\n";
const std::string T = std::string(ti_textos::kFaltaTitulo) + "\r\n";
const std::string B = std::string(ti_textos::kFaltaBalance) + "\r\n";

// One case: a change applied to a fresh valid form, and the full message expected under each
// separator.
struct Caso {
  const char* nombre;
  std::function<void(EntradasTipo&, const platform::TempDir&)> cambio;
  std::string coma;   // the message under a "," separator
  std::string punto;  // and under "."
};

TEST(Validacion, EveryFailedCheckOnceInItsFixedOrder) {
  platform::TempDir dir;
  // The series files exist but are empty, and the "valid" case still passes, so the check looks
  // only at the file's existence and not at its contents.
  const std::string s1 = ti_prueba::escribir(dir, "s1.txt", "");
  const std::string s2 = ti_prueba::escribir(dir, "s2.txt", "");
  // Row "Estacion 3" is used; the other rows are empty.
  const auto base = [&] {
    EntradasTipo e;
    e.filas[2] = {s1, "5", "300", "600"};
    e.resultados = dir.file("informe.txt");
    e.balance = dir.file("balance.txt");
    e.informe = "Titulo";
    return e;
  };
  using E = EntradasTipo;
  using D = const platform::TempDir&;
  // Row 2 is the only row that base fills.
  const auto fila = [](E& e) -> FilaEstacion& { return e.filas[2]; };
  // Traced rules: an empty limit reports L even when the other limit is not a number. Empty years
  // count as not numeric. Years must lie in 1 to 200, and 65537 does not wrap to 1. Under ',' the
  // value "0,5" rounds half to even to 0, which is out of range. The limits accept a point or a
  // comma under either separator but reject "1.350,5". The values 700.5 and "700,5" count as equal
  // limits.
  const Caso casos[] = {
      {"valid", [](E&, D) {}, "", ""},
      {"lower empty", [&](E& e, D) { fila(e).inferior.clear(); }, L, L},
      {"upper empty", [&](E& e, D) { fila(e).superior.clear(); }, L, L},
      {"equal limits", [&](E& e, D) { fila(e).superior = "300"; }, L, L},
      {"upper below lower", [&](E& e, D) { fila(e).superior = "200"; }, L, L},
      {"lower not a number", [&](E& e, D) { fila(e).inferior = "trescientos"; }, N, N},
      {"upper not a number, lower empty", [&](E& e, D) { fila(e).inferior.clear(); fila(e).superior = "x"; }, L, L},
      {"years empty", [&](E& e, D) { fila(e).años.clear(); }, N, N},
      {"years not a number", [&](E& e, D) { fila(e).años = "cinco"; }, N, N},
      {"years filled, a limit empty", [&](E& e, D) { fila(e).inferior.clear(); }, L, L},
      {"years empty, a limit empty", [&](E& e, D) { fila(e).años.clear(); fila(e).superior.clear(); }, L + N, L + N},
      {"no years", [&](E& e, D) { fila(e).años = "0"; }, A, A},
      {"negative years", [&](E& e, D) { fila(e).años = "-3"; }, A, A},
      {"200 years", [&](E& e, D) { fila(e).años = "200"; }, "", ""},
      {"201 years", [&](E& e, D) { fila(e).años = "201"; }, A, A},
      {"beyond 16 bits", [&](E& e, D) { fila(e).años = "70000"; }, A, A},
      {"would wrap to 1", [&](E& e, D) { fila(e).años = "65537"; }, A, A},
      {"years with a decimal comma", [&](E& e, D) { fila(e).años = "2,5"; }, "", N},
      {"years with a decimal point", [&](E& e, D) { fila(e).años = "3.5"; }, N, ""},
      {"half years round to even", [&](E& e, D) { fila(e).años = "0,5"; }, A, N},
      {"limit with a decimal point", [&](E& e, D) { fila(e).superior = "350.5"; }, "", ""},
      {"limit with a decimal comma", [&](E& e, D) { fila(e).superior = "350,5"; }, "", ""},
      {"limit with a group separator", [&](E& e, D) { fila(e).superior = "1.350,5"; }, N, N},
      {"equal limits, one with a point", [&](E& e, D) { fila(e).inferior = "700.5"; fila(e).superior = "700,5"; }, L, L},
      {"decimal limits out of order", [&](E& e, D) { fila(e).inferior = "600,5"; fila(e).superior = "600.25"; }, L, L},
      {"no series", [&](E& e, D) { fila(e).series.clear(); }, S, S},
      {"missing file", [&](E& e, D d) { fila(e).series = d.file("falta.txt"); }, F, F},
      {"a folder is no file", [&](E& e, D d) { fila(e).series = d.str(); }, F, F},
      {"no report", [](E& e, D) { e.resultados.clear(); }, I, I},
      {"no title", [](E& e, D) { e.informe.clear(); }, T, T},
      {"no balance file", [](E& e, D) { e.balance.clear(); }, B, B},
      {"every box empty", [](E& e, D) { e = EntradasTipo{}; }, S + I + T + B, S + I + T + B},
      {"an unused row is not checked", [](E& e, D) { e.filas[5] = {"", "x", "", "9"}; }, "", ""},
      {"two rows failing the same check",
       [&](E& e, D) {
         // A second row failing the limit check still adds only one L line.
         e.filas[6] = {s2, "4", "", "500"};
         fila(e).superior.clear();
       },
       L, L},
      {"everything at once",
       [&](E& e, D d) {
         // Row 2 gives L (empty lower) and A (zero years). Row 4 gives N ("x") and F (missing
         // file). S is absent because some row names a series.
         e.filas[2] = {s1, "0", "", "600"};
         e.filas[4] = {d.file("falta.txt"), "x", "1", "2"};
         e.resultados.clear();
         e.informe.clear();
         e.balance.clear();
       },
       L + N + A + F + I + T + B, L + N + A + F + I + T + B},
  };
  // The whole table runs once per separator, and each case starts from a new base form.
  for (const char separador : {',', '.'}) {
    for (const Caso& c : casos) {
      EntradasTipo e = base();
      c.cambio(e, dir);
      const Validacion v = validar_entradas(e, separador);
      const std::string& esperado = separador == ',' ? c.coma : c.punto;
      EXPECT_EQ(v.mensaje(), esperado) << c.nombre << " under '" << separador << "'";
      // correcta holds exactly when the message is empty.
      EXPECT_EQ(v.correcta(), esperado.empty()) << c.nombre;
    }
  }
}

TEST(Validacion, StationsOfAValidFormInRowOrder) {
  platform::TempDir dir;
  EntradasTipo e;
  // The rows are filled out of order, yet the stations come back in row order with their row
  // index. The value " 30 " is trimmed to 30, "12,5" rounds half to even to 12, and "250,25" and
  // "350.5" are both read.
  e.filas[6] = {ti_prueba::escribir(dir, "b.txt", ""), "12,5", "100", "350.5"};
  e.filas[2] = {ti_prueba::escribir(dir, "a.txt", ""), " 30 ", "250,25", "900"};
  e.resultados = "i";
  e.balance = "b";
  e.informe = "t";
  const Validacion v = validar_entradas(e, ',');
  ASSERT_TRUE(v.correcta());
  ASSERT_EQ(v.estaciones.size(), 2u);
  EXPECT_EQ(v.estaciones[0].fila, 2);
  EXPECT_EQ(v.estaciones[0].ruta, e.filas[2].series);
  EXPECT_EQ(v.estaciones[0].años, 30);
  EXPECT_EQ(v.estaciones[0].inferior, 250.25);
  EXPECT_EQ(v.estaciones[0].superior, 900);
  EXPECT_EQ(v.estaciones[1].fila, 6);
  EXPECT_EQ(v.estaciones[1].años, 12);  // half to even
  EXPECT_EQ(v.estaciones[1].superior, 350.5);
}

}  // namespace
}  // namespace tipo
