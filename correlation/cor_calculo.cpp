/*
 * Fits each pair of stations with the major-axis line and writes the report through a PrintWriter.
 * For every pair i < j, correlacionar gathers the points where both values are non-negative and
 * calls ajustar. It stores r, v, w and sigma in the pair matrices and writes a pass block. While
 * the coefficient is not above the admissible one, it drops the points outside the bands and fits
 * again. After all pairs it writes the summary, fills the reverse entries [j][i] and checks
 * through punto_sin_grafica that the charts can be drawn.
 */
#include "correlation/cor_calculo.h"

#include <cmath>
#include <utility>

#include "correlation/cor_dibujo.h"
#include "correlation/cor_textos.h"
#include "platform/numtext.h"
#include "platform/print_writer.h"
#include "common/common.h"

namespace correlacion {
namespace {

using platform::maskForm;
using platform::PrintWriter;

std::string entero(int n) { return std::to_string(n); }

// The block of one pass of pair (i, j).
void escribir_pasada(PrintWriter& w, const Ejecucion& ej, const EstadoCorrelacion& e, int i, int j,
                     const Ajuste& a) {
  const char sep = w.separator();
  // Years are counted inclusively: 1982 to 1990 gives 9, and the starting data count is that times
  // datos_por_año, before missing values are dropped.
  const int años = ej.a_fin - ej.a_inicio + 1;
  w.text("\r\n").zone().text("\r\n").zone().text("    PARAMETROS CALCULADOS    ").text("\r\n\r\n").endLine();
  w.text("    Datos de Partida:").number(años * e.datos_por_año).endLine();
  w.text("    Datos por Año:").number(e.datos_por_año).endLine();
  w.text("    Años:").number(años).endLine();
  w.text("    Estación ").text(entero(i)).text("-> ").text(nombre_fichero(e.ficheros[i])).endLine();
  w.text("    Estación ").text(entero(j)).text("-> ").text(nombre_fichero(e.ficheros[j])).endLine();
  w.text("    X Media ").number(i).text("= ").text(maskForm(a.mx, "0.00", sep));
  w.text("   Y Media ").number(j).text("= ").text(maskForm(a.my, "0.00", sep)).endLine();
  w.text("    Sigma DOS X ").number(i).text("= ").text(maskForm(a.s2x, "0.00", sep));
  w.text(" Sigma DOS Y").number(j).text("= ").text(maskForm(a.s2y, "0.00", sep)).endLine();
  w.text("    Sigma XY").number(i).number(j).text("= ").text(maskForm(a.sxy, "0.00", sep)).endLine();
  w.text("    Landa 1").number(i).text("= ").text(maskForm(a.landa1, "0.0000", sep));
  w.text(" Landa 2").number(j).text("= ").text(maskForm(a.landa2, "0.0000", sep)).endLine();
  w.text("    Coeficiente de Correlación Admisible= ").number(ej.coeficiente).endLine();
  w.text("    Coeficiente de Correlación Y= ").text(maskForm(a.r, "###00.0000", sep)).endLine();
  w.text("    Recta de Correlación: y =").text(maskForm(a.w, "0.0000", sep)).text("+");
  w.text(maskForm(a.v, "0.0000", sep)).text("* x").endLine();
  w.text("    Desviación Típica =").text(maskForm(a.sigma, "0.0000", sep)).endLine();
}

// The summary lines of pair (i, j), then those of the same line solved for station i.
void escribir_sintesis(PrintWriter& w, const EstadoCorrelacion& e, int i, int j) {
  const char sep = w.separator();
  const auto linea = [&](int a, int b, double v, double ww) {
    w.text("    ").number(a).number(b).text("     ").text(nombre_fichero(e.ficheros[a])).text(" ");
    w.text(nombre_fichero(e.ficheros[b])).endLine();
    // The coefficient is printed only for a < b, since coef_correlacion is filled only for i < j.
    if (a < b) w.text("    Coeficiente: ").text(maskForm(e.coef_correlacion[a][b], "###00.0000", sep)).endLine();
    w.text("    y = V * x + W").endLine();
    w.text("    V: ").text(maskForm(v, "0.0000", sep)).endLine();
    w.text("    W: ").text(maskForm(ww, "0.0000", sep)).endLine();
  };
  const double v = e.recta_v[i][j], ww = e.recta_w[i][j];
  linea(i, j, v, ww);
  // Solving y = v x + w for x gives slope 1/v and intercept -w/v; for example, v = 2 and w = 4
  // give 0.5 and -2.
  linea(j, i, 1 / v, -ww / v);
}

bool finito(double v) { return std::isfinite(v); }

// The message of a pair whose sums or squares are no finite number: the largest value of
// its points is the one at fault, named by its station's file and its record's year.
std::string valor_excesivo(const EstadoCorrelacion& e, const std::vector<double>& x, const std::vector<double>& y,
                           const std::vector<int>& registro, int i, int j) {
  size_t p = 0;
  int estacion = i;
  // Starting below zero lets the first value win even when it is zero; ties keep the earliest
  // point, x before y, and an infinite value is picked over any finite one.
  double mayor = -1;
  for (size_t k = 0; k < x.size(); ++k) {
    for (const auto& [v, s] : {std::pair{x[k], i}, std::pair{y[k], j}}) {
      if (std::fabs(v) > mayor) {
        mayor = std::fabs(v);
        p = k;
        estacion = s;
      }
    }
  }
  // registro holds each point's record index, which selects the year from años_serie.
  const double año = e.años_serie[static_cast<size_t>(registro[p])];
  return mensaje_valor_excesivo(e.ficheros[static_cast<size_t>(estacion)], platform::localeForm(año));
}

}  // namespace

Ajuste ajustar(const std::vector<double>& x, const std::vector<double>& y) {
  Ajuste a;
  a.n = static_cast<int>(x.size());
  // With fewer than two points, the fit stops with valido false and all moments zero.
  if (a.n < 2) return a;
  const double n = a.n;
  double sx = 0, sy = 0;
  for (int k = 0; k < a.n; ++k) {
    sx += x[k];
    sy += y[k];
  }
  a.mx = sx / n;
  a.my = sy / n;
  double s2x = 0, s2y = 0, sxy = 0;
  for (int k = 0; k < a.n; ++k) {
    const double dx = x[k] - a.mx, dy = y[k] - a.my;
    s2x += dx * dx;
    s2y += dy * dy;
    sxy += dx * dy;
  }
  // Moments are divided by n, not n - 1.
  a.s2x = s2x / n;
  a.s2y = s2y / n;
  a.sxy = sxy / n;

  // Eigenvalues of the covariance matrix. The discriminant, (s2x - s2y)² + 4 sxy², and the
  // smaller eigenvalue are never negative; rounding must not make them so.
  const double S = a.s2x + a.s2y;
  const double D = a.s2x * a.s2y - a.sxy * a.sxy;
  // The eigenvalues of [[s2x, sxy], [sxy, s2y]] are (S ∓ sqrt(S² − 4D)) / 2; for example, s2x = 4,
  // s2y = 1 and sxy = 2 give S = 5, D = 0, q = 5, landa1 = 0 and landa2 = 5.
  const double q = std::sqrt(std::max(0.0, S * S - 4 * D));
  a.landa1 = (S - q) / 2;
  a.landa2 = (S + q) / 2;
  for (const double v : {a.mx, a.my, a.s2x, a.s2y, a.sxy, a.landa1, a.landa2}) a.excesivo = a.excesivo || !finito(v);
  if (a.excesivo) return a;

  // landa2 - s2y is the slope's denominator; in exact arithmetic it equals (s2x - s2y + q) / 2,
  // which is positive once sxy is non-zero.
  if (!(a.s2x > 0 && a.s2y > 0) || a.sxy == 0 || !(a.landa2 - a.s2y > 0)) return a;
  a.r = a.sxy / std::sqrt(a.s2x * a.s2y);
  // The slope is that of landa2's eigenvector; in the example above, v = 2 / (5 - 1) = 0.5 and w =
  // my - 0.5 mx.
  a.v = a.sxy / (a.landa2 - a.s2y);
  a.w = a.my - a.v * a.mx;
  // sigma is the spread at right angles to the line, the square root of the smaller eigenvalue; it
  // is 0 in the example, where every point lies on the line.
  a.sigma = std::sqrt(std::max(0.0, a.landa1));
  // 1/v and -w/v are checked as well because the summary prints the same line solved for x.
  a.valido = finito(a.r) && finito(a.v) && finito(a.w) && finito(a.sigma) && finito(1 / a.v) &&
             finito(-a.w / a.v);
  return a;
}

// Converts the perpendicular 2σ into a vertical distance by the factor sqrt(1 + v²); for example,
// σ = 1 and v = 0.75 give 2 × 1.25 = 2.5.
double banda(const Ajuste& a) { return 2 * a.sigma * std::sqrt(1 + a.v * a.v); }

Correlacion correlacionar(EstadoCorrelacion& e, const Ejecucion& ej, char separador) {
  Correlacion c;
  PrintWriter w(separador);
  const int n_estaciones = e.n_estaciones;
  int n = 0;

  // Stations are numbered from 1, and each unordered pair is fitted once, with station i on the x
  // axis.
  for (int i = 1; i < n_estaciones; ++i) {
    for (int j = i + 1; j <= n_estaciones; ++j) {
      // The points of the chosen years where neither station is missing (negative), with
      // the record each comes from.
      std::vector<double> x, y;
      std::vector<int> registro;
      for (int k = e.indice_inicio; k <= e.indice_fin; ++k) {
        for (int m = e.primer_valor(); m <= e.ultimo_valor(); ++m) {
          const double vx = e.datos_serie(k, m, i), vy = e.datos_serie(k, m, j);
          // Negative values mark missing data, so a month is used only when both stations have it.
          if (vx >= 0 && vy >= 0) {
            x.push_back(vx);
            y.push_back(vy);
            registro.push_back(k);
          }
        }
      }
      // Passes until the coefficient is admissible or no point lies outside the bands;
      // every pass that goes on drops at least one point.
      for (;;) {
        const Ajuste a = ajustar(x, y);
        // Either failure ends the whole run at once, and the returned result carries no report.
        if (a.excesivo) {
          c.fallo = Fallo{valor_excesivo(e, x, y, registro, i, j)};
          return c;
        }
        if (!a.valido) {
          c.fallo = Fallo{cor_textos::sin_recta(nombre_fichero(e.ficheros[i]), nombre_fichero(e.ficheros[j]))};
          return c;
        }
        // Each pass overwrites the pair's entries, so the matrices keep the fit of the last pass.
        e.coef_correlacion[i][j] = a.r;
        e.recta_v[i][j] = a.v;
        e.recta_w[i][j] = a.w;
        e.desviacion_tipica[i][j] = a.sigma;
        escribir_pasada(w, ej, e, i, j, a);

        const double d = banda(a);
        // Only a coefficient strictly above the admissible one ends the passes; an equal one is
        // still out of tolerance.
        if (a.r > ej.coeficiente) {
          w.text("    ** Coeficiente de Correlación Dentro de Tolerancia").endLine();
          break;
        }
        w.text("    ** Coeficiente de Correlación Fuera de Tolerancia **").endLine();
        std::vector<double> xd, yd;
        std::vector<int> rd;
        int fuera = 0;
        for (size_t k = 0; k < x.size(); ++k) {
          // A point is kept when y lies within d of the line vertically, band edges included.
          if (y[k] > a.v * x[k] + (a.w + d) || y[k] < a.v * x[k] + (a.w - d)) {
            ++fuera;
          } else {
            xd.push_back(x[k]);
            yd.push_back(y[k]);
            rd.push_back(registro[k]);
          }
        }
        // When no point is dropped, another pass would give the same fit, so the loop stops.
        if (fuera == 0) {
          w.text("    ** Todos los Puntos dentro de las Bandas de Garantía").endLine();
          break;
        }
        w.text("    Puntos Fuera de Tolerancia: ").number(fuera).endLine();
        x = std::move(xd);
        y = std::move(yd);
        registro = std::move(rd);
      }
      // n is overwritten for each pair, so the report's data count is that of the last pair after
      // its final pass.
      n = static_cast<int>(x.size());
    }
  }

  w.text("    ").endLine();
  w.text("    Síntesis de Resultados").endLine();
  w.text("    ----------------------").endLine();
  for (int i = 1; i < n_estaciones; ++i) {
    for (int j = i + 1; j <= n_estaciones; ++j) {
      escribir_sintesis(w, e, i, j);
      // The reverse entries are filled after escribir_sintesis, which reads only the [i][j]
      // entries.
      e.recta_v[j][i] = 1 / e.recta_v[i][j];
      e.recta_w[j][i] = -e.recta_w[i][j] / e.recta_v[i][j];
    }
  }
  w.endLine().endLine();
  w.text("    Número de Estaciones Tratadas: ").number(n_estaciones).endLine();
  w.text("    Número de Datos Tratados: ").number(n).endLine();

  // The charts of the run are drawn from the same state: none may hold a value that is no
  // finite number.
  if (auto fallo = punto_sin_grafica(e)) {
    c.fallo = Fallo{std::move(*fallo)};
    return c;
  }
  // The admissible coefficient is stored only on success; the charts' footnote reads it.
  e.coeficiente_admisible = ej.coeficiente;
  c.informe = std::move(w);
  return c;
}

}  // namespace correlacion
