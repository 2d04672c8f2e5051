/*
 * Implements what both evapotranspiration engines call before and around their calculations. It
 * reads the seven leading input items, checks that the report and the series land in distinct,
 * writable places, and notes the latitudes searched so a missing one can be described. It also
 * counts loop years and prints the shared page header. rechazo() is the common exit: it shows the
 * message and raises error_calculo.
 */
#include "engines/etp_comun.h"

#include <cmath>

#include "common/common.h"
#include "common/salidas.h"
#include "engines/ficheros_motor.h"
#include "engines/textos_motores.h"
#include "platform/messages.h"
#include "platform/program_folder.h"

namespace motor {

std::optional<EntradaEtp> leer_entrada_etp(platform::ItemReader& entrada) {
  const auto informe = entrada.text();
  const auto serie = entrada.text();
  const auto temperaturas = entrada.text();
  const auto años = entrada.number();
  const auto primer = entrada.number();
  const auto estacion = entrada.text();
  const auto latitud = entrada.number();
  // All seven reads happen before the check, and any one of them missing makes the whole result
  // nullopt.
  if (!informe || !serie || !temperaturas || !años || !primer || !estacion || !latitud)
    return std::nullopt;
  return EntradaEtp{*informe, *serie, *temperaturas, *años, *primer, *estacion, *latitud};
}

void LatitudesLeidas::anotar(double latitud) {
  // The first latitude noted sets both bounds; later ones can only widen them.
  if (!desde_ || latitud < *desde_) desde_ = latitud;
  if (!hasta_ || latitud > *hasta_) hasta_ = latitud;
  // One fractional latitude clears enteras_ for good, and one off the half-degree grid clears
  // medias_. For example, 40.25 clears both flags, while 40.5 clears only enteras_.
  enteras_ = enteras_ && latitud == std::floor(latitud);
  medias_ = medias_ && 2 * latitud == std::floor(2 * latitud);
}

std::string LatitudesLeidas::ausente(double latitud, const std::string& tabla) const {
  // Whole degrees are tested first because whole latitudes also pass the half-degree test; a step
  // of 0 leaves the step out of the message.
  const double paso = enteras_ ? 1 : medias_ ? 0.5 : 0;
  return textos_motores::latitud_ausente(latitud, tabla, desde_.value_or(0), hasta_.value_or(0), paso);
}

int veces(double n) {
  // The negated comparison also sends NaN to 0. Counts above a million are capped, and 3.7 gives
  // 3.
  if (!(n >= 1)) return 0;
  return n > 1e6 ? 1000000 : static_cast<int>(std::floor(n));
}

void cabecera_etp(platform::PrintWriter& w, const char* titulo, double latitud,
                  const std::string& estacion, int pagina) {
  w.formFeed();
  w.tab(18).text(titulo).tab(70).text("PAG.- ").number(pagina).endLine();
  w.endLine();
  w.tab(30).text("(T en ºC - E.T.P. en mm.)").endLine();
  w.endLine();
  w.tab(5).text("ESTACION TERMOMETRICA: ").text(estacion);
  w.tab(60).text("LATITUD").number(latitud).text("GRADOS").endLine();
  w.endLine();
}

std::optional<std::string> choque_resultados_etp(const EntradaEtp& item, std::initializer_list<std::string> leidas) {
  const std::string informe = ruta_en_carpeta(item.informe), serie = ruta_en_carpeta(item.serie);
  const std::string protocolo = platform::programFile(kProtocolo), anual = platform::programFile(kAnual);
  // The report is checked first against the files read, then against the series and the program's
  // two fixed files. The series is then checked the same way, without comparing it to the report
  // again.
  if (const Choque c = choque_de_salida(informe, leidas); c != Choque::ninguno) return mensaje_choque(item.informe, c);
  if (coincide_con_alguno(informe, {serie, protocolo, anual})) return textos_motores::fichero_de_datos(item.informe);
  if (const Choque c = choque_de_salida(serie, leidas); c != Choque::ninguno) return mensaje_choque(item.serie, c);
  if (coincide_con_alguno(serie, {protocolo, anual})) return textos_motores::fichero_de_datos(item.serie);
  return std::nullopt;
}

bool rechazo(const std::string& texto) {
  platform::messages().message(texto);
  error_calculo = 1;
  return false;
}

}  // namespace motor
