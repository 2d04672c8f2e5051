#pragma once
// Reading the station files of a run into the state the correlation, the chart and the
// restitution work on.

#include <optional>
#include <string>

#include "correlation/cor_entradas.h"
#include "correlation/cor_validacion.h"
#include "platform/messages.h"
#include "platform/numtext.h"

namespace correlacion {

// Why a run stopped: the text and the title of its message box.
struct Fallo {
  std::string mensaje;
  std::string titulo = platform::kAppTitle;
  bool operator==(const Fallo&) const = default;
};

struct Lectura {
  std::optional<Fallo> fallo;
  // Without a fault: the stations, their layout, their records up to the last year of the
  // correlation, the years of the last station and the record positions of the years.
  EstadoCorrelacion estado;
};

// Reads every station of the run. The layout and the first year come from the first
// station; every station must share its layout and first year and hold the records from
// its first year to the last year of the correlation.
Lectura leer_estaciones(const Ejecucion& ejecucion, char separador = platform::decimalSeparator());

}  // namespace correlacion
