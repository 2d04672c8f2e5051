// The typical-years series reader: a station read for one year, a few and many, and the
// preview; a station that reads has one record a year, the preview no more than it holds.

#include "arnes.h"
#include "typicalyears/ti_series.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string ruta = arnes::fichero("serie.txt", arnes::bytes(data, size));
  for (const int años : {1, 2, 5, 30, 200}) {
    const auto lectura = tipo::leer_estacion(ruta, años);
    if (lectura.fallo == tipo::FalloSerie::ninguno)
      arnes::exige(lectura.tabla.size() == static_cast<size_t>(años), "one record a year");
    else
      arnes::exige(!tipo::mensaje_serie(lectura.fallo, ruta, años).empty(), "a fault has its message");
  }
  const auto vista = tipo::leer_vista(ruta, 40);
  arnes::exige(vista.has_value(), "a written file can be read");
  arnes::exige(vista->size() <= 40, "the preview holds no more than its room");
  for (const auto& fila : *vista) arnes::exige(fila.size() <= 13, "a record has 13 items at most");
  return 0;
}
