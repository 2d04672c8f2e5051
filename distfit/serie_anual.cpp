/*
 * Reads an annual series file into a SerieAnual that only replaces the caller's one after the
 * whole file passes, then writes it into the table as text.
 */
#include "distfit/serie_anual.h"

#include "platform/item_reader.h"
#include "platform/numtext.h"

namespace mirtale {

LecturaSerie leer_serie_anual(const std::string& ruta, SerieAnual& serie, int* año_esperado) {
  auto lector = platform::ItemReader::fromFile(ruta);
  if (!lector) return LecturaSerie::NoLegible;
  SerieAnual leida;
  {
    auto primero = platform::ItemReader(*lector);
    const auto v = primero.number();
    const auto entero = v ? platform::roundToInt16(*v) : std::nullopt;
    if (!entero) return LecturaSerie::NoValida;
    leida.primer = *entero;
  }
  while (!lector->atEnd()) {
    const auto año = lector->number();
    const auto valor = lector->number();
    // A 502nd pair is refused, because the table has only 501 rows.
    if (!año || !valor || leida.pares.size() == kFilasDatos) return LecturaSerie::NoValida;
    // The years must run on without a gap: with first item 1981, the third pair must be 1983.
    const int esperado = leida.primer + static_cast<int>(leida.pares.size());
    if (*año != esperado) {
      if (año_esperado) *año_esperado = esperado;
      return LecturaSerie::FaltaAño;
    }
    leida.pares.emplace_back(*año, *valor);
  }
  // Every early return above leaves the caller's series unchanged.
  serie = std::move(leida);
  return LecturaSerie::Correcta;
}

void poner_serie(const SerieAnual& serie, TablaDatos& datos) {
  // The table is emptied first, so rows from a longer earlier series do not remain.
  vaciar_datos(datos);
  for (size_t k = 0; k < serie.pares.size() && k < datos.size(); ++k) {
    datos[k].año = platform::localeForm(serie.pares[k].first);
    datos[k].valor = platform::localeForm(serie.pares[k].second);
  }
}

}  // namespace mirtale
