// The water balance reads the balance file this tool writes: a typical-years run whose first
// station gives the dry, medium and wet years of the balance engine's worked case of typical
// years, then the engine on that file, whose report must be the worked case's, byte for byte.

#include <gtest/gtest.h>

#include "engines/balance.h"
#include "platform/program_folder.h"
#include "platform/testing/scripted.h"
#include "ti_prueba.h"
#include "typicalyears/ti_proceso.h"

namespace tipo {
namespace {

using ti_prueba::escribir;
using ti_prueba::leer;

std::string caso_balance(const std::string& nombre) {
  return leer(std::string(BRISALDE_SOURCE_DIR) + "/tests/engines/casos/" + nombre);
}

TEST(BalanceDeAñosTipo, TheEngineReadsTheFirstStationsThreeYears) {
  platform::TempDir dir;
  platform::setProgramFolder(dir.str() + "/");
  platform::ScriptedMessages cajas;
  for (const char* f : {"PROTOC.BAL", "BALAN.OUT", "BALANCE1.INP", "BALANCE2.INP"})
    escribir(dir, f, caso_balance(std::string("bal2_") + f));
  escribir(dir, "etp.txt", caso_balance("bal2_etp.txt"));

  // January to December: a dry year (266.3), a medium one (365.6) and a wet one (833.9), so
  // that the means, October first, are the worked case's typical years.
  const std::string primera = escribir(dir, "estacion.txt",
                                       "1981 38 30.1 25 28.3 22 10.4 1.5 2 12.3 20.5 35 41.2\r\n"
                                       "1982 49.6 40.8 31.4 42.8 32.8 14.1 1.9 3.8 19.9 34.1 42.6 51.8\r\n"
                                       "1983 99.9 80 66.6 70.2 55 35.5 12.2 14 50 90 120.4 140.1\r\n");
  // A second station whose lines the engine must not take.
  const std::string segunda = escribir(dir, "otra.txt", "1990 1 1 1 1 1 1 1 1 1 1 1 1\r\n");

  for (const char separador : {',', '.'}) {
    SCOPED_TRACE(std::string("separator ") + separador);
    platform::ScopedDecimalSeparator sep(separador);
    EntradasTipo e;
    e.filas[1] = {primera, "3", "300", "800"};
    e.filas[5] = {segunda, "1", "5", "20"};
    e.resultados = dir.file("informe_tipo.txt");
    e.balance = dir.file("tipos.txt");  // the rainfall file that BALANCE1.INP names
    e.informe = "Años tipo";
    ASSERT_TRUE(procesar_datos(e, separador));
    EXPECT_EQ(leer(e.balance).substr(0, 4), "Seco");

    balance_hidrico("Valle Alto");
    EXPECT_TRUE(cajas.events.empty());
    EXPECT_EQ(leer(dir.file("bal_tipos.txt")),
              caso_balance(separador == ',' ? "bal2_informe_coma.txt" : "bal2_informe_punto.txt"));
  }
}

}  // namespace
}  // namespace tipo
