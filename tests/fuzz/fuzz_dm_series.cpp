// The double-mass series reader: a file read from its own first year, the year after it
// and a year that no file holds, for one year, a few and many; a run that reads gets one
// value a year, and every fault has its message.

#include "arnes.h"
#include "doublemass/dm_series.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes = arnes::bytes(data, size);
  const std::string ruta = arnes::fichero("serie.txt", bytes);
  const int16_t primero = arnes::primer_año(bytes);
  for (const int16_t año : {primero, static_cast<int16_t>(primero == 32767 ? primero : primero + 1), int16_t{-1}})
    for (const int n : {1, 3, 12, 120}) {
      const auto lectura = doblemasa::leer_serie(ruta, año, n);
      if (lectura.fallo == doblemasa::FalloSerie::ninguno)
        arnes::exige(lectura.valores.size() == static_cast<size_t>(n), "one value a year");
      else
        arnes::exige(!doblemasa::mensaje_serie(lectura, ruta, año, n).empty(), "a fault has its message");
    }
  return 0;
}
