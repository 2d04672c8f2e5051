// The correlation's station reader: the input's files (see arnes::separar; one file stands
// for two stations) read as the stations of runs from the first station's first year to
// that year, two years later and nine years later, under both separators. A run that reads
// holds every station's records to its last year; a fault has its message.

#include <algorithm>

#include "arnes.h"
#include "correlation/cor_lectura.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes = arnes::bytes(data, size);
  const auto entrada = arnes::separar(bytes, "estacion1.txt");
  correlacion::Ejecucion ejecucion;
  for (const auto& [nombre, contenido] : entrada.ficheros) {
    if (ejecucion.ficheros.size() == correlacion::kMaxEstaciones) break;  // the form has nine boxes
    ejecucion.ficheros.push_back(arnes::fichero(nombre, contenido));
  }
  if (ejecucion.ficheros.size() == 1) ejecucion.ficheros.push_back(ejecucion.ficheros[0]);
  ejecucion.a_inicio = arnes::primer_año(entrada.ficheros[0].second);
  ejecucion.coeficiente = 0.8;
  ejecucion.resultados = arnes::carpeta() + "/informe.txt";
  for (const int años : {0, 2, 9}) {
    ejecucion.a_fin = static_cast<int16_t>(std::min(32767, ejecucion.a_inicio + años));
    for (const char separador : {'.', ','}) {
      const auto lectura = correlacion::leer_estaciones(ejecucion, separador);
      if (lectura.fallo) {
        arnes::exige(!lectura.fallo->mensaje.empty(), "a fault has its message");
        continue;
      }
      const auto& e = lectura.estado;
      arnes::exige(e.n_estaciones == static_cast<int>(ejecucion.ficheros.size()), "every station is read");
      for (int s = 1; s <= e.n_estaciones; ++s)
        arnes::exige(static_cast<int>(e.datos[static_cast<size_t>(s)].size()) > e.indice_fin,
                     "every station holds its records to the last year");
    }
  }
  return 0;
}
