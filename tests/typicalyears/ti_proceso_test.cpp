// The run without its window: the file checks and what they may empty, the refusals that
// keep every file, and the stations a run takes.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "platform/cp1252.h"
#include "platform/program_folder.h"
#include "platform/testing/scripted.h"
#include "common/common.h"
#include "ti_prueba.h"
#include "typicalyears/ti_proceso.h"
#include "typicalyears/ti_textos.h"

namespace tipo {
namespace {

using platform::messageEvent;
using ti_prueba::año_de;
using ti_prueba::escribir;
using ti_prueba::leer;
using ti_prueba::serie;

// Tables placed in `dir`, such as Gum.txt and CORRETPT.DAT, count as program files, and TearDown
// checks that the scripted message boxes were used up.
class Proceso : public ::testing::Test {
 protected:
  // The program's folder is the test's, so that its tables can be named.
  void SetUp() override { platform::setProgramFolder(dir.str() + "/"); }
  void TearDown() override {
    EXPECT_TRUE(cajas.exhausted());
    platform::setProgramFolder(carpeta_anterior);
  }

  // Three years with totals 240, 480 and 720; the successful run shows they fall into the dry,
  // medium and wet classes.
  std::string tres_años() { return escribir(dir, "serie.txt", serie(1990, {año_de(240), año_de(480), año_de(720)})); }

  // The outputs before a run: both hold "viejo", or neither is there.
  void salidas_anteriores(bool habia) {
    // Clearing the events first means each pass checks only its own messages.
    cajas.events.clear();
    std::filesystem::remove(dir.file("informe.txt"));
    std::filesystem::remove(dir.file("balance.txt"));
    if (habia) {
      escribir(dir, "informe.txt", "viejo");
      escribir(dir, "balance.txt", "viejo");
    }
  }
  // What a refused run leaves of them: the same, also while its message is on screen.
  void salidas_intactas(const EntradasTipo& e, bool habia) {
    // The leer helper yields "<no se puede leer>" for a file that does not exist, so a missing
    // output must also still be missing.
    EXPECT_EQ(leer(e.resultados), habia ? "viejo" : "<no se puede leer>");
    EXPECT_EQ(leer(e.balance), habia ? "viejo" : "<no se puede leer>");
  }
  void vigilar_salidas(const EntradasTipo& e, bool habia) {
    // whileShown runs while a message box is on screen, so the outputs are checked at that moment
    // as well as after the run returns; `e` is captured by copy.
    cajas.whileShown = [this, e, habia](const std::string&) { salidas_intactas(e, habia); };
  }

  // Members are initialised before SetUp runs, so this keeps the folder as it was before SetUp
  // moves it to `dir`.
  const std::string carpeta_anterior = platform::programFolder();
  platform::ScriptedMessages cajas;
  platform::TempDir dir;
};

TEST_F(Proceso, WritesBothFilesAndSaysNothing) {
  EntradasTipo e = ti_prueba::una_estacion(dir, tres_años());
  ASSERT_TRUE(procesar_datos(e, ','));
  EXPECT_TRUE(cajas.events.empty());
  // Each month is its year's total divided by 12, for example 240 / 12 = 20, and every line ends
  // in CRLF.
  EXPECT_EQ(leer(e.balance),
            "Seco,20,20,20,20,20,20,20,20,20,20,20,20\r\n"
            "Medio,40,40,40,40,40,40,40,40,40,40,40,40\r\n"
            "Humedo,60,60,60,60,60,60,60,60,60,60,60,60\r\n");
  // rfind from position 0 returning 0 is a prefix test on the report.
  EXPECT_EQ(leer(e.resultados).rfind("\r\n\r\n       INFORME DE RESULTADOS      \r\n\r\n\r\n  Prueba\r\n", 0), 0u);
}

TEST_F(Proceso, FileChecksStopAtTheFirstFailure) {
  const EntradasTipo buena = ti_prueba::una_estacion(dir, tres_años());
  EntradasTipo e = buena;
  e.filas[5].series = dir.file("falta.txt");
  // The empty title would fail validation, but the file checks come first and the missing series
  // in row 5 is reported instead.
  e.informe.clear();  // not reached: the checks come first
  EXPECT_FALSE(procesar_datos(e, ','));
  EXPECT_EQ(cajas.events, std::vector<platform::Event>{messageEvent(mensaje_lectura(e.filas[5].series))});

  cajas.events.clear();
  e = buena;
  e.resultados = dir.file("no/existe/informe.txt");
  EXPECT_FALSE(procesar_datos(e, ','));
  EXPECT_EQ(cajas.events, std::vector<platform::Event>{messageEvent(mensaje_escritura(e.resultados))});

  cajas.events.clear();
  e = buena;
  // A balance path naming a directory fails the write check.
  e.balance = dir.str();
  EXPECT_FALSE(procesar_datos(e, ','));
  EXPECT_EQ(cajas.events, std::vector<platform::Event>{messageEvent(mensaje_escritura(e.balance))});
}

TEST_F(Proceso, AValidationFailureLeavesTheOutputsAsTheyWere) {
  for (const bool habia : {true, false}) {
    salidas_anteriores(habia);
    EntradasTipo e = ti_prueba::una_estacion(dir, tres_años());
    // An upper limit of 300 is refused with kLimitesErroneos, in the CRLF-terminated form of the
    // validation box.
    e.filas[0].superior = "300";
    vigilar_salidas(e, habia);
    EXPECT_FALSE(procesar_datos(e, ','));
    EXPECT_EQ(cajas.messageTexts(), std::vector<std::string>{std::string(ti_textos::kLimitesErroneos) + "\r\n"});
    salidas_intactas(e, habia);
  }
}

// An output is refused when it reaches a series file through the same path, a symlink, a hard
// link, ".." or "./", or when it reaches a program table directly, through a symlink or under a
// name in another case.
TEST_F(Proceso, AnOutputThatNamesAnInputOrAProgramFileIsRefusedBeforeAnyFileIsTouched) {
  const std::string ruta = tres_años();
  const std::string antes = leer(ruta);
  const std::string gum = escribir(dir, "Gum.txt", "tabla de Gumbel\r\n");
  escribir(dir, "CORRETPT.DAT", "tabla de Thornthwaite\r\n");
  std::filesystem::create_directory(dir.file("otra"));
  std::filesystem::create_symlink(ruta, dir.file("otra/enlace.txt"));
  std::filesystem::create_hard_link(ruta, dir.file("otra/duro.txt"));
  std::filesystem::create_symlink(gum, dir.file("otra/gum.txt"));
  const std::string arriba = dir.str() + "/otra/../serie.txt";
  const auto datos = [](const std::string& r) {
    return "No se puede escribir en " + r + " porque es uno de los ficheros de datos.";
  };
  const auto programa = [](const std::string& r) {
    return "No se puede utilizar " + r + " porque es un fichero del programa.";
  };
  // Each way of naming, as the report and as the balance file.
  const std::pair<std::string, std::string> nombres[] = {
      {ruta, datos(ruta)},
      {dir.file("otra/enlace.txt"), datos(dir.file("otra/enlace.txt"))},
      {dir.file("otra/duro.txt"), datos(dir.file("otra/duro.txt"))},
      {arriba, datos(arriba)},
      {dir.str() + "/./serie.txt", datos(dir.str() + "/./serie.txt")},
      {gum, programa(gum)},
      {dir.file("otra/gum.txt"), programa(dir.file("otra/gum.txt"))},
      {dir.file("corretpt.dat"), programa(dir.file("corretpt.dat"))},
  };
  for (const auto& [salida, mensaje] : nombres) {
    // The member pointer runs every name first as the report and then as the balance file.
    for (std::string EntradasTipo::*campo : {&EntradasTipo::resultados, &EntradasTipo::balance}) {
      cajas.events.clear();
      // Both outputs are reset to "viejo" on each pass, so any write would show up.
      escribir(dir, "informe.txt", "viejo");
      escribir(dir, "balance.txt", "viejo");
      EntradasTipo e = ti_prueba::una_estacion(dir, ruta);
      e.*campo = salida;
      EXPECT_FALSE(procesar_datos(e, ',')) << salida;
      EXPECT_EQ(cajas.messageTexts(), std::vector<std::string>{mensaje}) << salida;
      EXPECT_EQ(leer(ruta), antes) << salida;
      EXPECT_EQ(leer(gum), "tabla de Gumbel\r\n") << salida;
      EXPECT_EQ(leer(dir.file("CORRETPT.DAT")), "tabla de Thornthwaite\r\n") << salida;
      EXPECT_EQ(leer(dir.file("informe.txt")), "viejo") << salida;
      EXPECT_EQ(leer(dir.file("balance.txt")), "viejo") << salida;
    }
  }
  // The lowercase "corretpt.dat" is refused without being created, so the match ignores case and
  // never creates the file.
  EXPECT_FALSE(std::filesystem::exists(dir.file("corretpt.dat")));
}

// Texts of the report that Windows-1252 cannot hold (the title, the station's file name),
// over earlier outputs and with none: the run stops with the message that names the
// character and neither file is written or left behind. Names of the outputs themselves
// are not written into the files: such a name, or one of 255 bytes, is written.
TEST_F(Proceso, UnTextoDelInformeQueElFicheroNoAdmiteParaLaEjecucion) {
  const std::string ruta = tres_años();
  struct Caso {
    std::string titulo, serie;
    char32_t caracter;
  };
  const Caso casos[] = {
      {"ΔP anual", "serie.txt", U'Δ'},
      {"CO₂", "serie.txt", U'₂'},
      {"Łódź", "serie.txt", U'Ł'},
      {"Lluvia 🌧", "serie.txt", U'🌧'},
      {"Prueba", "ΔP.txt", U'Δ'},
  };
  for (const Caso& c : casos) {
    for (const bool habia : {true, false}) {
      SCOPED_TRACE(c.titulo + " " + c.serie + (habia ? " sobre anteriores" : ""));
      salidas_anteriores(habia);
      // The series is copied under a name containing a character outside Windows-1252, which then
      // appears as the station name in the report.
      if (c.serie != "serie.txt") std::filesystem::copy_file(ruta, dir.file(c.serie), std::filesystem::copy_options::overwrite_existing);
      EntradasTipo e = ti_prueba::una_estacion(dir, dir.file(c.serie));
      e.informe = c.titulo;
      EXPECT_FALSE(procesar_datos(e, ','));
      // The message names the first character the file cannot hold.
      EXPECT_EQ(cajas.messageTexts(), std::vector<std::string>{platform::outsideCp1252Message(c.caracter)});
      salidas_intactas(e, habia);
    }
  }
  for (const std::string& nombre : {std::string("ΔP 🌧.txt"), std::string(255, 'i')}) {
    SCOPED_TRACE(nombre);
    cajas.events.clear();
    EntradasTipo e = ti_prueba::una_estacion(dir, ruta);
    e.resultados = dir.file(nombre);
    ASSERT_TRUE(procesar_datos(e, ','));
    EXPECT_TRUE(cajas.events.empty());
    EXPECT_EQ(leer(e.resultados).rfind("\r\n\r\n       INFORME DE RESULTADOS      \r\n\r\n\r\n  Prueba\r\n", 0), 0u);
  }
}

// The balance file may not be the report, even when it is named with a doubled slash.
TEST_F(Proceso, TheBalanceFileAndTheReportMustBeTwoFiles) {
  const std::string ruta = tres_años();
  for (const std::string& balance : {dir.file("informe.txt"), dir.str() + "//informe.txt"}) {
    for (const bool habia : {true, false}) {
      cajas.events.clear();
      std::filesystem::remove(dir.file("informe.txt"));
      if (habia) escribir(dir, "informe.txt", "viejo");
      EntradasTipo e = ti_prueba::una_estacion(dir, ruta);
      e.balance = balance;
      EXPECT_FALSE(procesar_datos(e, ',')) << balance;
      EXPECT_EQ(cajas.messageTexts(), std::vector<std::string>{ti_textos::kBalanceEsInforme}) << balance;
      // The report's write check created nothing.
      EXPECT_EQ(leer(e.resultados), habia ? "viejo" : "<no se puede leer>") << balance;
    }
  }
}

TEST_F(Proceso, AShortSeriesStopsTheRunBeforeAnythingIsWritten) {
  // Row 0 asks for 4 years from a 3-year file; row 3's 5-year file is long enough, and the message
  // names row 0.
  EntradasTipo e = ti_prueba::una_estacion(dir, tres_años(), "4");
  e.filas[3] = {escribir(dir, "larga.txt", serie(1990, {año_de(1), año_de(2), año_de(3), año_de(4), año_de(5)})),
                "4", "1", "2"};
  escribir(dir, "informe.txt", "viejo");
  // At the moment the message is shown, the old report must be untouched and the balance file must
  // not yet exist.
  cajas.whileShown = [&](const std::string&) {
    EXPECT_EQ(leer(e.resultados), "viejo");
    EXPECT_FALSE(std::filesystem::exists(e.balance));
  };
  EXPECT_FALSE(procesar_datos(e, ','));
  EXPECT_EQ(cajas.messageTexts(), std::vector<std::string>{"El fichero " + e.filas[0].series +
                                                            " no contiene 4 años completos."});
  EXPECT_EQ(leer(e.resultados), "viejo");
  EXPECT_FALSE(std::filesystem::exists(e.balance));
}

TEST_F(Proceso, AStationWithAGapARepeatOrAYearOutOfOrderStopsTheRun) {
  const auto registro = [](int año) {
    return std::to_string(año) + " 10 20 30 40 50 60 70 80 90 100 110 120\r\n";
  };
  // A gap, a repeat and an out-of-order year each name the year expected at the first wrong
  // record: 1992 after 1991, and 1991 after 1990.
  const std::pair<std::string, int> casos[] = {
      {registro(1990) + registro(1991) + registro(1993), 1992},
      {registro(1990) + registro(1991) + registro(1991) + registro(1992), 1992},
      {registro(1990) + registro(1992) + registro(1991), 1991},
  };
  for (const auto& [contenido, año] : casos) {
    for (const bool habia : {true, false}) {
      salidas_anteriores(habia);
      EntradasTipo e = ti_prueba::una_estacion(dir, tres_años());
      e.filas[2] = {escribir(dir, "hueco.txt", contenido), "3", "300", "600"};
      vigilar_salidas(e, habia);
      EXPECT_FALSE(procesar_datos(e, ','));
      EXPECT_EQ(cajas.messageTexts(), std::vector<std::string>{"El fichero " + e.filas[2].series +
                                                                " no contiene el año " + std::to_string(año) + "."});
      salidas_intactas(e, habia);
    }
  }
}

// A value with which a year's total or a sum of the years is no finite number stops the run
// before either file is written, naming the file and the year: nothing shows "Infinity".
TEST_F(Proceso, AValueTooLargeForTheSumsStopsTheRun) {
  const auto registro = [](int año, const std::string& enero, const std::string& febrero) {
    return std::to_string(año) + " " + enero + " " + febrero + " 30 40 50 60 70 80 90 100 110 120\r\n";
  };
  // The two values in 1991 overflow that year's total; two Januaries of 1E+308 overflow the column
  // sum at 1991; two values of -1.5E+308 overflow to minus infinity in 1992.
  const std::pair<std::string, const char*> casos[] = {
      {registro(1990, "10", "20") + registro(1991, "1E+308", "1E+308") + registro(1992, "10", "20"), "1991"},
      {registro(1990, "1E+308", "20") + registro(1991, "1E+308", "20") + registro(1992, "10", "20"), "1991"},
      {registro(1990, "10", "20") + registro(1991, "10", "20") + registro(1992, "-1.5E+308", "-1.5E+308"), "1992"},
  };
  for (const auto& [contenido, año] : casos) {
    for (const bool habia : {true, false}) {
      salidas_anteriores(habia);
      EntradasTipo e = ti_prueba::una_estacion(dir, tres_años());
      e.filas[4] = {escribir(dir, "enorme.txt", contenido), "3", "300", "600"};
      vigilar_salidas(e, habia);
      EXPECT_FALSE(procesar_datos(e, ','));
      EXPECT_EQ(cajas.messageTexts(), std::vector<std::string>{"El fichero " + e.filas[4].series + " tiene en el año " +
                                                                año + " un valor demasiado grande para el cálculo."});
      salidas_intactas(e, habia);
    }
  }
}

// Two years whose totals are finite but whose twelve means add up past the largest number,
// by rounding: no year is at fault, and the message names the file.
TEST_F(Proceso, ATotalOfTheMeansTooLargeStopsTheRun) {
  const std::string contenido =
      "1990 1.0452155849783909e+307 2.0604673291194714e+306 2.527622606167462e+307 9.930801942328461e+306 "
      "2.604698067809061e+307 4.494142105859322e+306 2.6164273017386286e+307 2.0168739863895077e+307 "
      "1.445706098485524e+307 3.692630959971025e+306 2.367782609114147e+307 1.3348008602126064e+307\r\n"
      "1991 4.912722875700791e+306 2.2316342956528283e+307 2.324628171702254e+307 6.861415345509079e+304 "
      "1.465032404993965e+307 2.0057560149922985e+307 4.2853090054596505e+306 2.2519867193725513e+307 "
      "2.0815936733779558e+307 1.0922308771549045e+307 2.318834511400628e+307 1.2785700765142162e+307\r\n";
  for (const bool habia : {true, false}) {
    salidas_anteriores(habia);
    EntradasTipo e = ti_prueba::una_estacion(dir, escribir(dir, "enorme.txt", contenido), "2");
    vigilar_salidas(e, habia);
    EXPECT_FALSE(procesar_datos(e, ','));
    EXPECT_EQ(cajas.messageTexts(), std::vector<std::string>{"Los valores del fichero " + e.filas[0].series +
                                                              " dan un resultado demasiado grande para el cálculo."});
    salidas_intactas(e, habia);
  }
}

TEST_F(Proceso, StationsOfTheSameFileAndLimitsGiveTheSameBlocks) {
  const std::string ruta = tres_años();
  EntradasTipo e = ti_prueba::una_estacion(dir, ruta);
  // Row 4 repeats row 0, so the balance file's two halves and the report's two station blocks must
  // match.
  e.filas[4] = e.filas[0];
  ASSERT_TRUE(procesar_datos(e, '.'));
  const std::string balance = leer(e.balance);
  // An odd size would rule out two equal halves, so it is checked before the file is split.
  ASSERT_EQ(balance.size() % 2, 0u);
  EXPECT_EQ(balance.substr(0, balance.size() / 2), balance.substr(balance.size() / 2));
  const std::string informe = leer(e.resultados);
  const size_t primero = informe.find("     DEFINICI\xD3N");
  const size_t segundo = informe.find("     DEFINICI\xD3N", primero + 1);
  ASSERT_NE(segundo, std::string::npos);
  EXPECT_EQ(informe.substr(primero, segundo - primero), informe.substr(segundo));
}

}  // namespace
}  // namespace tipo
