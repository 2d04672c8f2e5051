// The report and the balance file of a run of three stations, byte for byte, under both
// decimal separators. golden/esperado.py works the expected files out from the layout rules
// and the series files beside it; run it in golden/ to regenerate them on purpose.

#include "common/common.h"
#include "ti_ventana_prueba.h"
#include "typicalyears/ti_principal.h"

namespace {

using platform::Event;
using ti_prueba::escribir;
using ti_prueba::golden;
using ti_prueba::leer;

class Informe : public ti_prueba::VentanaPrueba {};

TEST_F(Informe, ThreeStationsUnderBothSeparators) {
  tipo::EntradasTipo e;
  // Rows "Estacion 3", "Estacion 7" and "Estacion 8". The first holds a record more than its
  // years and totals on both limits; the second writes each record on two lines, has no dry
  // year, and an upper limit typed with a point; the third has no wet year, a lower limit
  // typed with a comma and a mean longer than seven characters.
  e.filas[2] = {escribir(dir, "estacion_a.txt", golden("estacion_a.txt")), "5", "600", "800"};
  e.filas[6] = {escribir(dir, "estacion_b.txt", golden("estacion_b.txt")), "3", "100", "350.5"};
  e.filas[7] = {escribir(dir, "estacion_c.txt", golden("estacion_c.txt")), "4", "250,25", "900"};
  e.informe = "Cuenca del río Alto, 2024";

  for (const char separador : {',', '.'}) {
    SCOPED_TRACE(std::string("separator ") + separador);
    platform::ScopedDecimalSeparator sep(separador);
    e.resultados = dir.file(std::string("informe") + separador + ".txt");
    e.balance = dir.file(std::string("balance") + separador + ".txt");
    ti_principal principal;
    principal.Form_Load();
    principal.poner_entradas(e);
    principal.procesar_Click();
    // The report opens in the viewer; the boxes stay as they were.
    EXPECT_EQ(desktop.events, (std::vector<Event>{{Event::Kind::Start, programa_visor() + "|" + e.resultados, ""}}));
    EXPECT_EQ(principal.entradas(), e);
    desktop.events.clear();

    EXPECT_EQ(leer(e.resultados), golden(separador == ',' ? "informe_coma.txt" : "informe_punto.txt"));
    EXPECT_EQ(leer(e.balance), golden("balance.txt"));
  }
}

}  // namespace
