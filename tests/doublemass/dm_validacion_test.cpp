/*
 * Tests validar_entradas, which gathers every failed check of a double-mass form into one message.
 * The message lines come in a fixed order: series, years, report, title, files. Years are read
 * with the decimal separator passed in. A valid form also yields its years and series count, and
 * proceso_de turns these into the boxes and paths the run uses.
 */
#include <gtest/gtest.h>

#include <functional>

#include "doublemass/dm_textos.h"
#include "doublemass/dm_validacion.h"
#include "dm_prueba.h"

namespace doblemasa {
namespace {

// Each failed check adds its text and "\r\n", so several faults make a plain concatenation of
// these lines.
const std::string kSeries = std::string(dm_textos::kFaltanSeries) + "\r\n";
const std::string kAños = std::string(dm_textos::kAñosIncorrectos) + "\r\n";
const std::string kInforme = std::string(dm_textos::kFaltaInforme) + "\r\n";
const std::string kTitulo = std::string(dm_textos::kFaltaTitulo) + "\r\n";
const std::string kFicheros = std::string(dm_textos::kFicherosNoEncontrados) + "\r\n";

struct Caso {
  const char* nombre;
  std::function<void(EntradasDobleMasa&, const platform::TempDir&)> cambio;
  std::string coma;   // the message under a "," separator
  std::string punto;  // and under "."
};

TEST(Validacion, EveryFailedCheckInItsFixedOrder) {
  platform::TempDir dir;
  const std::string s1 = dm_prueba::escribir(dir, "s1.txt", "1990 1\r\n");
  const std::string s2 = dm_prueba::escribir(dir, "s2.txt", "1990 2\r\n");
  // A valid form has two existing series files, years 1990 to 1999 and a title. Its report path
  // names a file not yet written, and that passes.
  const auto base = [&] {
    EntradasDobleMasa e;
    e.series[1] = s1;
    e.series[4] = s2;  // any two boxes serve
    e.a_inicio = "1990";
    e.a_fin = "1999";
    e.informe = dir.file("informe.txt");
    e.titulo = "Titulo";
    return e;
  };
  using E = EntradasDobleMasa;
  using D = const platform::TempDir&;
  // The span counts both ends. 1 to 32767 passes, but 0 to 32767 is 32768 years and fails. 67535
  // would be 1999 after wrapping at 65536, yet it fails. Only the active separator is a decimal
  // mark: under '.', "1.990" is 1.99, rounds to 2 and passes. Under ',', "1999,5" and "1999,9"
  // both round to 2000 and fail as equal.
  const Caso casos[] = {
      {"valid", [](E&, D) {}, "", ""},
      {"one series", [](E& e, D) { e.series[4].clear(); }, kSeries, kSeries},
      {"first equals last", [](E& e, D) { e.a_inicio = "1999"; }, kAños, kAños},
      {"first after last", [](E& e, D) { e.a_inicio = "2000"; }, kAños, kAños},
      {"not a number", [](E& e, D) { e.a_fin = "dos mil"; }, kAños, kAños},
      {"empty year", [](E& e, D) { e.a_inicio.clear(); }, kAños, kAños},
      {"negative year", [](E& e, D) { e.a_inicio = "-5"; }, kAños, kAños},
      {"beyond 16 bits", [](E& e, D) { e.a_fin = "40000"; }, kAños, kAños},
      {"wraps to a small year", [](E& e, D) { e.a_fin = "67535"; }, kAños, kAños},
      {"count beyond 16 bits", [](E& e, D) { e.a_inicio = "0"; e.a_fin = "32767"; }, kAños, kAños},
      {"largest span", [](E& e, D) { e.a_inicio = "1"; e.a_fin = "32767"; }, "", ""},
      {"decimal point", [](E& e, D) { e.a_inicio = "1990.4"; }, kAños, ""},
      {"decimal comma", [](E& e, D) { e.a_inicio = "1990,4"; }, "", kAños},
      {"group separator", [](E& e, D) { e.a_inicio = "1.990"; }, kAños, ""},
      {"first rounds up to the last", [](E& e, D) { e.a_inicio = "1999,5"; e.a_fin = "1999,9"; },
       kAños, kAños},
      {"no report", [](E& e, D) { e.informe.clear(); }, kInforme, kInforme},
      {"no title", [](E& e, D) { e.titulo.clear(); }, kTitulo, kTitulo},
      {"missing file", [](E& e, D d) { e.series[7] = d.file("falta.txt"); }, kFicheros, kFicheros},
      {"a folder is no file", [](E& e, D d) { e.series[7] = d.str(); }, kFicheros, kFicheros},
      {"title, report and one series",
       [](E& e, D) {
         // The fields are cleared in reverse of the message's order, and the message still lists
         // series, report, title.
         e.titulo.clear();
         e.informe.clear();
         e.series[1].clear();
       },
       kSeries + kInforme + kTitulo, kSeries + kInforme + kTitulo},
      {"everything",
       [](E& e, D d) {
         // An empty form with one missing file in box 0 fails every check: a single series, empty
         // years, no report, no title and a file not found.
         e = EntradasDobleMasa{};
         e.series[0] = d.file("falta.txt");
       },
       kSeries + kAños + kInforme + kTitulo + kFicheros, kSeries + kAños + kInforme + kTitulo + kFicheros},
  };
  // Every case runs under both separators, and only the decimal cases differ between them.
  for (const char separador : {',', '.'}) {
    for (const Caso& c : casos) {
      EntradasDobleMasa e = base();
      c.cambio(e, dir);
      const Validacion v = validar_entradas(e, separador);
      const std::string& esperado = separador == ',' ? c.coma : c.punto;
      EXPECT_EQ(v.mensaje(), esperado) << c.nombre << " under '" << separador << "'";
      // correcta() holds exactly when the message is empty.
      EXPECT_EQ(v.correcta(), esperado.empty()) << c.nombre;
    }
  }
}

TEST(Validacion, PublicValuesOfAValidForm) {
  platform::TempDir dir;
  EntradasDobleMasa e;
  // The series files are empty, and the form still passes because they exist.
  e.series[2] = dm_prueba::escribir(dir, "a.txt", "");
  e.series[5] = dm_prueba::escribir(dir, "b.txt", "");
  e.series[8] = dm_prueba::escribir(dir, "c.txt", "");
  e.a_inicio = "1990,5";  // halves round to even
  e.a_fin = "2001,5";
  e.informe = dir.file("i.txt");
  e.titulo = "t";
  const Validacion v = validar_entradas(e, ',');
  ASSERT_TRUE(v.correcta());
  EXPECT_EQ(v.valores.primer_año, 1990);
  // 2001,5 rounds to the even 2002, so the span is 2002 - 1990 + 1 = 13 years.
  EXPECT_EQ(v.valores.ultimo_año, 2002);
  EXPECT_EQ(v.valores.numero_años, 13);
  EXPECT_EQ(v.valores.cuantas_series, 3);

  const ProcesoDobleMasa p = proceso_de(e, v.valores);
  // Used boxes come in ascending order, each path at the same position as its box.
  EXPECT_EQ(p.series_usadas, (std::vector<int16_t>{2, 5, 8}));
  EXPECT_EQ(p.rutas, (std::vector<std::string>{e.series[2], e.series[5], e.series[8]}));
}

}  // namespace
}  // namespace doblemasa
