#pragma once
// The probability chart of the last fit as a chart description: the fitted curve from the
// origin and the observed points, with the rows of the shorter of the two repeated to the
// end of the grid.

#include <string>

#include "distfit/mirtale_estado.h"
#include "platform/chart.h"

namespace mirtale {

// What the chart reads of the fitting window.
struct EntradaGrafica {
  std::string tipo_grafica;  // "GUM", "LOG" or "GOOD"
  std::string añoss;
  std::string primers;
  std::string Text1;
  std::string titulo;
};

// The three charts; any other chart kind gives an empty chart.
chart::Chart grgum(const EntradaGrafica& e, const EstadoMirtale& estado);
chart::Chart grlogar(const EntradaGrafica& e, const EstadoMirtale& estado);
chart::Chart grgood(const EntradaGrafica& e, const EstadoMirtale& estado);
chart::Chart grafica_mirtale(const EntradaGrafica& e, const EstadoMirtale& estado);

}  // namespace mirtale
