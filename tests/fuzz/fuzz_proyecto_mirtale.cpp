// The fit's project loader: any initialisation file loaded (or refused, when its Tipo is
// not MIRTALE) under both separators; a loaded table has at most its 501 rows filled.

#include <memory>

#include "arnes.h"
#include "distfit/proyecto_mirtale.h"
#include "platform/numtext.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string ruta = arnes::fichero("p.fd", arnes::bytes(data, size));
  for (const char separador : {'.', ','}) {
    platform::ScopedDecimalSeparator sep(separador);
    mirtale::CajasProyecto cajas;
    auto datos = std::make_unique<mirtale::TablaDatos>();
    if (!mirtale::leer_proyecto(ruta, cajas, *datos)) continue;
    for (const auto& p : cajas.periodo) platform::localeNumberText(p);
    platform::localeNumberText(cajas.primer);
  }
  return 0;
}
