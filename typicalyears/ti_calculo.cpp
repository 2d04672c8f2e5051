/*
 * Classifies a station's yearly records into dry, medium and wet years by their annual total and
 * averages each group month by month. It writes the results two ways. texto_informe builds the
 * printed report through PrintWriter, one block per station, with cells cut by cortar and padded
 * to 12 characters. texto_balance writes three comma-separated lines per station in
 * October-to-September order. Both writers only read the AñosTipo values that clasificar returns.
 */
#include "typicalyears/ti_calculo.h"

#include <cmath>

#include "platform/print_writer.h"
#include "common/common.h"

namespace tipo {
namespace {

// Each label is 13 characters wide, as is " TOTAL:      ", so the value columns line up under the
// header.
const char* const kMeses[12] = {" Enero       ", " Febrero     ", " Marzo       ", " Abril       ",
                                " Mayo        ", " Junio       ", " Julio       ", " Agosto      ",
                                " Septiembre  ", " Octubre     ", " Noviembre   ", " Diciembre   "};

// A report cell: the cut text right-aligned in 12 characters.
std::string celda(double valor, char separador) {
  const std::string texto = cortar(platform::localeForm(valor, separador));
  // A text of 12 characters or more is kept whole, so such a cell pushes the next one to the
  // right.
  return texto.size() >= 12 ? texto : std::string(12 - texto.size(), ' ') + texto;
}

void fila(platform::PrintWriter& w, const char* etiqueta, double seco, double medio, double humedo) {
  const char s = w.separator();
  w.text(etiqueta).text(celda(seco, s)).spaces(2).text(celda(medio, s)).spaces(2).text(celda(humedo, s));
  w.endLine();
}

void lineas_vacias(platform::PrintWriter& w, int n) {
  for (int i = 0; i < n; ++i) w.endLine();
}

void escribir_estacion(platform::PrintWriter& w, const ResultadoEstacion& r) {
  const std::string inferior = platform::localeForm(r.estacion.inferior, w.separator());
  const std::string superior = platform::localeForm(r.estacion.superior, w.separator());
  const AñosTipo& t = r.tipos;
  w.text("     DEFINICIÓN DE AÑOS TIPO     ").endLine().endLine();
  w.text("  Estación: ").text(nombre_fichero(r.estacion.ruta)).endLine();
  w.endLine().text(" Años Secos con valor menor de ").text(inferior).endLine();
  w.endLine().text(" Años Medios con valor comprendido entre ").text(inferior).text(" y ").text(superior).endLine();
  w.endLine().text(" Años Húmedos con valor mayor de ").text(superior).endLine();
  lineas_vacias(w, 3);
  w.endLine().text("   VALORES MENSUALES DE AÑOS TIPO  ").endLine();
  w.endLine().text("               Años secos    Años medios  Años humedos ").endLine();
  lineas_vacias(w, 2);
  // fila already ends its line, so the extra endLine leaves a blank line after every month.
  for (int m = 0; m < 12; ++m) {
    fila(w, kMeses[m], t.secos[m], t.medios[m], t.humedos[m]);
    w.endLine();
  }
  w.endLine();
  fila(w, " TOTAL:      ", t.total_secos, t.total_medios, t.total_humedos);
  w.endLine().text(" Año Tipo SECO: Media de años secos ").text(std::to_string(t.años_secos)).text(" Años").endLine();
  w.endLine().text(" Año Tipo MEDIO: Media de la serie ").text(std::to_string(r.estacion.años)).text(" Años").endLine();
  w.endLine().text(" Año Tipo HUMEDO: Media de años húmedos ").text(std::to_string(t.años_humedos)).text(" Años").endLine();
  lineas_vacias(w, 3);
}

// One balance line: the label and the twelve means from October to September.
std::string linea_balance(const char* etiqueta, const std::array<double, 12>& medias) {
  std::string linea = etiqueta;
  // (k + 9) % 12 maps k = 0 to month 9, October, and k = 3 to month 0, January; the point
  // separator is used whatever the locale.
  for (int k = 0; k < 12; ++k) linea += "," + cortar(platform::localeForm(medias[(k + 9) % 12], '.'));
  return linea + "\r\n";
}

}  // namespace

AñosTipo clasificar(const std::vector<Registro>& tabla, int años, double inferior, double superior) {
  AñosTipo t;
  // Reads at most `años` records and never past the end of the table.
  for (int y = 0; y < años && y < static_cast<int>(tabla.size()); ++y) {
    const Registro& r = tabla[y];
    double total = 0;
    for (int m = 0; m < 12; ++m) {
      // Index 0 of a record holds the year, so month m sits at m + 1.
      total += r[m + 1];
      t.medios[m] += r[m + 1];
    }
    // A total equal to inferior counts as dry; one equal to superior is still medium.
    if (total <= inferior) {
      ++t.años_secos;
      for (int m = 0; m < 12; ++m) t.secos[m] += r[m + 1];
    } else if (total > superior) {
      ++t.años_humedos;
      for (int m = 0; m < 12; ++m) t.humedos[m] += r[m + 1];
    }
    bool finito = std::isfinite(total);
    for (int m = 0; m < 12; ++m)
      finito = finito && std::isfinite(t.medios[m]) && std::isfinite(t.secos[m]) && std::isfinite(t.humedos[m]);
    // At the first non-finite value the sums so far come back undivided, together with the year
    // that caused it.
    if (!finito) {
      t.año_excesivo = r[0];
      return t;
    }
  }
  for (int m = 0; m < 12; ++m) {
    // The divisions are guarded: a group with no years keeps its sums, which are all zero.
    if (años != 0) t.medios[m] /= años;
    if (t.años_secos != 0) t.secos[m] /= t.años_secos;
    if (t.años_humedos != 0) t.humedos[m] /= t.años_humedos;
    t.total_secos += t.secos[m];
    t.total_medios += t.medios[m];
    t.total_humedos += t.humedos[m];
  }
  t.total_excesivo = !std::isfinite(t.total_secos) || !std::isfinite(t.total_medios) || !std::isfinite(t.total_humedos);
  return t;
}

std::string cortar(const std::string& texto) {
  constexpr size_t kLargo = 7;
  if (texto.size() <= kLargo) return texto;
  // A text with an exponent is never cut, since dropping characters would change the power.
  if (texto.find_first_of("eE") != std::string::npos) return texto;
  const size_t separador = texto.find_first_of(".,");
  const size_t enteros = separador == std::string::npos ? texto.size() : separador;
  // The cut truncates without rounding: "1234.56789" has 4 integer digits and becomes "1234.56";
  // "12345678.5" has 8 and stays whole.
  return enteros > kLargo ? texto : texto.substr(0, kLargo);
}

platform::PrintWriter texto_informe(const std::string& titulo, const std::vector<ResultadoEstacion>& resultados,
                          char separador) {
  platform::PrintWriter w(separador);
  lineas_vacias(w, 2);
  w.text("       INFORME DE RESULTADOS      ").endLine();
  lineas_vacias(w, 2);
  w.text("  ").text(titulo).endLine();
  w.endLine();
  for (const ResultadoEstacion& r : resultados) escribir_estacion(w, r);
  return w;
}

std::string texto_balance(const std::vector<ResultadoEstacion>& resultados) {
  std::string texto;
  for (const ResultadoEstacion& r : resultados) {
    texto += linea_balance("Seco", r.tipos.secos);
    texto += linea_balance("Medio", r.tipos.medios);
    texto += linea_balance("Humedo", r.tipos.humedos);
  }
  return texto;
}

}  // namespace tipo
