#include "typicalyears/ti_validacion.h"

#include "platform/textfile.h"
#include "common/comprobaciones.h"
#include "typicalyears/ti_textos.h"

namespace tipo {

std::string Validacion::mensaje() const {
  return texto_avisos({{limites, ti_textos::kLimitesErroneos},
                       {numericos, ti_textos::kNoNumericos},
                       {años, ti_textos::kAñosFueraDeRango},
                       {series, ti_textos::kFaltanSeries},
                       {ficheros, ti_textos::kFicherosNoEncontrados},
                       {informe, ti_textos::kFaltaInforme},
                       {titulo, ti_textos::kFaltaTitulo},
                       {balance, ti_textos::kFaltaBalance}});
}

std::optional<double> leer_limite(const std::string& texto, char separador) {
  // Limits come back from project files with a point; either mark reads as the separator,
  // so a decimal limit is also read under a locale that writes a point.
  return platform::strictLocaleNumber(con_separador(texto, separador), separador);
}

Validacion validar_entradas(const EntradasTipo& entradas, char separador) {
  Validacion v;
  for (const int i : series_usadas(entradas)) {
    const FilaEstacion& fila = entradas.filas[i];
    EstacionTipo estacion;
    estacion.fila = i;
    estacion.ruta = fila.series;

    // Years: a number in the locale's form, rounded half to even, 1 to 200 (never a wrap).
    if (const auto n = platform::strictLocaleNumber(fila.años, separador)) {
      const auto años = platform::roundToInt16(*n);
      if (!años || *años < 1 || *años > kMaxAños)
        v.años = true;
      else
        estacion.años = *años;
    } else {
      v.numericos = true;
    }

    // Limits: both present, both numbers, the upper above the lower.
    if (fila.inferior.empty() || fila.superior.empty()) {
      v.limites = true;
    } else {
      const auto inferior = leer_limite(fila.inferior, separador);
      const auto superior = leer_limite(fila.superior, separador);
      if (!inferior || !superior) {
        v.numericos = true;
      } else if (!(*superior > *inferior)) {
        v.limites = true;
      } else {
        estacion.inferior = *inferior;
        estacion.superior = *superior;
      }
    }

    if (!platform::isRegularFile(fila.series)) v.ficheros = true;
    v.estaciones.push_back(estacion);
  }
  v.series = v.estaciones.empty();
  v.informe = entradas.resultados.empty();
  v.titulo = entradas.informe.empty();
  v.balance = entradas.balance.empty();
  if (!v.correcta()) v.estaciones.clear();
  return v;
}

}  // namespace tipo
