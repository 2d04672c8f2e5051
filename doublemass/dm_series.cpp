/*
 * Reads one series file as a flat stream of numbers taken as year, value pairs, and turns read
 * failures into user messages. leer_serie skips pairs until the first year, then requires
 * consecutive years until it holds numero_años values. It finally rejects a series whose running
 * sum stops being finite. On failure, valores is empty and fallo names the cause, with
 * año_esperado set for the year-specific causes.
 */
#include "doublemass/dm_series.h"

#include <cmath>

#include "doublemass/dm_calculo.h"
#include "doublemass/dm_textos.h"
#include "platform/item_reader.h"
#include "platform/numtext.h"
#include "common/common.h"

namespace doblemasa {

LecturaSerie leer_serie(const std::string& ruta, int16_t primer_año, int numero_años) {
  LecturaSerie lectura;
  auto lector = platform::ItemReader::fromFile(ruta);
  if (!lector) {
    lectura.fallo = FalloSerie::no_se_lee;
    return lectura;
  }
  // Pairs before the first year are skipped.
  for (;;) {
    const auto año = lector->number();
    // The numbers ran out before the first year appeared.
    if (!año) {
      lectura.fallo = FalloSerie::sin_primer_año;
      return lectura;
    }
    const auto valor = lector->number();
    if (*año == primer_año) {
      if (!valor) {  // the first year without its value
        lectura.fallo = FalloSerie::incompleta;
        return lectura;
      }
      lectura.valores.push_back(*valor);
      break;
    }
    // A year other than the first with no value after it means the data ended.
    if (!valor) {
      lectura.fallo = FalloSerie::sin_primer_año;
      return lectura;
    }
  }
  // Then one pair per year, each carrying the year after the one before.
  while (static_cast<int>(lectura.valores.size()) < numero_años) {
    // For example, with primer_año 1980 and two values held, the next year read must be 1982.
    const int esperado = primer_año + static_cast<int>(lectura.valores.size());
    const auto año = lector->number();
    if (año && *año != esperado) {
      lectura.fallo = FalloSerie::falta_año;
      lectura.año_esperado = esperado;
      lectura.valores.clear();
      return lectura;
    }
    // When no year can be read, no value is read either, so data ending early counts as incompleta
    // rather than falta_año.
    const auto valor = año ? lector->number() : std::nullopt;
    if (!valor) {
      lectura.fallo = FalloSerie::incompleta;
      lectura.valores.clear();
      return lectura;
    }
    lectura.valores.push_back(*valor);
  }
  // The running sums checked here are the same ones the report and charts use. If the sum first
  // becomes non-finite at the third year, año_esperado is primer_año + 2.
  const std::vector<double> sumas = acumular(lectura.valores);
  for (size_t y = 0; y < sumas.size(); ++y) {
    if (!std::isfinite(sumas[y])) {
      lectura.fallo = FalloSerie::valor_excesivo;
      lectura.año_esperado = primer_año + static_cast<int>(y);
      lectura.valores.clear();
      return lectura;
    }
  }
  return lectura;
}

std::string mensaje_serie(const LecturaSerie& lectura, const std::string& ruta, int16_t primer_año,
                          int numero_años) {
  const auto año = [](int a) { return platform::localeForm(a); };
  switch (lectura.fallo) {
    // A read with no failure gives an empty message.
    case FalloSerie::ninguno:
      return {};
    case FalloSerie::no_se_lee:
      return mensaje_lectura(ruta);
    case FalloSerie::sin_primer_año:
      return dm_textos::falta_año(ruta, año(primer_año));
    case FalloSerie::falta_año:
      return dm_textos::falta_año(ruta, año(lectura.año_esperado));
    case FalloSerie::valor_excesivo:
      return mensaje_valor_excesivo(ruta, año(lectura.año_esperado));
    case FalloSerie::incompleta:
      return dm_textos::serie_incompleta(ruta, año(primer_año), año(primer_año + numero_años - 1));
  }
  return {};
}

}  // namespace doblemasa
