/*
 * Builds the text report of a double-mass run, along with the pair arithmetic that the results
 * window also uses. texto_informe writes a header, then a table of every year's values in nine
 * columns. Then, for each pair (a, b), starting at (0, 1) and advanced by siguiente_pareja, it
 * writes a block with the running sums of both series. total_graficas gives the number of blocks,
 * so the walk stops at the last pair. All output goes through one PrintWriter built with the
 * caller's decimal separator.
 */
#include "doublemass/dm_calculo.h"

#include <tuple>

#include "platform/print_writer.h"

namespace doblemasa {
namespace {

std::string entero(int n) { return std::to_string(n); }

void escribir_cabecera(platform::PrintWriter& w, const std::string& titulo) {
  w.spaces(23).text("Metodo de las Dobles Masas").spaces(6).endLine();
  w.spaces(28).text("DATOS DE PARTIDA").spaces(13).endLine();
  w.endLine().endLine();
  w.text(" Titulo del Informe: ").text(titulo).endLine();
  w.endLine();
  w.text(" Años  ");
  // The header always labels nine columns, Serie1 to Serie9 with no space before the number,
  // however many series are used.
  for (int k = 1; k <= kMaxSeries; ++k) w.text("   Serie").text(entero(k));
  w.endLine();
  w.endLine();
}

// One row per year; nine cells, blank where the value is 0 or the series is not used.
void escribir_tabla(platform::PrintWriter& w, const ProcesoDobleMasa& p, const ValoresSeries& valores) {
  for (int y = 0; y < p.numero_años; ++y) {
    w.text(" ").text(entero(p.primer_año + y)).text("   ");
    for (int k = 0; k < kMaxSeries; ++k) {
      // valores has one row per used series in box order, so columns past the used count read 0.
      // With boxes 2 and 5 filled, those two series fill columns 1 and 2.
      const double v = k < static_cast<int>(valores.size()) ? valores[k][y] : 0;
      // A real zero value prints blank too, just like an unused column.
      if (v == 0)
        w.spaces(9);
      else
        w.text(" ").locale(v, 7).text(" ");
    }
    w.endLine();
  }
  w.endLine();
}

void escribir_comparacion(platform::PrintWriter& w, const ProcesoDobleMasa& p,
                          const ValoresSeries& valores, int a, int b) {
  // The labels are 1-based positions among the used series, not box numbers.
  const std::string A = entero(a + 1), B = entero(b + 1);
  w.endLine().endLine();
  w.text("COMPARACION DE LAS SERIES: " + A + " y " + B + "  ACUMULACIONES ").endLine();
  w.endLine().endLine();
  w.text("    Años   ").text("   Serie " + A + "  ").text("   Serie " + B + "  ").endLine();
  w.endLine().endLine();
  // The sums start at the first year, the same as acumular does.
  double suma_a = 0, suma_b = 0;
  for (int y = 0; y < p.numero_años; ++y) {
    suma_a += valores[a][y];
    suma_b += valores[b][y];
    w.text("    ").text(entero(p.primer_año + y)).text("   ");
    w.locale(suma_a, 10).locale(suma_b, 10).endLine();
  }
  w.endLine().endLine();
}

}  // namespace

// For example, 4 series give 4*3/2 = 6 pairs, and 1 or 0 series give none.
int total_graficas(int cuantas_series) { return cuantas_series * (cuantas_series - 1) / 2; }

std::pair<int, int> siguiente_pareja(int a, int b, int cuantas_series) {
  // With c = 4 the walk is (0,1), (0,2), (0,3), (1,2), (1,3), (2,3). Callers bound the number of
  // steps with total_graficas.
  if (b >= cuantas_series - 1) return {a + 1, a + 2};
  return {a, b + 1};
}

std::vector<double> acumular(const std::vector<double>& valores) {
  std::vector<double> sumas(valores.size());
  double suma = 0;
  // Each element holds the sum of every value up to it: {1, 2, 3} gives {1, 3, 6}. An empty input
  // gives an empty result.
  for (size_t i = 0; i < valores.size(); ++i) sumas[i] = suma += valores[i];
  return sumas;
}

platform::PrintWriter texto_informe(const ProcesoDobleMasa& proceso, const ValoresSeries& valores,
                          char separador) {
  platform::PrintWriter w(separador);
  escribir_cabecera(w, proceso.titulo);
  escribir_tabla(w, proceso, valores);
  const int c = proceso.cuantas_series();
  int a = 0, b = 1;
  // With a single series the loop does not run and the report ends after the table.
  for (int n = 0; n < total_graficas(c); ++n) {
    escribir_comparacion(w, proceso, valores, a, b);
    std::tie(a, b) = siguiente_pareja(a, b, c);
  }
  return w;
}

}  // namespace doblemasa
