#pragma once
// Reading a Monthly series file: the records of a station for a run, and the records a
// preview shows. A record is 13 items read as numbers, the year and the values of January
// to December, whatever the line breaks. A run's records carry consecutive years from the
// first record's.

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace tipo {

// Column 0 the year, columns 1 to 12 January to December.
using Registro = std::array<double, 13>;

enum class FalloSerie {
  ninguno,
  no_se_lee,   // the file cannot be opened
  incompleta,  // fewer complete records than the years asked
  falta_año,   // a record after the first carries another year than the one after the record before
};

struct LecturaEstacion {
  FalloSerie fallo = FalloSerie::ninguno;
  std::vector<Registro> tabla;  // `años` records when there is no fault; the rest of the file is not read
  double año_esperado = 0;      // FalloSerie::falta_año: the year the record should carry
};

// A gap, a repeat or a year out of order among the records read is a fault: taken by
// position they would give a year's values to another.
LecturaEstacion leer_estacion(const std::string& ruta, int años);

// The message for a fault of `ruta` (empty for FalloSerie::ninguno); `año_esperado` names
// the year of FalloSerie::falta_año.
std::string mensaje_serie(FalloSerie fallo, const std::string& ruta, int años, double año_esperado = 0);

// The preview's records: up to `capacidad`, stopping at the end of the data; a last record
// cut short by the end holds the items that exist. nullopt when the file cannot be read.
std::optional<std::vector<std::vector<double>>> leer_vista(const std::string& ruta, int capacidad);

}  // namespace tipo
