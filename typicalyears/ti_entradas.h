#pragma once
// What the typical-years tool works on: the entries of its main window as typed, and the
// stations of a run once the entries have passed their checks.

#include <array>
#include <string>
#include <vector>

namespace tipo {

inline constexpr int kMaxEstaciones = 9;
// Years of a station: 1 to 200.
inline constexpr int kMaxAños = 200;

// One station row of ti_principal, text as typed.
struct FilaEstacion {
  std::string series;    // series(i): the Monthly series file
  std::string años;      // Text1(i)
  std::string inferior;  // Text2(i): lower limit
  std::string superior;  // Text3(i): upper limit
  bool operator==(const FilaEstacion&) const = default;
};

// The boxes of ti_principal.
struct EntradasTipo {
  std::array<FilaEstacion, kMaxEstaciones> filas;
  std::string resultados;  // report path
  std::string balance;     // balance-file path
  std::string informe;     // report title
  bool operator==(const EntradasTipo&) const = default;
};

// The series files the boxes name (empty boxes included).
inline std::vector<std::string> ficheros_de_datos(const EntradasTipo& e) {
  std::vector<std::string> ficheros;
  for (const FilaEstacion& f : e.filas) ficheros.push_back(f.series);
  return ficheros;
}

// A used station of a run, its boxes read.
struct EstacionTipo {
  int fila = 0;      // row index 0 to 8
  std::string ruta;  // its series file
  int años = 0;      // N, 1 to 200
  double inferior = 0;
  double superior = 0;
};

// The rows whose series box is not empty, in row order.
std::vector<int> series_usadas(const EntradasTipo& entradas);

}  // namespace tipo
