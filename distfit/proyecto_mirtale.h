#pragma once
// The fit project file: an initialisation file of type MIRTALE holding the boxes of the
// fitting window, the annual values of the series and the Gumbel return periods.

#include <array>
#include <string>

#include "common/escritura.h"
#include "distfit/mirtale_estado.h"

namespace mirtale {

// The boxes of the fitting window that a project keeps.
struct CajasProyecto {
  std::string titulo;
  std::string salida;
  std::string primer;
  std::string años;
  std::string primers;
  std::string añoss;
  std::string Text1;
  std::array<std::string, 7> periodo;
};

inline constexpr const char* kTipoProyecto = "MIRTALE";

// The series file that the project at `ruta` names in its "fichero" key (`fichero`, a file
// name): the file of that name in the project's own folder, where the user keeps the two
// together; empty when there is none.
std::string serie_del_proyecto(const std::string& ruta, const std::string& fichero);

// Writes the project into `ruta`, updating an existing file in place key by key, in one
// atomic write. Every return period is written, an empty one as an empty value, so that it
// does not come back from an older save. A value the file cannot hold, or a file that
// cannot be written, leaves it as it was (guardar_perfil).
Guardado guardar_proyecto(const std::string& ruta, const CajasProyecto& cajas, const TablaDatos& datos);

// Reads a project: false, with nothing changed, when its "Tipo" is not "MIRTALE". Rows 0 to
// años - 1 get their years from "Primer" and their values, in the locale's form whatever
// separator they were saved with; the other rows keep what they held.
bool leer_proyecto(const std::string& ruta, CajasProyecto& cajas, TablaDatos& datos);

}  // namespace mirtale
