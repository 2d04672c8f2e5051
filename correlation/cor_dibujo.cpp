#include "correlation/cor_dibujo.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "common/common.h"
#include "correlation/cor_textos.h"

namespace correlacion {

std::string nota_pareja(const EstadoCorrelacion& e, int esta1, int esta2, char separador) {
  return std::string(" Estaciones: ") + "  " + nombre_fichero(e.ficheros[esta1]) + "    " +
         nombre_fichero(e.ficheros[esta2]) + "   Coeficiente de Correlación admisible = " +
         platform::localeForm(e.coeficiente_admisible, separador);
}

namespace {

// A point of a pair's chart, with the record it comes from.
struct Punto {
  double x, y;
  int registro;
};

// The points of pair (esta1, esta2) over the record positions indice_inicio to `nn`, in
// record and month order. Only the value -1 is missing; monthly values are rounded down.
std::vector<Punto> puntos_pareja(const EstadoCorrelacion& e, int esta1, int esta2, int nn) {
  std::vector<Punto> puntos;
  const bool mensual = e.datos_por_año != 1;
  for (int k = e.indice_inicio; k <= nn; ++k) {
    for (int m = e.primer_valor(); m <= e.ultimo_valor(); ++m) {
      double x = e.datos_serie(k, m, esta1), y = e.datos_serie(k, m, esta2);
      if (mensual) {
        x = std::floor(x);
        y = std::floor(y);
      }
      if (x != -1 && y != -1) puntos.push_back({x, y, k});
    }
  }
  return puntos;
}

// The vertical distance from the line to each band.
double banda_pareja(const EstadoCorrelacion& e, int esta1, int esta2) {
  const double v = e.recta_v[esta1][esta2];
  return 2 * e.desviacion_tipica[esta1][esta2] * std::sqrt(1 + v * v);
}

}  // namespace

std::optional<std::string> punto_sin_grafica(const EstadoCorrelacion& e) {
  for (int i = 1; i < e.n_estaciones; ++i) {
    for (int j = i + 1; j <= e.n_estaciones; ++j) {
      const double w = e.recta_w[i][j], v = e.recta_v[i][j], d = banda_pareja(e, i, j);
      if (!std::isfinite(d)) return cor_textos::sin_recta(nombre_fichero(e.ficheros[i]), nombre_fichero(e.ficheros[j]));
      for (const Punto& p : puntos_pareja(e, i, j, e.indice_fin)) {
        const double recta = w + v * p.x;
        if (!std::isfinite(recta + d) || !std::isfinite(recta - d))
          return mensaje_valor_excesivo(e.ficheros[static_cast<size_t>(i)],
                                        platform::localeForm(e.años_serie[static_cast<size_t>(p.registro)]));
      }
    }
  }
  return std::nullopt;
}

chart::Chart dibujar(const EstadoCorrelacion& e, int esta1, int esta2, int nn,
                     const std::string& titular, char separador) {
  chart::Chart g;
  g.type = chart::ChartType::XY2d;
  g.title = titular;

  const double w = e.recta_w[esta1][esta2];
  const double v = e.recta_v[esta1][esta2];
  g.footnote = nota_pareja(e, esta1, esta2, separador);
  const double d = banda_pareja(e, esta1, esta2);

  // Points in record and month order, then ordered by x; equal x keep their order.
  std::vector<Punto> puntos = puntos_pareja(e, esta1, esta2, nn);
  std::stable_sort(puntos.begin(), puntos.end(), [](const Punto& a, const Punto& b) { return a.x < b.x; });

  // Columns: the point, the line, the upper band, the lower band, each as (x, y).
  const int n = static_cast<int>(puntos.size());
  g.resize(n, 8);
  g.series.resize(4);  // a pair without points still names its four series
  for (int i = 1; i <= n; ++i) {
    const Punto& p = puntos[static_cast<size_t>(i - 1)];
    const double recta = w + v * p.x;
    const std::array<double, 8> fila = {p.x, p.y, p.x, recta, p.x, recta + d, p.x, recta - d};
    for (int c = 1; c <= 8; ++c) g.setCell(i, c, platform::localeForm(fila[static_cast<size_t>(c - 1)], separador));
  }

  g.x.title = kEjeX;
  g.y.title = kEjeY;
  g.uniformAxis = false;
  g.y.titleSize = 8;
  g.y.titleStyle = chart::kFontBold;
  const chart::Pen rejilla{chart::kPenSolid, 1, {0, 0, 0}};
  g.x.grid = rejilla;
  g.y.grid = rejilla;

  g.series[0].legend = kLeyendaPuntos;
  g.series[1].legend = kLeyendaRecta;
  g.series[2].legend = kLeyendaBanda;
  g.series[3].legend = kLeyendaBanda;
  chart::Series& s = g.series[0];
  s.showLine = false;
  s.markerShow = true;
  s.guideLineStyle = kGuiaPuntos;
  s.pen = chart::Pen{chart::kPenSolid, 1, {0, 0, 0}};
  s.markerAuto = false;
  s.markerSize = kTamañoPunto;
  s.markerStyle = chart::kMarkerFilledCircle;
  g.showLegend = true;
  return g;
}

}  // namespace correlacion
