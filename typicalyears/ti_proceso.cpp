#include "typicalyears/ti_proceso.h"

#include "platform/messages.h"
#include "platform/textfile.h"
#include "common/common.h"
#include "common/escritura.h"
#include "common/salidas.h"
#include "typicalyears/ti_calculo.h"
#include "typicalyears/ti_series.h"
#include "typicalyears/ti_textos.h"
#include "typicalyears/ti_validacion.h"

namespace tipo {
namespace {

// The file checks, stopping at the first failure: the series open for reading; each output
// passes the rule of what a run may write before any write check; then the write checks,
// which create, empty and change nothing.
bool comprobar_ficheros(const EntradasTipo& e) {
  std::vector<std::string> series;
  for (const FilaEstacion& fila : e.filas) {
    if (fila.series.empty()) continue;
    comprobar_lectura(fila.series);
    if (error_fichero == -1) return false;
    series.push_back(fila.series);
  }
  for (const std::string* salida : {&e.resultados, &e.balance})
    if (!salida->empty() && !comprobar_salida(*salida, series)) return false;
  if (!e.resultados.empty()) {
    comprobar_escritura(e.resultados);
    if (error_fichero == -1) return false;
  }
  if (!e.balance.empty()) {
    // The same file under two names (a link, "..") is found when it exists; names of a file
    // not there yet are compared where their writes would land.
    if (!e.resultados.empty() && platform::sameWriteTarget(e.balance, e.resultados)) {
      platform::messages().message(ti_textos::kBalanceEsInforme);
      return false;
    }
    comprobar_escritura(e.balance);
    if (error_fichero == -1) return false;
  }
  return true;
}

}  // namespace

bool procesar_datos(const EntradasTipo& entradas, char separador) {
  // The balance file as it is before the run, to give it back should the report fail.
  Respaldo balance_anterior;
  balance_anterior.guardar(entradas.balance);
  if (!comprobar_ficheros(entradas)) return false;

  const Validacion v = validar_entradas(entradas, separador);
  if (!v.correcta()) {
    platform::messages().message(v.mensaje());
    return false;
  }

  std::vector<ResultadoEstacion> resultados;
  for (const EstacionTipo& estacion : v.estaciones) {
    const LecturaEstacion l = leer_estacion(estacion.ruta, estacion.años);
    if (l.fallo != FalloSerie::ninguno) {
      platform::messages().message(mensaje_serie(l.fallo, estacion.ruta, estacion.años, l.año_esperado));
      return false;
    }
    const AñosTipo tipos = clasificar(l.tabla, estacion.años, estacion.inferior, estacion.superior);
    // A value too large for the sums is never written as "Infinity".
    if (tipos.año_excesivo || tipos.total_excesivo) {
      platform::messages().message(tipos.año_excesivo
                                       ? mensaje_valor_excesivo(estacion.ruta, platform::localeForm(*tipos.año_excesivo))
                                       : mensaje_resultado_excesivo(estacion.ruta));
      return false;
    }
    resultados.push_back({estacion, tipos});
  }

  // Each file whole, once its content is complete; a text of the report that the file
  // cannot hold stops the run before either is written. When the report cannot be written
  // the balance file goes back to what it held, so a failed run changes neither.
  const platform::PrintWriter informe = texto_informe(entradas.informe, resultados, separador);
  if (!comprobar_informe(informe)) return false;
  if (!platform::writeFileBytes(entradas.balance, texto_balance(resultados))) {
    platform::messages().message(mensaje_escritura(entradas.balance));
    return false;
  }
  if (!platform::writeFileBytes(entradas.resultados, informe.bytes())) {
    balance_anterior.restaurar();
    platform::messages().message(mensaje_escritura(entradas.resultados));
    return false;
  }
  return true;
}

}  // namespace tipo
