// The run without its window: the file checks and what they may empty, the refusals that
// keep every file, and the stations a run takes.

#include <gtest/gtest.h>

#include <functional>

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

class Proceso : public ::testing::Test {
 protected:
  void TearDown() override { EXPECT_TRUE(cajas.exhausted()); }

  std::string tres_años() { return escribir(dir, "serie.txt", serie(1990, {año_de(240), año_de(480), año_de(720)})); }

  platform::ScriptedMessages cajas;
  platform::TempDir dir;
};

TEST_F(Proceso, WritesBothFilesAndSaysNothing) {
  EntradasTipo e = ti_prueba::una_estacion(dir, tres_años());
  ASSERT_TRUE(procesar_datos(e, ','));
  EXPECT_TRUE(cajas.events.empty());
  EXPECT_EQ(leer(e.balance),
            "Seco,20,20,20,20,20,20,20,20,20,20,20,20\r\n"
            "Medio,40,40,40,40,40,40,40,40,40,40,40,40\r\n"
            "Humedo,60,60,60,60,60,60,60,60,60,60,60,60\r\n");
  EXPECT_EQ(leer(e.resultados).rfind("\r\n\r\n       INFORME DE RESULTADOS      \r\n\r\n\r\n  Prueba\r\n", 0), 0u);
}

TEST_F(Proceso, FileChecksStopAtTheFirstFailure) {
  const EntradasTipo buena = ti_prueba::una_estacion(dir, tres_años());
  EntradasTipo e = buena;
  e.filas[5].series = dir.file("falta.txt");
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
  e.balance = dir.str();
  EXPECT_FALSE(procesar_datos(e, ','));
  EXPECT_EQ(cajas.events, std::vector<platform::Event>{messageEvent(mensaje_escritura(e.balance))});
}

TEST_F(Proceso, AValidationFailureLeavesTheOutputsAsTheyWere) {
  EntradasTipo e = ti_prueba::una_estacion(dir, tres_años());
  escribir(dir, "informe.txt", "viejo");
  escribir(dir, "balance.txt", "viejo");
  e.filas[0].superior = "300";
  EXPECT_FALSE(procesar_datos(e, ','));
  EXPECT_EQ(cajas.messageTexts(), std::vector<std::string>{std::string(ti_textos::kLimitesErroneos) + "\r\n"});
  EXPECT_EQ(leer(e.resultados), "viejo");
  EXPECT_EQ(leer(e.balance), "viejo");
}

TEST_F(Proceso, AnOutputThatIsAnInputIsRefusedBeforeAnyFileIsEmptied) {
  const std::string ruta = tres_años();
  const std::string antes = leer(ruta);
  struct Caso {
    const char* nombre;
    std::function<void(EntradasTipo&)> cambio;
    const char* mensaje;
  };
  const Caso casos[] = {
      {"report is the series", [&](EntradasTipo& e) { e.resultados = ruta; }, ti_textos::kInformeEsSerie},
      {"report is the series by another path",
       [&](EntradasTipo& e) { e.resultados = dir.str() + "/./serie.txt"; }, ti_textos::kInformeEsSerie},
      {"balance is the series", [&](EntradasTipo& e) { e.balance = ruta; }, ti_textos::kBalanceEsSerie},
      {"balance is the report", [&](EntradasTipo& e) { e.balance = e.resultados; }, ti_textos::kBalanceEsInforme},
      {"balance is the report by another path",
       [&](EntradasTipo& e) { e.balance = dir.str() + "//informe.txt"; }, ti_textos::kBalanceEsInforme},
  };
  for (const Caso& c : casos) {
    cajas.events.clear();
    escribir(dir, "informe.txt", "viejo");
    EntradasTipo e = ti_prueba::una_estacion(dir, ruta);
    c.cambio(e);
    EXPECT_FALSE(procesar_datos(e, ',')) << c.nombre;
    EXPECT_EQ(cajas.messageTexts(), std::vector<std::string>{c.mensaje}) << c.nombre;
    EXPECT_EQ(leer(ruta), antes) << c.nombre;
  }
}

TEST_F(Proceso, AShortSeriesStopsTheRunBeforeAnythingIsWritten) {
  EntradasTipo e = ti_prueba::una_estacion(dir, tres_años(), "4");
  e.filas[3] = {escribir(dir, "larga.txt", serie(1990, {año_de(1), año_de(2), año_de(3), año_de(4), año_de(5)})),
                "4", "1", "2"};
  escribir(dir, "informe.txt", "viejo");
  EXPECT_FALSE(procesar_datos(e, ','));
  EXPECT_EQ(cajas.messageTexts(), std::vector<std::string>{"El fichero " + e.filas[0].series +
                                                            " no contiene 4 años completos."});
  EXPECT_EQ(leer(e.resultados), "viejo");
  EXPECT_EQ(leer(e.balance), "");
}

TEST_F(Proceso, StationsOfTheSameFileAndLimitsGiveTheSameBlocks) {
  const std::string ruta = tres_años();
  EntradasTipo e = ti_prueba::una_estacion(dir, ruta);
  e.filas[4] = e.filas[0];
  ASSERT_TRUE(procesar_datos(e, '.'));
  const std::string balance = leer(e.balance);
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
