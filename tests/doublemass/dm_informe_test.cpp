// The report of a run, byte for byte. The golden files beside this test are rewritten from
// the current program by running it with DM_REGENERAR_INFORMES=1 (check the diff by hand).

#include <cstdlib>

#include "doublemass/dm_inicio.h"
#include "dm_ventana_prueba.h"

namespace {

using dm_prueba::escribir;
using dm_prueba::leer;

class Informe : public dm_prueba::VentanaPrueba {};

TEST_F(Informe, ThreeSeriesUnderBothSeparators) {
  doblemasa::EntradasDobleMasa e;
  // Box 1: pairs before the first year are skipped; a 0 leaves a blank cell; a long text
  // pushes the row; the pairs after the last year are not read.
  e.series[0] = escribir(dir, "norte.txt",
                         "1988 500\r\n1989 510\r\n1990 612.4\r\n1991 0\r\n1992 1234.5678\r\n"
                         "1993 700\r\n1994 55.25\r\n1995 -3.5\r\n1996 999\r\n");
  // Box 4: one pair per year.
  e.series[3] = escribir(dir, "centro.txt",
                         "1990 1000\r\n1991 234.5\r\n1992 300\r\n1993 400\r\n1994 500\r\n1995 600\r\n");
  // Box 7: several pairs on a line, commas between items.
  e.series[6] = escribir(dir, "sur.txt", "1990 1000.1,1991 234.4\r\n1992 .5 1993 12345678\n1994 1,1995 2\n");
  e.a_inicio = "1990";
  e.a_fin = "1995";
  e.titulo = "Cuenca alta, año 2000";
  e.titular = "Dobles masas";

  for (const char separador : {',', '.'}) {
    SCOPED_TRACE(std::string("separator ") + separador);
    platform::ScopedDecimalSeparator sep(separador);
    e.informe = dir.file(std::string("informe") + separador + ".txt");
    dm_inicio inicio;
    inicio.Form_Load();
    inicio.poner_entradas(e);
    inicio.adelante_Click();
    ASSERT_EQ(desktop.events.size(), 1u);
    EXPECT_EQ(desktop.events[0].kind, platform::Event::Kind::Modeless);
    desktop.events.clear();

    const std::string golden = std::string(BRISALDE_SOURCE_DIR) + "/tests/doublemass/golden/informe_tres_series_" +
                               (separador == ',' ? "coma" : "punto") + ".txt";
    if (std::getenv("DM_REGENERAR_INFORMES")) platform::writeFileBytes(golden, leer(e.informe));
    EXPECT_EQ(leer(e.informe), leer(golden));
  }
}

}  // namespace
