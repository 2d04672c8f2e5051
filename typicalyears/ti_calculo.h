#pragma once
// The typical-years computation: the classification of a station's years into dry, medium
// and wet, the monthly values of the three typical years, the report and the balance file.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/numtext.h"
#include "platform/print_writer.h"
#include "typicalyears/ti_entradas.h"
#include "typicalyears/ti_series.h"

namespace tipo {

// The three typical years of a station; months 0 to 11 are January to December.
struct AñosTipo {
  std::array<double, 12> secos{};    // mean of the dry years (0 without any)
  std::array<double, 12> medios{};   // mean of all the years
  std::array<double, 12> humedos{};  // mean of the wet years (0 without any)
  int años_secos = 0;
  int años_humedos = 0;
  double total_secos = 0;  // sums of the twelve means
  double total_medios = 0;
  double total_humedos = 0;
  // The year (as its record holds it) whose values make a year's total or a sum of the
  // years no finite number: the classification stops there. nullopt when none does.
  std::optional<double> año_excesivo;
  // Every sum finite, but a total of the twelve means is not.
  bool total_excesivo = false;
};

// A year is dry when its total is at or below `inferior`, wet when it is above `superior`,
// medium otherwise. The medium year is the mean of the first `años` records, all of them.
AñosTipo clasificar(const std::vector<Registro>& tabla, int años, double inferior, double superior);

// A value's text cut to its first 7 characters. A text whose integer digits or exponent go
// past the 7th character is kept whole: the cut drops decimals, never the magnitude.
std::string cortar(const std::string& texto);

struct ResultadoEstacion {
  EstacionTipo estacion;
  AñosTipo tipos;
};

// The report (bytes(): what the file holds, Windows-1252, CR LF).
platform::PrintWriter texto_informe(const std::string& titulo, const std::vector<ResultadoEstacion>& resultados,
                          char separador = platform::decimalSeparator());

// The balance file: per station "Seco,", "Medio," and "Humedo," lines of twelve values,
// October to September, always with a decimal point.
std::string texto_balance(const std::vector<ResultadoEstacion>& resultados);

}  // namespace tipo
