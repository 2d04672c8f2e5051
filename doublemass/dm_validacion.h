#pragma once
// The checks of the form before a run: every failed check raises its flag, and the message
// lists the texts of the raised flags in their fixed order.

#include <optional>
#include <string>

#include "doublemass/dm_entradas.h"
#include "platform/numtext.h"

namespace doblemasa {

struct Validacion {
  bool series = false;    // fewer than two series
  bool años = false;      // years not numbers, out of order, negative or out of range
  bool informe = false;   // no report path
  bool titulo = false;    // no report title
  bool ficheros = false;  // a named series file is not found
  // Filled when the form is valid.
  ValoresDobleMasa valores;

  bool correcta() const { return !(series || años || informe || titulo || ficheros); }
  // The texts of the raised flags, each followed by CR LF; empty when none is raised.
  std::string mensaje() const;
};

Validacion validar_entradas(const EntradasDobleMasa& entradas,
                            char separador = platform::decimalSeparator());

}  // namespace doblemasa
