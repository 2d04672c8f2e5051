#pragma once
// Fixture of the window tests: the tools' shared one with the program-wide state emptied,
// and the three stations of the expected report copied into the test's folder.

#include <gtest/gtest.h>

#include <QPushButton>

#include "cor_prueba.h"
#include "correlation/cor_entradas.h"
#include "platform/testing/ventanas_prueba.h"

namespace cor_prueba {

class VentanaPrueba : public prueba::PruebaDeVentanas {
 protected:
  void SetUp() override {
    PruebaDeVentanas::SetUp();
    correlacion::estado() = {};
  }

  // The run of the expected report: norte, centro and sur in boxes 1, 4 and 9, years 1952
  // to 1961, coefficient 0.995.
  correlacion::EntradasCorrelacion tres_estaciones() {
    correlacion::EntradasCorrelacion e;
    e.series[0] = escribir(dir, "norte.txt", esperado("norte.txt"));
    e.series[3] = escribir(dir, "centro.txt", esperado("centro.txt"));
    e.series[8] = escribir(dir, "sur.txt", esperado("sur.txt"));
    e.a_inicio = "1952";
    e.a_fin = "1961";
    e.coeficiente = "0.995";
    e.resultados = dir.file("informe.txt");
    e.titular = "Cuenca del Duero";
    return e;
  }

  static platform::Event ventana(const char* nombre, const char* titulo,
                                 platform::Event::Kind kind = platform::Event::Kind::Modal) {
    return {kind, nombre, titulo};
  }
};

}  // namespace cor_prueba
