/*
 * Computes real evapotranspiration by Turc, by Coutagne or by both, from yearly temperature and
 * rainfall series, and writes one paged report. calculo_turc_coutagne reads eight input items and
 * reports missing ones without stopping. It checks the report path, loads the paired series from
 * the first year on, and runs one report section per method through a shared lambda. Informe
 * carries the page and line count across sections, and the report is written only when every
 * section completes.
 */
#include "engines/turc_coutagne.h"

#include <array>
#include <cmath>
#include <optional>
#include <vector>

#include "engines/ficheros_motor.h"
#include "engines/textos_motores.h"
#include "platform/item_reader.h"
#include "platform/messages.h"
#include "platform/numtext.h"
#include "platform/program_folder.h"
#include "platform/textfile.h"
#include "common/common.h"
#include "common/salidas.h"

namespace {

constexpr const char* kEntrada = "TURCOUTA.INP";

using Serie = std::array<double, kMaxAñosTurc + 1>;

// Reads pairs until the one of year y1, then n - 1 further pairs by position into
// años(2..n) and valores(1..n).
bool cargar_pares(const std::string& ruta, double y1, int n, Serie& años, Serie& valores) {
  auto lector = platform::ItemReader::fromFile(ruta);
  if (!lector) return false;
  // Pairs before the first year are skipped; if y1 never appears, the file runs out and the load
  // fails.
  for (;;) {
    const auto año = lector->number();
    const auto valor = lector->number();
    if (!año || !valor) return false;
    if (*año == y1) {
      // años[1] is not written here, because the caller already holds y1 there.
      valores[1] = *valor;
      break;
    }
  }
  // Later pairs are taken by position: their years are stored as read, without checking that they
  // follow y1.
  for (int i = 2; i <= n; ++i) {
    const auto año = lector->number();
    const auto valor = lector->number();
    if (!año || !valor) return false;
    años[i] = *año;
    valores[i] = *valor;
  }
  return true;
}

struct Informe {
  motor::FicheroSalida fichero;
  std::string termometrica, pluviometrica;
  int lineas = 48;
  int pagina = 0;

  void cabecera(const std::string& metodo) {
    auto& w = fichero.w();
    // Before a later section's header, the page is padded with blank lines up to 48. The first
    // call starts at 48 and pads nothing.
    for (; lineas < 48; ++lineas) w.endLine();
    const std::string titulo = "EVAPOTRANSPIRACION REAL SEGUN " + metodo;
    // Centers the title in 80 columns, counting from 1. "EVAPOTRANSPIRACION REAL SEGUN TURC" has
    // 34 characters, giving (80 - 34) / 2 + 1 = 24.
    const double centro = (80.0 - static_cast<double>(titulo.size())) / 2 + 1;
    w.formFeed();
    w.tab(*platform::roundToInt32(centro)).text(titulo).endLine();
    w.tab(7).text(" PAG.-").number(++pagina).endLine();
    w.endLine();
    w.tab(23).text("(T en ºC  P , E.T.R. y LL U. en mm.)").endLine();
    w.endLine();
    w.tab(3).text("EST. TERM. ").text(termometrica);
    w.tab(43).text("EST. PLUV. ").text(pluviometrica).endLine();
    w.endLine();
    w.tab(10).text("AÑO").tab(19).text("TEMP. MEDIA").tab(34).text("PLUV. ANUAL");
    w.tab(48).text("EVAPOTR. REAL").tab(64).text("LLUVIA UTIL").endLine();
    w.endLine();
    // The header counts as the first 8 lines of the new page.
    lineas = 8;
  }
};

}  // namespace

bool calculo_turc_coutagne() {
  using namespace textos_motores;
  auto& mensajes = platform::messages();
  // Unlike motor::rechazo, this exit does not set error_calculo.
  auto fallo = [&](const std::string& texto) {
    mensajes.message(texto);
    return false;
  };

  // Up to the opening of the temperature file a failing step is reported and the run goes on.
  const std::string ruta_entrada = platform::programFile(kEntrada);
  auto entrada = platform::ItemReader::fromFile(ruta_entrada);
  std::array<std::optional<std::string>, 6> textos;
  std::array<std::optional<double>, 3> numeros;
  // When the input cannot be opened, every item stays empty and the defaults below apply.
  if (entrada) {
    textos[0] = entrada->text();  // report
    textos[1] = entrada->text();  // thermometric station
    textos[2] = entrada->text();  // temperature file
    textos[3] = entrada->text();  // pluviometric station
    textos[4] = entrada->text();  // rainfall file
    numeros[0] = entrada->number();  // years
    numeros[1] = entrada->number();  // first year
    numeros[2] = entrada->number();  // method
  }
  if (!entrada)
    mensajes.message(motor::no_se_puede_leer(ruta_entrada));
  else if (!numeros[2])
    mensajes.message(kErrorCalculo);
  const std::string item_informe = textos[0].value_or("");
  const std::string ruta_informe = motor::ruta_en_carpeta(item_informe);
  const std::string ruta_temperaturas = motor::ruta_en_carpeta(textos[2].value_or(""));
  const std::string ruta_lluvias = motor::ruta_en_carpeta(textos[4].value_or(""));
  const double n = numeros[0].value_or(0);
  Serie años{}, t{}, p{};
  años[1] = numeros[1].value_or(0);
  // The method defaults to 0, which falls to the Turc-only branch below.
  const double metodo = numeros[2].value_or(0);

  // No report over a file that the run reads, nor over a file of the program's.
  if (const Choque c = choque_de_salida(ruta_informe, {ruta_entrada, ruta_temperaturas, ruta_lluvias});
      c != Choque::ninguno)
    return fallo(mensaje_choque(item_informe, c));

  Informe informe;
  informe.termometrica = textos[1].value_or("");
  informe.pluviometrica = textos[3].value_or("");
  // An unwritable report is only reported here; the run stops later at the load check.
  if (!informe.fichero.preparar(ruta_informe, item_informe))
    mensajes.message(motor::no_se_puede_escribir(informe.fichero.nombre()));

  // Both bounds are inclusive, and a fractional count is truncated: n = 2.5 runs 2 years.
  if (n < 1 || n > kMaxAñosTurc) return fallo(kAñosTurc);
  const int años_run = static_cast<int>(std::floor(n));

  // From the first read of the data files on, a failure ends the run.
  if (!platform::isRegularFile(ruta_temperaturas)) mensajes.message(motor::no_se_puede_leer(ruta_temperaturas));
  // Both loads write años(2..n), so the years kept are the rainfall file's. The report's state is
  // checked only after both series have loaded.
  if (!cargar_pares(ruta_temperaturas, años[1], años_run, años, t) ||
      !cargar_pares(ruta_lluvias, años[1], años_run, años, p) || !informe.fichero.abierto())
    return fallo(kCargaFichero);

  // A value too large for the formula, named by its file and year; else the general failure.
  std::string exceso;
  // Returns false at the first year whose result overflows or whose useful rain is not finite,
  // with exceso naming the file. An invalid result without overflow returns false and leaves
  // exceso empty.
  auto seccion = [&](const std::string& nombre, Etr (*formula)(double, double)) {
    informe.cabecera(nombre);
    auto& w = informe.fichero.w();
    for (int i = 1; i <= años_run; ++i) {
      const Etr r = formula(t[i], p[i]);
      const bool util_finita = std::isfinite(p[i] - r.etr);
      if (r.exceso != Etr::Exceso::ninguno || (r.valido && !util_finita)) {
        // A non-finite useful rain with no overflow flag is charged to the rainfall file.
        const bool lluvia = r.exceso == Etr::Exceso::lluvia || r.exceso == Etr::Exceso::ninguno;
        exceso = mensaje_valor_excesivo(lluvia ? ruta_lluvias : ruta_temperaturas, platform::localeForm(años[i]));
        return false;
      }
      if (!r.valido) return false;
      // A warning adds a spacer line, counted as two lines, and shows the message once for each
      // such year.
      if (r.aviso) {
        w.text("    ").endLine();
        mensajes.message(kAvisoTurc);
        informe.lineas += 2;
      }
      // The page break is tested after the warning, so a warning can push the year onto a new
      // page.
      if (informe.lineas >= 48) informe.cabecera(nombre);
      w.tab(9).number(años[i]).tab(20).number(t[i]).tab(35).number(p[i]);
      // The real ETP and the useful rain p - etr are printed with two decimals.
      w.tab(50).text(platform::maskForm(r.etr, "#.##", w.separator()));
      w.tab(65).text(platform::maskForm(p[i] - r.etr, "#.##", w.separator())).endLine();
      w.endLine();
      informe.lineas += 2;
    }
    return true;
  };
  bool correcto = true;
  // Method 2 runs Coutagne alone, 3 runs Turc then Coutagne in one report, and any other value
  // runs Turc alone.
  if (metodo == 2) {
    correcto = seccion("COUTAGNE", etr_coutagne);
  } else {
    correcto = seccion("TURC", etr_turc);
    // Coutagne continues the same report, padding Turc's last page before printing its own header.
    if (correcto && metodo == 3) correcto = seccion("COUTAGNE", etr_coutagne);
  }
  // An empty exceso means a formula result was invalid without overflowing, which gets the general
  // load message.
  if (!correcto) return fallo(exceso.empty() ? std::string(kCargaFichero) : exceso);
  // The run is complete: the report is written now.
  std::string no_escrito;
  if (!motor::escribir_salidas({&informe.fichero}, &no_escrito)) return fallo(no_escrito);
  return true;
}
