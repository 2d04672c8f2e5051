#pragma once
// The monthly evapotranspiration chart of one year of the last Thornthwaite or
// Blaney-Criddle run, drawn from the engines' arrays, and the paging through the years.

#include <string>

#include "platform/chart.h"
#include "workbench/etp_estado.h"

namespace etp {

// What the chart reads from the workbench.
struct EntradaGraficaEtp {
  int metodo = 0;  // kThornthwaite or kBlaney; any other draws nothing
  std::string primer, años, estacion;
};

// Year index `año` (1 = the first year of the run) of the method's array. The index is kept
// within the arrays' 1 to 25.
chart::Chart grafica_etp(const EntradaGraficaEtp& e, int año);

// The year index after and before `actual`, wrapping round the number of years in `años`
// (locale reading, kept within 1 to 25).
int año_siguiente(int actual, const std::string& años);
int año_anterior(int actual, const std::string& años);

}  // namespace etp
