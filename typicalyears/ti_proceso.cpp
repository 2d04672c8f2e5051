#include "typicalyears/ti_proceso.h"

#include "platform/messages.h"
#include "platform/textfile.h"
#include "common/common.h"
#include "typicalyears/ti_calculo.h"
#include "typicalyears/ti_series.h"
#include "typicalyears/ti_textos.h"
#include "typicalyears/ti_validacion.h"

namespace tipo {
namespace {

bool es_una_serie(const std::string& ruta, const EntradasTipo& e) {
  for (const FilaEstacion& fila : e.filas)
    if (!fila.series.empty() && platform::sameFile(ruta, fila.series)) return true;
  return false;
}

// The file checks, stopping at the first failure. The write checks empty their files, so an
// output that is also an input of the run is refused before them.
bool comprobar_ficheros(const EntradasTipo& e) {
  for (const FilaEstacion& fila : e.filas) {
    if (fila.series.empty()) continue;
    comprobar_lectura(fila.series);
    if (error_fichero == -1) return false;
  }
  const auto rechazar = [](const char* texto) {
    platform::messages().message(texto);
    return false;
  };
  if (!e.resultados.empty() && es_una_serie(e.resultados, e)) return rechazar(ti_textos::kInformeEsSerie);
  if (!e.balance.empty() && es_una_serie(e.balance, e)) return rechazar(ti_textos::kBalanceEsSerie);
  if (!e.resultados.empty()) {
    comprobar_escritura(e.resultados);
    if (error_fichero == -1) return false;
  }
  if (!e.balance.empty()) {
    // The report exists now: the same file under another name is found too.
    if (!e.resultados.empty() && platform::sameFile(e.balance, e.resultados))
      return rechazar(ti_textos::kBalanceEsInforme);
    comprobar_escritura(e.balance);
    if (error_fichero == -1) return false;
  }
  return true;
}

}  // namespace

bool procesar_datos(const EntradasTipo& entradas, char separador) {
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
      platform::messages().message(mensaje_serie(l.fallo, estacion.ruta, estacion.años));
      return false;
    }
    resultados.push_back({estacion, clasificar(l.tabla, estacion.años, estacion.inferior, estacion.superior)});
  }

  if (!platform::writeFileBytes(entradas.balance, texto_balance(resultados))) {
    platform::messages().message(mensaje_escritura(entradas.balance));
    return false;
  }
  if (!platform::writeFileBytes(entradas.resultados, texto_informe(entradas.informe, resultados, separador))) {
    platform::messages().message(mensaje_escritura(entradas.resultados));
    return false;
  }
  return true;
}

}  // namespace tipo
