/*
 * Turns the typed entries and the values of a validated run into a run description. Only non-empty
 * series boxes count, each kept with its box index and path in box order.
 */
#include "doublemass/dm_entradas.h"

namespace doblemasa {

ProcesoDobleMasa proceso_de(const EntradasDobleMasa& entradas, const ValoresDobleMasa& valores) {
  ProcesoDobleMasa p;
  for (int i = 0; i < kMaxSeries; ++i) {
    if (entradas.series[i].empty()) continue;
    p.series_usadas.push_back(static_cast<int16_t>(i));
    p.rutas.push_back(entradas.series[i]);
  }
  p.primer_año = valores.primer_año;
  p.numero_años = valores.numero_años;
  p.informe = entradas.informe;
  p.titulo = entradas.titulo;
  p.titular = entradas.titular;
  return p;
}

}  // namespace doblemasa
