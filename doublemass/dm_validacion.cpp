#include "doublemass/dm_validacion.h"

#include "doublemass/dm_textos.h"
#include "platform/textfile.h"

namespace doblemasa {

std::string Validacion::mensaje() const {
  std::string texto;
  const auto añadir = [&](bool flag, const char* linea) {
    if (flag) texto += std::string(linea) + "\r\n";
  };
  añadir(series, dm_textos::kFaltanSeries);
  añadir(años, dm_textos::kAñosIncorrectos);
  añadir(informe, dm_textos::kFaltaInforme);
  añadir(titulo, dm_textos::kFaltaTitulo);
  añadir(ficheros, dm_textos::kFicherosNoEncontrados);
  return texto;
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
    if (ruta.empty()) continue;
    ++cuantas;
    if (!platform::isRegularFile(ruta)) v.ficheros = true;
  }
  v.series = cuantas < 2;
  v.valores.cuantas_series = static_cast<int16_t>(cuantas);
  return v;
}

}  // namespace doblemasa
