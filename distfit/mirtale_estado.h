#pragma once
// The state the distribution-fitting tool keeps for the whole run: the series table `datos`,
// the files its values were read from, and the six arrays in which each fit hands its chart
// data over to the chart window.

#include <array>
#include <string>
#include <vector>

namespace mirtale {

// One row of the series table: the year and the annual value, both as text (the value in
// the locale's form).
struct fila_datos {
  std::string año;
  std::string valor;
  bool operator==(const fila_datos&) const = default;
};

inline constexpr int kFilasDatos = 501;       // rows 0 to 500
inline constexpr int kMaxAjuste = 100;        // the arrays' indexes 1 to 100
using TablaDatos = std::array<fila_datos, kFilasDatos>;
using Traspaso = std::array<double, kMaxAjuste + 1>;  // index 0 unused

struct EstadoMirtale {
  TablaDatos datos;
  // The annual series file and the project file the table's values were last read from
  // (empty when none): no fit writes its report over either, nor a project save over the
  // series.
  std::string fichero_serie;
  std::string fichero_proyecto;
  Traspaso datos_ajuste{};
  Traspaso datos_ordenados{};
  Traspaso frecuencia_teorica{};
  Traspaso valor_tabla{};
  Traspaso probabilidad_tabla{};
  Traspaso variable_tipificada{};
};

// The files that no output of the window (a fit's report, the chart's PDF) may replace: the
// series and the project the table came from, and `proyecto`, the project the window names.
std::vector<std::string> ficheros_de_datos(const EstadoMirtale& estado, const std::string& proyecto);

// The tool's one state: it starts empty and lives until the program ends.
EstadoMirtale& estado_mirtale();

// Empties every row of the table.
void vaciar_datos(TablaDatos& datos);

}  // namespace mirtale
