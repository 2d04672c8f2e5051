/*
 * Reads Monthly series files through platform::ItemReader, taking each item as a number, once for
 * a run and once for a preview. leer_estacion fills fixed 13-number records for the years asked
 * and stops at the first fault, which mensaje_serie then turns into its text. leer_vista reads
 * loosely for display, with no check on the years.
 */
#include "typicalyears/ti_series.h"

#include "platform/item_reader.h"
#include "platform/numtext.h"
#include "common/common.h"
#include "typicalyears/ti_textos.h"

namespace tipo {

LecturaEstacion leer_estacion(const std::string& ruta, int años) {
  LecturaEstacion lectura;
  auto lector = platform::ItemReader::fromFile(ruta);
  if (!lector) {
    lectura.fallo = FalloSerie::no_se_lee;
    return lectura;
  }
  // Every fault returns through here, so a failed reading never carries partial records;
  // `año_esperado` is set before the call when the fault needs it.
  const auto fallo = [&lectura](FalloSerie f) {
    lectura.fallo = f;
    lectura.tabla.clear();
    return lectura;
  };
  for (int y = 0; y < años; ++y) {
    Registro registro{};
    for (size_t k = 0; k < registro.size(); ++k) {
      const auto v = lector->number();
      if (!v) return fallo(FalloSerie::incompleta);
      registro[k] = *v;
      // The year, as soon as it is read: each record's follows the one before.
      if (k == 0 && y > 0 && *v != lectura.tabla[0][0] + y) {
        // The expected year counts from the first record: with a first year of 1990, the record at
        // y = 3 must carry 1993.
        lectura.año_esperado = lectura.tabla[0][0] + y;
        return fallo(FalloSerie::falta_año);
      }
    }
    lectura.tabla.push_back(registro);
  }
  return lectura;
}

std::string mensaje_serie(FalloSerie fallo, const std::string& ruta, int años, double año_esperado) {
  switch (fallo) {
    case FalloSerie::ninguno:
      return {};
    case FalloSerie::no_se_lee:
      return mensaje_lectura(ruta);
    case FalloSerie::incompleta:
      return ti_textos::serie_incompleta(ruta, std::to_string(años));
    case FalloSerie::falta_año:
      return ti_textos::falta_año(ruta, platform::localeForm(año_esperado));
  }
  return {};
}

std::optional<std::vector<std::vector<double>>> leer_vista(const std::string& ruta, int capacidad) {
  auto lector = platform::ItemReader::fromFile(ruta);
  if (!lector) return std::nullopt;
  std::vector<std::vector<double>> registros;
  while (static_cast<int>(registros.size()) < capacidad && !lector->atEnd()) {
    std::vector<double>& registro = registros.emplace_back();
    while (registro.size() < 13) {
      const auto v = lector->number();
      if (!v) break;
      registro.push_back(*v);
    }
  }
  return registros;
}

}  // namespace tipo
