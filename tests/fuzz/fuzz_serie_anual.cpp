// The fit's annual series reader: any file read; a series that reads fits the table's 501
// rows and goes into it, under both separators.

#include <memory>

#include "arnes.h"
#include "distfit/serie_anual.h"
#include "platform/numtext.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string ruta = arnes::fichero("serie.txt", arnes::bytes(data, size));
  mirtale::SerieAnual serie;
  const auto lectura = mirtale::leer_serie_anual(ruta, serie);
  arnes::exige(lectura != mirtale::LecturaSerie::NoLegible, "a written file can be read");
  if (lectura != mirtale::LecturaSerie::Correcta) return 0;
  arnes::exige(serie.pares.size() <= mirtale::kFilasDatos, "a series fits the table");
  auto datos = std::make_unique<mirtale::TablaDatos>();
  for (const char separador : {'.', ','}) {
    platform::ScopedDecimalSeparator sep(separador);
    mirtale::poner_serie(serie, *datos);
  }
  return 0;
}
