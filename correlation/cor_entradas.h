#pragma once
// What the correlation tool works on: the entries of its main window as typed, and the
// program-wide state that the last run leaves for the chart and the restitution.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace correlacion {

inline constexpr int kMaxEstaciones = 9;
// Value position of an annual file's value in a record; a monthly record uses 1 to 12.
inline constexpr int kValorAnual = 13;

// The boxes of cor_inicio, text as typed.
struct EntradasCorrelacion {
  std::array<std::string, kMaxEstaciones> series;
  std::string a_inicio;
  std::string a_fin;
  std::string resultados;
  std::string coeficiente;
  std::string titular;
  bool operator==(const EntradasCorrelacion&) const = default;
};

// The series files the boxes name (empty boxes included).
inline std::vector<std::string> ficheros_de_datos(const EntradasCorrelacion& e) {
  return {e.series.begin(), e.series.end()};
}

// One station's records: registros[k][m] is value m (1 to 13) of record k (from 1); row 0
// and column 0 stay unused so that positions read as the run counts them.
using Registros = std::vector<std::array<double, 14>>;

// Matrices of the pairs, indexed by station numbers 1 to 9.
using MatrizParejas = std::array<std::array<double, kMaxEstaciones + 2>, kMaxEstaciones + 2>;

// The program-wide state of the last valid run.
struct EstadoCorrelacion {
  int16_t n_estaciones = 0;
  std::array<std::string, kMaxEstaciones + 1> ficheros;  // 1 to n_estaciones
  int16_t datos_por_año = 0;                             // 12 monthly, 1 annual
  std::vector<Registros> datos;                          // datos[s], s from 1
  std::vector<double> años_serie;                        // años_serie[k], k from 1
  int indice_inicio = 0;
  int indice_fin = 0;
  MatrizParejas coef_correlacion{};
  MatrizParejas recta_v{};
  MatrizParejas recta_w{};
  MatrizParejas desviacion_tipica{};
  double coeficiente_admisible = 0;

  // Value m of record k of station s; 0 where the run read nothing.
  double datos_serie(int k, int m, int s) const;
  // The value positions of a record: 1 to 12 (monthly) or 13 alone (annual).
  int primer_valor() const { return datos_por_año == 1 ? kValorAnual : 1; }
  int ultimo_valor() const { return datos_por_año == 1 ? kValorAnual : 12; }
};

// The state of the last valid run, program-wide; it starts empty.
EstadoCorrelacion& estado();

// The number of pairs of n stations, n(n - 1)/2, and the pair after (a, b):
// (1, 2), (1, 3), ..., (1, n), (2, 3), ..., (n - 1, n).
int total_parejas(int n);
void siguiente_pareja(int& esta1, int& esta2, int n);

}  // namespace correlacion
