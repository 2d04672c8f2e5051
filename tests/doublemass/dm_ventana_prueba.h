#pragma once
// Fixture of the window tests: the tools' shared one, and a valid form of three series.

#include <gtest/gtest.h>

#include "doublemass/dm_entradas.h"
#include "dm_prueba.h"
#include "platform/testing/ventanas_prueba.h"

namespace dm_prueba {

class VentanaPrueba : public prueba::PruebaDeVentanas {
 protected:
  // Three series 1990 to 1995 and a valid form that uses them in boxes 1, 4 and 7.
  doblemasa::EntradasDobleMasa tres_series() {
    doblemasa::EntradasDobleMasa e;
    e.series[0] = escribir(dir, "norte.txt", serie(1990, {10, 20, 30, 40, 50, 60}));
    e.series[3] = escribir(dir, "centro.txt", serie(1990, {1.5, 2.5, 3.5, 4.5, 5.5, 6.5}));
    e.series[6] = escribir(dir, "sur.txt", serie(1990, {100, 0, 100, 0, 100, 0}));
    e.a_inicio = "1990";
    e.a_fin = "1995";
    e.informe = dir.file("informe.txt");
    e.titulo = "Prueba";
    e.titular = "Cuenca";
    return e;
  }
};

}  // namespace dm_prueba
