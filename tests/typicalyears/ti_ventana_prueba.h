#pragma once
// Fixture of the window tests: the tools' shared one.

#include "platform/testing/ventanas_prueba.h"
#include "ti_prueba.h"

namespace ti_prueba {

class VentanaPrueba : public prueba::PruebaDeVentanas {};

}  // namespace ti_prueba
