/*
 * Checks the double-mass form before a run. validar_entradas reads both years strictly in the
 * locale's number form, then tests the title, the report path and the named series files, and
 * raises one flag of Validacion for each failed check. mensaje hands every flag, paired with its
 * text, to texto_avisos in a fixed order.
 */
#include "doublemass/dm_validacion.h"

#include "doublemass/dm_textos.h"
#include "platform/textfile.h"
#include "common/comprobaciones.h"

namespace doblemasa {

std::string Validacion::mensaje() const {
  return texto_avisos({{series, dm_textos::kFaltanSeries},
                       {años, dm_textos::kAñosIncorrectos},
                       {informe, dm_textos::kFaltaInforme},
                       {titulo, dm_textos::kFaltaTitulo},
                       {ficheros, dm_textos::kFicherosNoEncontrados}});
}

Validacion validar_entradas(const EntradasDobleMasa& entradas, char separador) {
  Validacion v;

  // Years: numbers in the locale's form, whole numbers within 16 bits (never a wrap), the
  // first (rounded) smaller than the last, neither negative, and a count that fits too.
  const auto inicio = platform::strictLocaleNumber(entradas.a_inicio, separador);
  const auto fin = platform::strictLocaleNumber(entradas.a_fin, separador);
  std::optional<int16_t> primero, ultimo;
  if (inicio && fin) {
    primero = platform::roundToInt16(*inicio);
    ultimo = platform::roundToInt16(*fin);
  }
  if (!primero || !ultimo || *primero >= *fin || *inicio < 0 || *fin < 0) {
    v.años = true;
  } else {
    // The count is taken as an int, so a span wider than INT16_MAX is caught before the cast. For
    // example, 1950 to 1999 gives 50.
    const int cuenta = *ultimo - *primero + 1;
    if (cuenta > INT16_MAX)
      v.años = true;
    else
      v.valores = {*primero, *ultimo, static_cast<int16_t>(cuenta), 0};
  }

  v.titulo = entradas.titulo.empty();
  v.informe = entradas.informe.empty();

  int cuantas = 0;
  for (const std::string& ruta : entradas.series) {
    // An empty box is not a series: it is neither counted nor looked for on disk.
    if (ruta.empty()) continue;
    ++cuantas;
    if (!platform::isRegularFile(ruta)) v.ficheros = true;
  }
  v.series = cuantas < 2;
  // The count is stored even when a check has failed. The year fields stay as they are unless the
  // years passed.
  v.valores.cuantas_series = static_cast<int16_t>(cuantas);
  return v;
}

}  // namespace doblemasa
