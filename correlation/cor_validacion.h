#pragma once
// The checks of the form before a run: every failed check raises its flag, and the message
// lists the texts of the raised flags in their fixed order.

#include <cstdint>
#include <string>
#include <vector>

#include "correlation/cor_entradas.h"
#include "platform/numtext.h"

namespace correlacion {

// What a valid form hands to the run.
struct Ejecucion {
  std::vector<std::string> ficheros;  // the filled series boxes, in box order
  int16_t a_inicio = 0;
  int16_t a_fin = 0;
  double coeficiente = 0;
  std::string resultados;
};

struct Validacion {
  bool estaciones = false;   // fewer than two series
  bool coeficiente = false;  // empty, not a number, or outside 0 to 1
  bool años = false;         // not numbers, out of order, negative or beyond 16 bits
  bool informe = false;      // no report path
  bool ficheros = false;     // a named series file is not found
  // The coefficient box's text after the check: a leading "." gets its "0", and a number
  // takes the locale's separator (the text the run reads).
  std::string texto_coeficiente;
  // Filled when the form is valid.
  Ejecucion ejecucion;

  bool correcta() const { return !(estaciones || coeficiente || años || informe || ficheros); }
  // The texts of the raised flags, each followed by CR LF; empty when none is raised.
  std::string mensaje() const;
};

Validacion validar_entradas(const EntradasCorrelacion& entradas,
                            char separador = platform::decimalSeparator());

}  // namespace correlacion
