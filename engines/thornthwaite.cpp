/*
 * Computes Thornthwaite potential evapotranspiration year by year and builds the four result
 * files. calculo_thornthwaite reads the input items and rejects colliding or unwritable result
 * paths. It then finds the latitude's twelve day-length factors in the table and loads the
 * temperatures. For each year it runs thornthwaite_año, copies the months into etp_thornthwaite,
 * and prints the report block, the series and the protocol. The annual sums go to BALAN.OUT, and
 * only then does escribir_salidas commit all four files; every earlier exit goes through
 * motor::rechazo and writes nothing.
 */
#include "engines/thornthwaite.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engines/etp_comun.h"
#include "engines/ficheros_motor.h"
#include "engines/textos_motores.h"
#include "platform/item_reader.h"
#include "platform/numtext.h"
#include "platform/program_folder.h"
#include "platform/textfile.h"
#include "common/common.h"

namespace {

constexpr const char* kEntrada = "THORWAIT.INP";
constexpr const char* kTabla = "CORRETPT.DAT";
constexpr int kRegistrosTabla = 19;
constexpr const char* kTitulo = "EVAPOTRANSPIRACION POTENCIAL SEGUN THORNTHWAITE";

// Rounds half up to one decimal; for example, 1.26 gives floor(13.1) / 10 = 1.3.
double redondeo_decima(double v) { return std::floor(10 * v + 0.5) / 10; }

void bloque_año(platform::PrintWriter& w, int y, const AñoThornthwaite& r) {
  // Reads the shared temperature and ETP tables, so row y must already be filled when this is
  // called.
  const auto& t = temperaturas[y];
  w.tab(37).text("AÑO ").number(años_th[y]).endLine();
  w.tab(15).text("I= ").text(platform::maskForm(r.indice, "####00.0000", w.separator()));
  w.tab(50).text("A= ").text(platform::maskForm(r.exponente, "####00.000000", w.separator()));
  w.endLine();
  w.endLine();
  w.tab(6).text("MES").tab(22).text("T").tab(31).text("ETP");
  w.tab(51).text("MES").tab(67).text("T").tab(75).text("ETP").endLine();
  w.endLine();
  // Months are printed two to a line, October beside November and so on, giving six lines of
  // pairs.
  for (int m = 1; m <= 12; m += 2) {
    w.tab(3).text(meses[m]).tab(20).number(t[m]).tab(30).number(etp_thornthwaite[y][m]);
    w.tab(48).text(meses[m + 1]).tab(65).number(t[m + 1]).tab(74).number(etp_thornthwaite[y][m + 1]);
    w.endLine();
    w.endLine();
  }
  w.endLine();
  w.tab(31).text("E.T.P. ANUAL  ").number(etp_anual_th[y]).endLine();
  w.tab(31).text("----------------").endLine();
  for (int i = 0; i < 5; ++i) w.endLine();
}

}  // namespace

AñoThornthwaite thornthwaite_año(std::span<const double> t, std::span<const double> factor,
                                 std::span<double> indices, std::span<double> etp) {
  AñoThornthwaite r;
  // A negative mean has no real power 1.514.
  bool negativa = false;
  // The negated test also flags a NaN temperature as an error.
  for (int m = 1; m <= 12; ++m) negativa = negativa || !(t[m] >= 0);
  if (negativa) {
    r.estado = AñoThornthwaite::Estado::Error;
    return r;
  }
  double I = 0;
  // Each monthly index (t/5)^1.514 is stored as it is added to I; for example, t = 10 gives
  // 2^1.514 ≈ 2.86.
  for (int m = 1; m <= 12; ++m) I += indices[m] = std::pow(t[m] / 5, 1.514);
  r.indice = I;
  if (I > 160 || I < 0) {
    r.estado = AñoThornthwaite::Estado::FueraDeRango;
    return r;
  }
  // The cube and the square by multiplication: std::pow would cost as much as a month.
  const double a = 6.75E-07 * (I * I * I) - 7.71E-05 * (I * I) + 0.01792 * I + 0.49239;
  r.exponente = a;
  if (a > 4.25 || a < 0) {
    r.estado = AñoThornthwaite::Estado::FueraDeRango;
    return r;
  }
  // This test comes after the range tests, so an all-zero year is reported as Error with I = 0 and
  // the exponent 0.49239 already set.
  if (!(I > 0)) {
    r.estado = AñoThornthwaite::Estado::Error;
    return r;
  }
  double anual = 0;
  bool finita = true;
  for (int m = 1; m <= 12; ++m) {
    // The month's ETP is 16 (10t/I)^a, which is then scaled by the month's day-length factor. For
    // example, t = 10, I = 50 and a ≈ 1.28 give 16 · 2^1.28 ≈ 38.9 before the factor is applied.
    double e = 16 * std::pow(10 * t[m] / I, a);
    e = e * factor[m];
    finita = finita && std::isfinite(e);
    anual = anual + e;
    etp[m] = redondeo_decima(e);
    // The running annual total is rounded again after every month, so it can differ from the sum
    // of the rounded months.
    anual = redondeo_decima(anual);
  }
  // A non-finite month fails the whole year, even though etp already holds rounded values for it
  // and the other months.
  if (!finita) {
    r.estado = AñoThornthwaite::Estado::Error;
    return r;
  }
  r.anual = anual;
  return r;
}

void cabecera_thornthwaite(platform::PrintWriter& w, double latitud, const std::string& estacion,
                           int pagina) {
  motor::cabecera_etp(w, kTitulo, latitud, estacion, pagina);
}

bool leer_temperaturas(TablaAños& años, const std::string& fichero, int n) {
  // A count above the table size is refused before the file is opened; rows beyond n are left
  // untouched.
  if (n > kMaxAñosEtp) return false;
  auto lector = platform::ItemReader::fromFile(fichero);
  if (!lector) return false;
  for (int i = 1; i <= n; ++i) {
    const auto año = lector->number();
    if (!año) return false;
    años[i] = *año;
    for (int m = 1; m <= 12; ++m) {
      const auto t = lector->number();
      if (!t) return false;
      temperaturas[i][m] = *t;
    }
  }
  return true;
}

bool calculo_thornthwaite() {
  using namespace textos_motores;
  // Every way out without a usable result tells the workbench so; nothing has been written.

  const std::string ruta_entrada = platform::programFile(kEntrada);
  auto entrada = platform::ItemReader::fromFile(ruta_entrada);
  if (!entrada) return motor::rechazo(motor::no_se_puede_leer(ruta_entrada));
  const auto item = motor::leer_entrada_etp(*entrada);
  if (!item) return motor::rechazo(kErrorCalculo);
  const double n = item->años;
  const double latitud = item->latitud;
  const std::string& estacion = item->estacion;

  const std::string ruta_informe = motor::ruta_en_carpeta(item->informe);
  const std::string ruta_serie = motor::ruta_en_carpeta(item->serie);
  const std::string ruta_temperaturas = motor::ruta_en_carpeta(item->temperaturas);
  const std::string ruta_protocolo = platform::programFile(motor::kProtocolo);
  const std::string ruta_anual = platform::programFile(motor::kAnual);
  const std::string ruta_tabla = platform::programFile(kTabla);

  // No result over a file that the run reads, nor over a file of the program's, nor two
  // results in one file.
  if (const auto choque = motor::choque_resultados_etp(*item, {ruta_entrada, ruta_temperaturas})) return motor::rechazo(*choque);

  // Nothing reaches the disk until escribir_salidas, so preparing these files here changes no
  // existing file.
  motor::FicheroSalida serie, informe, protocolo, anual;
  // A file that cannot be opened is named, as the other tools name theirs.
  if (!serie.preparar(ruta_serie, item->serie)) return motor::rechazo(motor::no_se_puede_escribir(serie.nombre()));
  if (!informe.preparar(ruta_informe, item->informe)) return motor::rechazo(motor::no_se_puede_escribir(informe.nombre()));

  // Cleared so that rows beyond this run read 0 instead of an earlier run's annual values.
  etp_anual_th.fill(0);
  // Starting above 45 makes the first year print a page header.
  int lineas = 48;
  int pagina = 0;

  if (!protocolo.preparar(ruta_protocolo)) return motor::rechazo(motor::no_se_puede_escribir(protocolo.nombre()));
  // The protocol begins with the station and the raw year count, written before the count is
  // validated.
  protocolo.w().text(estacion).endLine();
  protocolo.w().number(n).endLine();

  // For example, n = 3.9 runs three years, while n below 1 or NaN runs none and stops here.
  const int años = motor::veces(n);
  if (años == 0) return motor::rechazo(kSinAños);

  // The day-length factors of the latitude: the first of the table's records that matches,
  // among the first 19.
  auto tabla = platform::ItemReader::fromFile(ruta_tabla);
  if (!tabla) return motor::rechazo(motor::no_se_puede_leer(ruta_tabla));
  motor::LatitudesLeidas latitudes;
  // Each record is a latitude followed by twelve factors. factor_th holds the record read last,
  // which is the matching one when the loop breaks.
  for (int leidos = 0;; ++leidos) {
    // The search stops after 19 records without a match, even if the file holds more.
    if (leidos == kRegistrosTabla) return motor::rechazo(latitudes.ausente(latitud, kTabla));
    const auto lat = tabla->number();
    if (!lat) {
      // The table ended between records: it lacks the latitude.
      if (latitudes.alguna() && tabla->atEnd()) return motor::rechazo(latitudes.ausente(latitud, kTabla));
      // A number missing inside a record, or missing before any record was read, or missing where
      // the file does not end, means a malformed table.
      return motor::rechazo(kErrorCalculo);
    }
    for (int m = 1; m <= 12; ++m) {
      const auto f = tabla->number();
      if (!f) return motor::rechazo(kErrorCalculo);
      factor_th[m] = *f;
    }
    latitudes.anotar(*lat);
    // The match is exact equality, so an input latitude of 40 does not match a record of 40.05.
    if (*lat == latitud) break;
  }

  // An unreadable file gets a message naming it; a readable one with too few records gets the
  // general error below.
  if (!platform::canReadFile(ruta_temperaturas)) return motor::rechazo(motor::no_se_puede_leer(ruta_temperaturas));
  if (!leer_temperaturas(años_th, ruta_temperaturas, años)) return motor::rechazo(kErrorCalculo);

  for (int y = 1; y <= años; ++y) {
    // A rejected year leaves its row of etp_thornthwaite as it was.
    TablaMeses etp{};
    // indice_calor is overwritten each year, so only the last computed year's indexes remain in
    // it.
    const AñoThornthwaite r = thornthwaite_año(temperaturas[y], factor_th, indice_calor, etp);
    // The first failing year stops the run, but the rows of the earlier years have already been
    // copied into etp_thornthwaite.
    if (r.estado == AñoThornthwaite::Estado::FueraDeRango) return motor::rechazo(kNoEsPosible);
    if (r.estado == AñoThornthwaite::Estado::Error) return motor::rechazo(kErrorCalculo);
    // Only months 1..12 are copied; column 13 keeps its old value until the annual sums below are
    // written.
    std::copy(etp.begin() + 1, etp.end(), etp_thornthwaite[y].begin() + 1);
    etp_anual_th[y] = r.anual;

    if (lineas > 45) cabecera_thornthwaite(informe.w(), latitud, estacion, ++pagina);
    bloque_año(informe.w(), y, r);
    motor::escribir_año_etp(serie.w(), protocolo.w(), años_th[y], etp_thornthwaite[y].data(),
                            [](double v) { return platform::pointForm(v); });
    lineas += 20;
  }

  if (!anual.preparar(ruta_anual)) return motor::rechazo(motor::no_se_puede_escribir(anual.nombre()));
  for (int y = 1; y <= años; ++y) {
    double suma = 0;
    // Column 13 holds the sum of the rounded months, which can differ from the month-by-month
    // rounded total in etp_anual_th.
    for (int m = 1; m <= 12; ++m) suma += etp_thornthwaite[y][m];
    etp_thornthwaite[y][13] = suma;
    // BALAN.OUT gets one line per year, written in point form.
    anual.w().text(platform::pointForm(suma)).endLine();
  }
  // The run is complete: its four results are written now, all or none.
  std::string fallo;
  if (!motor::escribir_salidas({&serie, &informe, &protocolo, &anual}, &fallo)) return motor::rechazo(fallo);
  return true;
}
