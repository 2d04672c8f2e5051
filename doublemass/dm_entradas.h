#pragma once
// What the double-mass tool works on: the entries of its main window as typed, the public
// values a successful run leaves, and the run itself as the results window sees it.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace doblemasa {

inline constexpr int kMaxSeries = 9;

// The boxes of dm_inicio, text as typed. series[9] of the window is `informe` here.
struct EntradasDobleMasa {
  std::array<std::string, kMaxSeries> series;
  std::string a_inicio;
  std::string a_fin;
  std::string informe;
  std::string titulo;
  std::string titular;
  bool operator==(const EntradasDobleMasa&) const = default;
};

// The series files the boxes name (empty boxes included).
inline std::vector<std::string> ficheros_de_datos(const EntradasDobleMasa& e) {
  return {e.series.begin(), e.series.end()};
}

// The public values of dm_inicio, written by a successful run.
struct ValoresDobleMasa {
  int16_t primer_año = 0;
  int16_t ultimo_año = 0;
  int16_t numero_años = 0;
  int16_t cuantas_series = 0;
};

// One run: the used series in box order and everything the report and charts need.
struct ProcesoDobleMasa {
  std::vector<int16_t> series_usadas;  // box indices 0 to 8
  std::vector<std::string> rutas;      // their paths, same order
  int16_t primer_año = 0;
  int16_t numero_años = 0;
  std::string informe;
  std::string titulo;
  std::string titular;
  std::string proyecto;  // the project file the entries came from, empty when none

  int cuantas_series() const { return static_cast<int>(rutas.size()); }
};

ProcesoDobleMasa proceso_de(const EntradasDobleMasa& entradas, const ValoresDobleMasa& valores);

}  // namespace doblemasa
