#pragma once
// The correlation chart of one pair of stations: every point of the chosen years, the
// correlation line of the last pass and the two guarantee bands, as an XY chart of four
// column pairs.

#include <optional>
#include <string>

#include "correlation/cor_entradas.h"
#include "platform/chart.h"
#include "platform/numtext.h"

namespace correlacion {

inline constexpr const char* kEjeX = "Estación 1";
inline constexpr const char* kEjeY = "Estación 2";
inline constexpr const char* kLeyendaPuntos = " Puntos Obtenidos ";
inline constexpr const char* kLeyendaRecta = " Recta de correlación ";
inline constexpr const char* kLeyendaBanda = " Banda de garantia ";
inline constexpr int kGuiaPuntos = 5;      // guide-line pen style of the points
inline constexpr double kTamañoPunto = 50;  // marker size of the points

// " Estaciones:   norte.txt    sur.txt   Coeficiente de Correlación admisible = 0,8"
std::string nota_pareja(const EstadoCorrelacion& e, int esta1, int esta2, char separador);

// The message of a point of a pair's chart whose line or band values are no finite number
// (a value too large for the pair's line, negative ones included, which the correlation
// left out as missing): the first station's file and the point's year. A pair whose bands
// are no finite number has no usable line. nullopt when every pair of the run can be drawn.
std::optional<std::string> punto_sin_grafica(const EstadoCorrelacion& e);

// The chart of pair (esta1, esta2) over the record positions indice_inicio to `nn`. Only
// the value -1 is missing here; monthly values are drawn rounded down to whole numbers.
chart::Chart dibujar(const EstadoCorrelacion& e, int esta1, int esta2, int nn,
                     const std::string& titular, char separador = platform::decimalSeparator());

}  // namespace correlacion
