#pragma once
// The checks of the form before a run: every failed check raises its flag, and the message
// lists the texts of the raised flags in their fixed order, each text once.

#include <optional>
#include <string>
#include <vector>

#include "platform/numtext.h"
#include "typicalyears/ti_entradas.h"

namespace tipo {

struct Validacion {
  bool limites = false;    // a limit missing, or the upper not above the lower
  bool numericos = false;  // years or limits that are not numbers
  bool años = false;       // years outside 1 to 200
  bool series = false;     // no series at all
  bool ficheros = false;   // a named series file is not found
  bool informe = false;    // no report path
  bool titulo = false;     // no report title
  bool balance = false;    // no balance-file path
  // The used stations, in row order; complete when the form is valid.
  std::vector<EstacionTipo> estaciones;

  bool correcta() const {
    return !(limites || numericos || años || series || ficheros || informe || titulo || balance);
  }
  // The texts of the raised flags, each followed by CR LF; empty when none is raised.
  std::string mensaje() const;
};

Validacion validar_entradas(const EntradasTipo& entradas,
                            char separador = platform::decimalSeparator());

// A limit as typed: a decimal point or a decimal comma, then the locale's form.
std::optional<double> leer_limite(const std::string& texto,
                                  char separador = platform::decimalSeparator());

}  // namespace tipo
