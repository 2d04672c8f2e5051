// The workbench's project loader: any initialisation file's type, then the file loaded as a
// project of each of the four methods, under both separators.

#include <memory>

#include "arnes.h"
#include "platform/numtext.h"
#include "workbench/etp_proyecto.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string ruta = arnes::fichero("p.in", arnes::bytes(data, size));
  etp::tipo_proyecto(ruta);
  auto estado = std::make_unique<etp::EstadoEtp>();
  for (const char separador : {'.', ','}) {
    platform::ScopedDecimalSeparator sep(separador);
    for (const etp::Metodo m : {etp::kThornthwaite, etp::kBlaney, etp::kTurcCoutagne, etp::kBalance})
      etp::leer_proyecto(ruta, m, *estado);
  }
  return 0;
}
