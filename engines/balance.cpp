/*
 * Produces the monthly water balance report. The run reads BALANCE1.INP for the report, type, ETP
 * and rainfall names and five reserve capacities, then takes the year count from the ETP protocol.
 * It loads ETP records with their annual totals from the annual file, or picks them again by the
 * years of BALANCE2.INP when the type and years call for it, and then reads the matching rainfall.
 * For each capacity and year, balance_año gives a block laid out in memory. The report file is
 * written only once every block fits.
 */
#include "engines/balance.h"

#include <optional>
#include <vector>

#include "engines/datos_etp.h"
#include "engines/etp_comun.h"
#include "engines/ficheros_motor.h"
#include "engines/textos_motores.h"
#include "platform/cp1252.h"
#include "platform/item_reader.h"
#include "platform/messages.h"
#include "platform/numtext.h"
#include "platform/program_folder.h"
#include "platform/textfile.h"
#include "common/salidas.h"

namespace {

constexpr const char* kEntrada = "BALANCE1.INP";
constexpr const char* kAlternativa = "BALANCE2.INP";
constexpr int kAnchoCampo = 8;

// The type item of BALANCE1.INP is compared against these three: one year, the three typical
// years, or a series.
constexpr double kUnAño = 1, kAñosTipo = 2, kSerie = 3;

using Tabla = std::array<std::array<double, 14>, kMaxAñosEtp + 1>;

// Reads a record: its first item (the year) into *año, then twelve values into fila(1..12).
bool leer_registro(platform::ItemReader& lector, double* año, std::array<double, 14>& fila) {
  // A missing item makes the whole record fail. fila[0] and fila[13] are left untouched, so
  // callers fill 13 with the year's total.
  const auto a = lector.number();
  if (!a) return false;
  *año = *a;
  for (int m = 1; m <= 12; ++m) {
    const auto v = lector.number();
    if (!v) return false;
    fila[m] = *v;
  }
  return true;
}

double suma_meses(const std::array<double, 14>& fila) {
  double s = 0;
  for (int m = 1; m <= 12; ++m) s += fila[m];
  return s;
}

// Page state. lineas starts at 48, so the first header pads nothing. After a header it is 7 and
// each block adds 13, giving 7, 20, 33, 46. The fourth block therefore starts a new page, since 46
// > 45.
struct Informe {
  motor::FicheroSalida fichero;
  std::string estacion;
  int lineas = 48;
  int pagina = 0;

  void cabecera(double capacidad) {
    auto& w = fichero.w();
    for (; lineas < 48; ++lineas) w.endLine();
    w.formFeed();
    w.tab(25).text("BALANCE HIDRICO MENSUAL (en mm.)").tab(71).text("Pag.-").number(++pagina).endLine();
    w.endLine();
    const std::string titulo = "Estacion Termopluviométrica: " + estacion;
    // For example, a 40-character title gives (80 - 40) / 2 + 1 = 21. Column 1 is used if the
    // rounding yields nothing.
    const double centro = (80.0 - platform::utf8Length(titulo)) / 2 + 1;
    w.tab(platform::roundToInt32(centro).value_or(1)).text(titulo).endLine();
    w.endLine();
    w.tab(30).text("HIPOTESIS DE RESERVA").number(capacidad).endLine();
    w.endLine();
    lineas = 7;
  }
};

}  // namespace

// D is rainfall plus the starting reserve minus ETP. Surplus months fill the reserve up to h and
// spill the rest as excess. With P=50, E=30, R=20 and h=25, D is 40, so the next reserve is 25 and
// the excess is 15. Deficit months draw on the reserve. With P=10, R=5 and E=30, ETR is limited to
// 15, the reserve drops to 0 and the deficit is -15.
AñoBalance balance_año(std::span<const double> p, std::span<const double> e, double h, double r1) {
  AñoBalance b;
  b.reserva[1] = r1;
  for (int m = 1; m <= 12; ++m) {
    const double P = p[m], E = e[m], R = b.reserva[m];
    const double D = P + R - E;
    b.balance[m] = D;
    double etr, siguiente, x;
    if (P == E) {
      etr = E, siguiente = R, x = 0;
    } else if (P > E) {
      etr = E;
      if (D <= h)
        siguiente = D, x = 0;
      else
        siguiente = h, x = D - h;
    } else if (E < R + P) {
      etr = E, siguiente = D, x = 0;
    } else if (E == R + P) {
      etr = R + P, siguiente = 0, x = 0;
    } else {
      etr = R + P, siguiente = 0, x = D;
    }
    b.etr[m] = etr;
    b.reserva[m + 1] = siguiente;
    b.exceso[m] = x;
    // A zero month goes to the deficit sum but adds nothing to it.
    if (x > 0)
      b.suma_excesos += x;
    else
      b.suma_deficits += x;
  }
  double total = 0;
  for (int m = 1; m <= 12; ++m) total += b.etr[m];
  // reserva[13], the reserve after September, is what a series run carries into its next year.
  b.etr[13] = total;
  return b;
}

namespace {

// The run itself; every way out but the last shows its message and leaves `terminado` false,
// and the report as it was.
void balance(const std::string& estacion, bool& terminado) {
  using namespace textos_motores;
  auto& mensajes = platform::messages();

  // Before the first data record is read: a file that cannot be opened is named, as the
  // other tools name theirs.
  auto abrir = [&](const std::string& ruta) {
    auto lector = platform::ItemReader::fromFile(ruta);
    if (!lector) mensajes.message(motor::no_se_puede_leer(ruta));
    return lector;
  };

  const std::string ruta_entrada = platform::programFile(kEntrada);
  auto lector_entrada = abrir(ruta_entrada);
  if (!lector_entrada) return;
  const auto item_informe = lector_entrada->text();
  const auto item_tipo = lector_entrada->number();
  const auto item_etp = lector_entrada->text();
  const auto item_lluvia = lector_entrada->text();
  const auto item_hipotesis = lector_entrada->number();
  std::array<double, kMaxHipotesis + 1> capacidad{};
  // Exactly kMaxHipotesis capacities must follow, whatever count is declared. A count above that
  // limit is rejected too.
  bool completo = item_informe && item_tipo && item_etp && item_lluvia && item_hipotesis;
  for (int h = 1; h <= kMaxHipotesis && completo; ++h) {
    const auto v = lector_entrada->number();
    completo = v.has_value();
    capacidad[h] = v.value_or(0);
  }
  if (!completo || *item_hipotesis > kMaxHipotesis) return mensajes.message(kErrorCalculo);
  const double tipo = *item_tipo;
  const int hipotesis = motor::veces(*item_hipotesis);

  const std::string ruta_informe = motor::ruta_en_carpeta(*item_informe);
  const std::string ruta_etp = motor::ruta_en_carpeta(*item_etp);
  const std::string ruta_lluvia = motor::ruta_en_carpeta(*item_lluvia);
  const std::string ruta_protocolo = platform::programFile(motor::kProtocolo);
  const std::string ruta_anual = platform::programFile(motor::kAnual);
  const std::string ruta_alternativa = platform::programFile(kAlternativa);
  // No report over a file that the run reads, nor over a file of the program's.
  if (const Choque c = choque_de_salida(ruta_informe, {ruta_entrada, ruta_alternativa, ruta_protocolo, ruta_anual,
                                                       ruta_etp, ruta_lluvia});
      c != Choque::ninguno)
    return mensajes.message(mensaje_choque(*item_informe, c));

  // The number of years of the last ETP run.
  const auto protocolo = motor::leer_protocolo(ruta_protocolo);
  if (!protocolo) return mensajes.message(motor::no_se_puede_leer(ruta_protocolo));
  if (!protocolo->años) return mensajes.message(kErrorCalculo);
  double n = *protocolo->años;
  if (n > kMaxAñosEtp || n < 0) return mensajes.message(kErrorCalculo);

  Tabla E{}, P{};
  std::array<double, kMaxAñosEtp + 1> A{};
  {
    auto serie = abrir(ruta_etp);
    if (!serie) return;
    auto anual = abrir(ruta_anual);
    if (!anual) return;
    // The year's ETP record and its line of the annual file are read in step. Column 13 takes the
    // annual file's total, not a sum of the months.
    for (int y = 1; y <= motor::veces(n); ++y) {
      const auto total = anual->number();
      if (!total || !leer_registro(*serie, &A[y], E[y])) return mensajes.message(kErrorCalculo);
      E[y][13] = *total;
    }
  }

  Informe informe;
  informe.estacion = estacion;
  // The report is only prepared here. Nothing reaches the file until escribir_salidas runs at the
  // end.
  if (!informe.fichero.preparar(ruta_informe)) return mensajes.message(motor::no_se_puede_escribir(informe.fichero.nombre()));

  // The years are picked again when there are none, when a one-year run follows a multi-year ETP,
  // for typical years, when a series follows a one-year ETP, or when a series has a gap. For
  // example, 1980 followed by 1982 differs by 2.
  bool alternativa = n == 0 || (tipo == kUnAño && n > 1) || tipo == kAñosTipo ||
                     (tipo == kSerie && n == 1);
  if (tipo == kSerie)
    for (int y = 1; y < motor::veces(n) && !alternativa; ++y)
      if (A[y + 1] - A[y] > 1) alternativa = true;

  if (alternativa) {
    // The years named in "BALANCE2.INP", taken from the ETP series file by year.
    auto segunda = abrir(ruta_alternativa);
    if (!segunda) return;
    // The first item of BALANCE2.INP is read and discarded.
    segunda->text();
    const auto años = segunda->number();
    const auto primero = segunda->number();
    if (!años || !primero || *años > kMaxAñosEtp) return mensajes.message(kErrorCalculo);
    n = tipo == kSerie ? *años : 1;
    auto serie = abrir(ruta_etp);
    if (!serie) return;
    // Records are skipped until the year primero. A file that ends first stops the run.
    do {
      if (!leer_registro(*serie, &A[1], E[1])) return mensajes.message(kCargaFichero);
    } while (A[1] != *primero);
    for (int y = 2; y <= motor::veces(n); ++y)
      if (!leer_registro(*serie, &A[y], E[y])) return mensajes.message(kCargaFichero);
    // On this path the totals are sums of the months. The max keeps year 1 even when the count is
    // 0.
    for (int y = 1; y <= std::max(1, motor::veces(n)); ++y) E[y][13] = suma_meses(E[y]);
    // With typical years, the single ETP year serves all three rainfall years.
    if (tipo == kAñosTipo) E[2] = E[3] = E[1];
  }

  // Rainfall: the three typical years, or the years of the ETP from its first year on.
  std::array<std::string, kMaxAñosEtp + 1> etiqueta;
  {
    auto lluvia = abrir(ruta_lluvia);
    if (!lluvia) return;
    if (tipo == kAñosTipo) {
      static const char* const nombres[] = {"", "SECO ", "MEDIO", "HUMEDO"};
      for (int y = 1; y <= 3; ++y) {
        double descartado = 0;
        if (!leer_registro(*lluvia, &descartado, P[y])) return mensajes.message(kCargaFichero);
        etiqueta[y] = nombres[y];
      }
      // From here on, typical years always count as three.
      n = 3;
    } else {
      double año = 0;
      // Rainfall is read from the ETP's first year. The later records overwrite A with the
      // rainfall file's own years, and those become the labels.
      do {
        if (!leer_registro(*lluvia, &año, P[1])) return mensajes.message(kCargaFichero);
      } while (año != A[1]);
      for (int y = 2; y <= motor::veces(n); ++y)
        if (!leer_registro(*lluvia, &A[y], P[y])) return mensajes.message(kCargaFichero);
      for (int y = 1; y <= motor::veces(n); ++y) etiqueta[y] = platform::pointForm(A[y]);
    }
    for (int y = 1; y <= motor::veces(n); ++y) P[y][13] = suma_meses(P[y]);
  }

  const int años = motor::veces(n);
  const char sep = informe.fichero.w().separator();
  for (int h = 1; h <= hipotesis; ++h) {
    informe.cabecera(capacidad[h]);
    // Only a series carries the reserve from year to year; the other types start every year at 0.
    double reserva_final = 0;
    for (int y = 1; y <= años; ++y) {
      const AñoBalance b =
          balance_año(P[y], E[y], capacidad[h], tipo == kSerie ? reserva_final : 0);
      reserva_final = b.reserva[13];

      if (informe.lineas > 45) informe.cabecera(capacidad[h]);
      // The block is laid out whole first, so a value too wide for its field leaves no
      // half-written block.
      platform::PrintWriter bloque(sep);
      bloque.text("AÑO ").text(etiqueta[y]).spaces(6);
      bloque.text("   OCT.     NOV.    DIC.    ENE.    FEB.    MAR.    ABR.    ");
      bloque.text("MAY.    JUN.    JUL.    AGO.    SEP.     TOT").endLine();
      // Each field is the masked value after blanks to eight columns; one that does not fit
      // spoils the block.
      auto fila = [&](const char* titulo, auto valor, int columnas, auto mascara) {
        bloque.text(titulo);
        for (int m = 1; m <= columnas; ++m) {
          // A masked value wider than eight columns marks the block as spoiled.
          const int antes = bloque.column();
          bloque.mask(valor(m), mascara(m), kAnchoCampo);
          if (bloque.column() - antes > kAnchoCampo) return false;
        }
        bloque.endLine();
        return true;
      };
      auto ancho = [](int) { return "#####.##"; };
      // Rainfall months use one digit less than their total. The reserve row shows reserva[m + 1],
      // the value at the end of month m.
      const bool cabe =
          fila("PRECIPITACION =", [&](int m) { return P[y][m]; }, 13,
               [](int m) { return m == 13 ? "#####.##" : "####.##"; }) &&
          fila("E.T. POTENCIAL=", [&](int m) { return E[y][m]; }, 13, ancho) &&
          fila("E.T. REAL     =", [&](int m) { return b.etr[m]; }, 13, ancho) &&
          fila("RESERVA       =", [&](int m) { return b.reserva[m + 1]; }, 12, ancho) &&
          fila("EXC. O DEF.   =", [&](int m) { return b.exceso[m]; }, 12, ancho);
      // A value too wide for its field stops the run before this block reaches the report.
      if (!cabe) return mensajes.message(kCargaFichero);
      bloque.text("SUMA EXC.     =").number(b.suma_excesos).endLine();
      bloque.text("SUMA DEF.     =").number(b.suma_deficits).endLine();
      bloque.tab(21).text(std::string(46, '*')).endLine();
      bloque.endLine();

      informe.fichero.w().text(bloque);
      informe.lineas += 13;
    }
  }
  // The run is complete: the report is written now.
  std::string fallo;
  // The report is written only now; a failing write shows the text that escribir_salidas returns.
  if (!motor::escribir_salidas({&informe.fichero}, &fallo)) return mensajes.message(fallo);
  terminado = true;
}

}  // namespace

// Turns the run's out-flag into the result. It stays false on every early return.
bool balance_hidrico(const std::string& estacion) {
  bool completo = false;
  balance(estacion, completo);
  return completo;
}
