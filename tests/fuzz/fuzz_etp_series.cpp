// The workbench's series loaders: any file loaded as monthly and annual temperatures and as
// a rainfall station, the tables rebuilt and relabelled from the year texts the load gives,
// under both separators; a load takes no more years than the table holds.

#include <memory>

#include "arnes.h"
#include "platform/numtext.h"
#include "workbench/etp_series.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string ruta = arnes::fichero("serie.txt", arnes::bytes(data, size));
  auto estado = std::make_unique<etp::EstadoEtp>();
  for (const char separador : {'.', ','}) {
    platform::ScopedDecimalSeparator sep(separador);
    std::string primer, años;
    for (const bool anual : {false, true}) {
      const etp::ResultadoCarga r = etp::cargar_temperaturas(ruta, anual, estado->tabla_temperaturas, primer, años);
      arnes::exige(r.carga != etp::Carga::NoLegible, "a written file can be read");
      // A file whose years are not consecutive leaves the table as it was.
      if (r.carga == etp::Carga::FaltaAño) continue;
      const auto n = platform::strictLocaleNumber(años, '.');
      arnes::exige(n && *n * (anual ? 1 : 12) <= etp::kFilasTabla, "the years fit the table");
      etp::recalcular_tablas(*estado, primer, años, anual);
    }
    arnes::exige(etp::cargar_pluviometria(ruta, estado->tabla_pluviometria).carga != etp::Carga::NoLegible,
                 "a written file can be read");
    etp::rehacer_pluviometria(*estado, primer, años);
  }
  return 0;
}
