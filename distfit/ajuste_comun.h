#pragma once
// What the three fits share: the table files, the report path, the selection of the years
// to fit, the moments and the common pieces of the reports. Each function that refuses
// shows its message and returns nothing.

#include <optional>
#include <string>
#include <vector>

#include "distfit/ajustes.h"
#include "common/escritura.h"
#include "platform/print_writer.h"

namespace mirtale {

// Reads `count` numbers of the table file `fichero` in the program's folder. A missing file
// shows "No se encuentra el fichero necesario <nombre_mensaje>.".
std::optional<std::vector<double>> leer_tabla(const std::string& fichero,
                                              const std::string& nombre_mensaje, size_t count);

// The report path, made absolute from the program's folder. Refused when it is empty, names
// a folder or lies in a folder that does not exist; then, by the rule of common/salidas.h,
// when it is one of the files the fit reads (the series and project files of the state, the
// window's project file) or one of the program's own files (the table files among them).
std::optional<std::string> ruta_salida(const EntradaAjuste& entrada, const EstadoMirtale& estado);

// The years to fit: n values in series order from the row of `primers`.
struct Seleccion {
  int n = 0;
  std::vector<double> x;   // x[0..n-1]
  std::vector<double> años;  // the year of each value, by its place in the series
  std::string año_inicial; // the year text of the first fitted row
};
std::optional<Seleccion> seleccionar(const EntradaAjuste& entrada, const TablaDatos& datos);

// True when the fit's sums of the values' powers 1 to `potencias` (of their absolute values)
// are finite numbers. Else the first value, in series order, with which one stops being
// finite is told by its year ("El valor del año <año> es demasiado grande para el ajuste")
// and false returned.
bool valores_calculables(const Seleccion& sel, int potencias);
// True when every result of a fit is a finite number; else "Los valores a ajustar dan un
// resultado demasiado grande para el ajuste" is told, so that no report shows "Infinity".
bool resultados_finitos(const std::vector<double>& resultados);

// Mean and standard deviation (divisor n) of the values; nullopt when they are all equal.
struct Momentos {
  double media = 0;
  double desviacion = 0;
};
std::optional<Momentos> momentos(const std::vector<double>& v);

// Report pieces.
void lineas_vacias(platform::PrintWriter& w, int count);
// An empty line, a line with the blanks of a move to the next print zone, an empty line.
void separador(platform::PrintWriter& w);
// "Estación:  " and the station, then an empty line; nothing without a station.
void linea_estacion(platform::PrintWriter& w, const std::string& Text1);
// Mean, standard deviation and their quotient under "####00.0000".
void bloque_estadisticas(platform::PrintWriter& w, const Momentos& m, bool blanco_antes_de_igual);
// A number under a mask with a decimal point, whatever the locale.
std::string con_punto(double v, const char* mascara);
// A number under a mask with the locale's separator.
std::string con_separador(double v, const char* mascara);

// Writes the report: a text the file cannot hold (the station, the title) or a failure
// tells the user and returns false.
using ::guardar_informe;

}  // namespace mirtale
