#include "correlation/cor_validacion.h"

#include <optional>

#include "correlation/cor_textos.h"
#include "platform/textfile.h"
#include "common/comprobaciones.h"

namespace correlacion {

std::string Validacion::mensaje() const {
  return texto_avisos({{estaciones, cor_textos::kFaltanSeries},
                       {coeficiente, cor_textos::kCoeficienteIncorrecto},
                       {años, cor_textos::kAñosIncorrectos},
                       {informe, cor_textos::kFaltaInforme},
                       {ficheros, cor_textos::kFicherosNoEncontrados}});
}

Validacion validar_entradas(const EntradasCorrelacion& entradas, char separador) {
  Validacion v;

  // Years: numbers in the locale's form, whole numbers within 16 bits (never a wrap), the
  // first smaller than the last and neither negative.
  std::optional<int16_t> primero, ultimo;
  if (const auto a = platform::strictLocaleNumber(entradas.a_inicio, separador))
    primero = platform::roundToInt16(*a);
  if (const auto b = platform::strictLocaleNumber(entradas.a_fin, separador))
    ultimo = platform::roundToInt16(*b);
  if (!primero || !ultimo || *primero >= *ultimo || *primero < 0 || *ultimo < 0) v.años = true;

  // Coefficient: ".8" becomes "0.8"; a decimal point or comma is read as the locale's
  // separator, so "0.8" and "0,8" both give 0.8, and the box shows the text read.
  std::string texto = entradas.coeficiente;
  double coeficiente = 0;
  if (texto.empty()) {
    v.coeficiente = true;
  } else {
    if (texto[0] == '.') texto = "0" + texto;
    const std::string local = con_separador(texto, separador);
    if (const auto numero = platform::strictLocaleNumber(local, separador)) {
      texto = local;
      coeficiente = *numero;
      v.coeficiente = !(coeficiente >= 0 && coeficiente <= 1);
    } else {
      v.coeficiente = true;
    }
  }
  v.texto_coeficiente = texto;

  v.informe = entradas.resultados.empty();

  std::vector<std::string> ficheros;
  for (const std::string& ruta : entradas.series) {
    if (ruta.empty()) continue;
    ficheros.push_back(ruta);
    if (!platform::isRegularFile(ruta)) v.ficheros = true;
  }
  v.estaciones = ficheros.size() < 2;

  if (v.correcta()) v.ejecucion = {std::move(ficheros), *primero, *ultimo, coeficiente, entradas.resultados};
  return v;
}

}  // namespace correlacion
