/*
 * Computes Blaney-Criddle ETP. calculo_blaney reads the station items and zone, rejects result
 * names that clash with the run's files, and prepares the report, series and protocol files. It
 * then checks latitude and years, finds the latitude's daytime percentages and the crop
 * percentages, and loads temperatures from the first year into temperaturas and años_blaney. Each
 * year's blaney_año result goes to etp_blaney, a report block, and the series and protocol lines.
 * The annual totals file follows, and all four files are written together at the end.
 */
#include "engines/blaney.h"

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

// Entry 0 is empty so crops index from 1. coeficiente_cultivo splits each list at ", ".
const std::array<const char*, kCultivos + 1> coef_cultivo = {
    "",
    "0.64, 0.41, 0, 0, 0, 0.41, 0.36, 0.44, 0.43, 0.44, 0.41, 0.41",
    "0.36, 0, 0, 0, 0, 0.14, 0.45, 0.49, 0.74, 0.71, 0.55, 0.43",
    "0, 0, 0, 0, 0, 0.28, 0.45, 0.3, 0, 0, 0, 0",
    "0, 0, 0, 0, 0, 0.28, 0.45, 0.3, 0.31, 0.28, 0, 0",
    "0.6, 0.41, 0, 0, 0, 0.22, 0.45, 0.43, 0.46, 0.51, 0.51, 0.38",
    "0.48, 0.24, 0, 0, 0, 0.17, 0.34, 0.34, 0.5, 0.48, 0.32, 0.42",
    "0, 0, 0, 0, 0, 0.55, 0.72, 0.73, 0.62, 0, 0, 0",
    "0.81, 0, 0, 0, 0, 0, 0, 0, 0.32, 0.41, 0.71, 0.07",
    "0, 0, 0, 0, 0, 0, 0, 0, 0.15, 0.18, 0.25, 0.51",
    "0, 0, 0, 0, 0, 0.15, 0.2, 0.3, 0.3, 0, 0, 0",
    "0.5, 0.2, 0.2, 0.2, 0.2, 0.3, 0.4, 0.4, 0.5, 0.6, 0.7, 0.6",
    "0, 0, 0, 0, 0, 0, 0.32, 1.34, 1.42, 1.4, 1.44, 0.51",
    "0.3, 0, 0, 0, 0, 0, 0, 0, 0.4, 0.65, 0.7, 0.75",
    "0.1, 0, 0, 0, 0, 0, 0, 0.12, 0.2, 0.38, 0.42, 0.26",
    "0.4, 0.41, 0, 0, 0, 0.41, 0.7, 0.64, 0.67, 0.74, 0.67, 0.64",
    "0.1, 0, 0, 0, 0, 0, 0, 0, 0.12, 0.38, 0.42, 0.26",
    "0.44, 0, 0, 0, 0, 0.5, 0.81, 0.55, 0.77, 0.83, 0.76, 0.7",
    "0.1, 0.03, 0, 0, 0, 0.19, 0.27, 0.55, 0.87, 0.69, 0.36, 0.15",
    "0, 0, 0, 0, 0, 0.4, 0.6, 0.5, 0, 0, 0, 0",
    "0.3, 0, 0, 0, 0, 0.12, 0.38, 0.5, 0.5, 0.6, 0.65, 0.3",
};

namespace {

constexpr const char* kEntrada = "ETPBLANE.INP";
constexpr const char* kCultivo = "CULTIVO.INP";
constexpr const char* kTabla = "corretpc.dat";
constexpr int kRegistrosTabla = 36;
constexpr const char* kTitulo = "EVAPOTRANSPIRACION POTENCIAL SEGUN BLANEY-CRIDDLE";
// The report masks use the writer's decimal separator. forma_fichero always uses a point.
constexpr const char* kMascara = "###000.000";

// The mask form of the exchange files always carries a decimal point.
std::string forma_fichero(double v) { return platform::maskForm(v, kMascara, '.'); }

// Two months share a line, m on the left and m + 1 on the right, so twelve months take six lines.
// Five blank lines close the block.
void bloque_año(platform::PrintWriter& w, int y) {
  const auto& t = temperaturas[y];
  const auto& e = etp_blaney[y];
  const char sep = w.separator();
  w.tab(37).text("AÑO ").number(años_blaney[y]).endLine();
  w.tab(8).text("MES").tab(19).text("T").tab(24).text("ETP");
  w.tab(57).text("MES").tab(68).text("T").tab(73).text("ETP").endLine();
  w.endLine();
  for (int m = 1; m <= 12; m += 2) {
    w.tab(5).text(meses[m]).tab(15).number(t[m]).tab(22).text(platform::maskForm(e[m], kMascara, sep));
    w.tab(54).text(meses[m + 1]).tab(64).number(t[m + 1]);
    w.tab(71).text(platform::maskForm(e[m + 1], kMascara, sep)).endLine();
  }
  w.endLine();
  w.tab(31).text("E.T.P. ANUAL  ").text(platform::maskForm(e[13], kMascara, sep)).endLine();
  for (int i = 0; i < 5; ++i) w.endLine();
}

}  // namespace

// Each pass cuts the text up to and including the next ", ". For n=3, two items are cut and the
// text up to the next comma is returned. A list with fewer than n items gives an empty text. at()
// throws std::out_of_range for a crop index beyond the array.
std::string coeficiente_cultivo(int c, int n) {
  std::string lista = coef_cultivo.at(static_cast<size_t>(c));
  for (int i = 1; i < n; ++i) {
    const size_t coma = lista.find(", ");
    if (coma == std::string::npos) return std::string();
    lista.erase(0, coma + 2);
  }
  return lista.substr(0, lista.find(','));
}

TablaCultivos coeficientes_zona(double zona) {
  TablaCultivos k{};
  for (int c = 1; c <= kCultivos; ++c)
    for (int m = 1; m <= 12; ++m) k[c][m] = platform::leadingNumber(coeficiente_cultivo(c, m));
  const auto entera = platform::roundToInt16(zona);
  if (entera != 1 && entera != 2) {
    for (int c = 1; c <= kCultivos; ++c) {
      const double septiembre = k[c][12];
      // Each value moves one month later and September's value wraps round to October. For
      // example, k[c][1] becomes k[c][2].
      for (int m = 12; m >= 2; --m) k[c][m] = k[c][m - 1];
      k[c][1] = septiembre;
    }
  }
  return k;
}

std::array<double, 14> blaney_año(std::span<const double> t, const TablaCultivos& k,
                                  std::span<const double> p, std::span<const double> q) {
  std::array<double, 14> etp{};
  for (int m = 1; m <= 12; ++m) {
    double suma = 0;
    for (int c = 1; c <= kCultivos; ++c)
      suma += std::fabs(q[c] * ((0.457 * t[m] + 8.13) * (k[c][m] * p[m])) / 100);
    etp[m] = suma;
  }
  double anual = 0;
  for (int m = 1; m <= 12; ++m) anual += etp[m];
  etp[13] = anual;
  return etp;
}

bool porcentajes_excesivos(std::span<const double> q) {
  double suma = 0;
  for (int c = 1; c <= kCultivos; ++c) suma += q[c];
  // The boxes step by 0.1: a sum within a millionth of 100 is 100.
  return suma > 100 + 1e-6;
}

void cabecera_blaney(platform::PrintWriter& w, const std::string& estacion, double latitud,
                     int pagina) {
  motor::cabecera_etp(w, kTitulo, latitud, estacion, pagina);
}

bool cargar_temperaturas(const std::string& fichero, double primero, int n) {
  // A count beyond the arrays is refused before the file is opened.
  if (n > kMaxAñosEtp) return false;
  auto lector = platform::ItemReader::fromFile(fichero);
  if (!lector) return false;
  auto registro = [&](int i) {
    const auto año = lector->number();
    if (!año) return false;
    años_blaney[i] = *año;
    for (int m = 1; m <= 12; ++m) {
      const auto t = lector->number();
      if (!t) return false;
      temperaturas[i][m] = *t;
    }
    return true;
  };
  // Record 1 is overwritten until its year equals primero. A file without that year returns false.
  do {
    if (!registro(1)) return false;
  } while (años_blaney[1] != primero);
  for (int i = 2; i <= n; ++i)
    if (!registro(i)) return false;
  return true;
}

bool calculo_blaney() {
  using namespace textos_motores;

  // Clears the previous run's values, so a failed run leaves no stale years behind.
  for (auto& fila : etp_blaney) fila.fill(0);

  const std::string ruta_entrada = platform::programFile(kEntrada);
  auto entrada = platform::ItemReader::fromFile(ruta_entrada);
  if (!entrada) return motor::rechazo(motor::no_se_puede_leer(ruta_entrada));
  const auto item = motor::leer_entrada_etp(*entrada);
  // The zone item is read only after the common items succeed.
  const auto item_zona = item ? entrada->text() : std::nullopt;
  if (!item || !item_zona) return motor::rechazo(kErrorCalculo);
  const double n = item->años;
  const double latitud = item->latitud;
  const std::string& estacion = item->estacion;
  const TablaCultivos k = coeficientes_zona(platform::leadingNumber(*item_zona));

  const std::string ruta_informe = motor::ruta_en_carpeta(item->informe);
  const std::string ruta_serie = motor::ruta_en_carpeta(item->serie);
  const std::string ruta_temperaturas = motor::ruta_en_carpeta(item->temperaturas);
  const std::string ruta_cultivo = platform::programFile(kCultivo);
  const std::string ruta_tabla = platform::programFile(kTabla);
  const std::string ruta_protocolo = platform::programFile(motor::kProtocolo);
  const std::string ruta_anual = platform::programFile(motor::kAnual);

  // No result over a file that the run reads, nor over a file of the program's, nor two
  // results in one file.
  if (const auto choque = motor::choque_resultados_etp(*item, {ruta_entrada, ruta_temperaturas, ruta_cultivo})) return motor::rechazo(*choque);

  motor::FicheroSalida informe, serie, protocolo, anual;
  // A file that cannot be opened is named, as the other tools name theirs.
  if (!informe.preparar(ruta_informe, item->informe)) return motor::rechazo(motor::no_se_puede_escribir(informe.nombre()));
  if (!serie.preparar(ruta_serie, item->serie)) return motor::rechazo(motor::no_se_puede_escribir(serie.nombre()));
  if (!protocolo.preparar(ruta_protocolo)) return motor::rechazo(motor::no_se_puede_escribir(protocolo.nombre()));
  // The protocol begins with the station and gets the year count once the checks pass. All of this
  // stays unwritten until the end.
  protocolo.w().text(estacion).endLine();

  if (latitud < 27 || latitud > 44) return motor::rechazo(kLatitudBlaney);
  if (n > kMaxAñosEtp || n < 1) return motor::rechazo(kAñosBlaney);
  protocolo.w().number(n).endLine();

  // The daytime-hour percentages of the latitude, then the crop percentages.
  std::array<double, 13> p{};
  std::array<double, kCultivos + 1> q{};
  auto tabla = platform::ItemReader::fromFile(ruta_tabla);
  if (!tabla) return motor::rechazo(motor::no_se_puede_leer(ruta_tabla));
  motor::LatitudesLeidas latitudes;
  bool encontrada = false;
  // Each table record is a latitude, twelve percentages and one more item, which is read and
  // dropped. The search stops at the first exact match or after 36 records.
  for (int leidos = 0; leidos < kRegistrosTabla && !encontrada; ++leidos) {
    const auto lat = tabla->number();
    if (!lat) {
      // The table ended between records: it lacks the latitude.
      if (latitudes.alguna() && tabla->atEnd()) return motor::rechazo(latitudes.ausente(latitud, kTabla));
      return motor::rechazo(kErrorCalculo);
    }
    for (int m = 1; m <= 12; ++m) {
      const auto v = tabla->number();
      if (!v) return motor::rechazo(kErrorCalculo);
      p[m] = *v;
    }
    if (!tabla->number()) return motor::rechazo(kErrorCalculo);
    latitudes.anotar(*lat);
    // CULTIVO.INP is read only once the latitude is found. All twenty percentages must be present.
    if (*lat == latitud) {
      auto cultivo = platform::ItemReader::fromFile(ruta_cultivo);
      if (!cultivo) return motor::rechazo(motor::no_se_puede_leer(ruta_cultivo));
      for (int c = 1; c <= kCultivos; ++c) {
        const auto v = cultivo->number();
        if (!v) return motor::rechazo(kErrorCalculo);
        q[c] = *v;
      }
      encontrada = true;
    }
  }
  if (!encontrada) return motor::rechazo(kCoeficientes);

  // Too much area is a warning: the run goes on, but shows no chart.
  if (porcentajes_excesivos(q)) motor::rechazo(kPorcentajes);

  const int años = motor::veces(n);
  // An unreadable file is named. A readable one whose records fail gives kCargaDatos instead.
  if (!platform::canReadFile(ruta_temperaturas)) return motor::rechazo(motor::no_se_puede_leer(ruta_temperaturas));
  if (!cargar_temperaturas(ruta_temperaturas, item->primer, años)) return motor::rechazo(kCargaDatos);

  int lineas = 48;
  int pagina = 0;
  for (int y = 1; y <= años; ++y) {
    const auto etp = blaney_año(temperaturas[y], k, p, q);
    // A temperature too large for the sums stops the run, named by its year.
    for (double v : etp)
      if (!std::isfinite(v))
        return motor::rechazo(mensaje_valor_excesivo(ruta_temperaturas, platform::localeForm(años_blaney[y])));
    std::copy(etp.begin(), etp.end(), etp_blaney[y].begin());

    // lineas starts at 48 and only grows by 20, so every year's block follows a header with the
    // next page number.
    if (lineas > 45) cabecera_blaney(informe.w(), estacion, latitud, ++pagina);
    bloque_año(informe.w(), y);
    // The series and protocol lines get the year's values in point form through forma_fichero.
    motor::escribir_año_etp(serie.w(), protocolo.w(), años_blaney[y], etp_blaney[y].data(),
                            forma_fichero);
    lineas += 20;
  }

  if (!anual.preparar(ruta_anual)) return motor::rechazo(motor::no_se_puede_escribir(anual.nombre()));
  // BALAN.OUT holds one annual total per line, in point form.
  for (int y = 1; y <= años; ++y) anual.w().text(platform::pointForm(etp_blaney[y][13])).endLine();
  // The run is complete: its four results are written now, all or none.
  std::string fallo;
  // A failed write shows the text that escribir_salidas returns.
  if (!motor::escribir_salidas({&informe, &serie, &protocolo, &anual}, &fallo)) return motor::rechazo(fallo);
  return true;
}
