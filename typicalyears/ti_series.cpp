#include "typicalyears/ti_series.h"

#include "platform/item_reader.h"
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
  for (int y = 0; y < años; ++y) {
    Registro registro{};
    for (double& item : registro) {
      const auto v = lector->number();
      if (!v) {
        lectura.fallo = FalloSerie::incompleta;
        lectura.tabla.clear();
        return lectura;
      }
      item = *v;
    }
    lectura.tabla.push_back(registro);
  }
  return lectura;
}

std::string mensaje_serie(FalloSerie fallo, const std::string& ruta, int años) {
  switch (fallo) {
    case FalloSerie::ninguno:
      return {};
    case FalloSerie::no_se_lee:
      return mensaje_lectura(ruta);
    case FalloSerie::incompleta:
      return ti_textos::serie_incompleta(ruta, std::to_string(años));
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
