#include "engines/etp_comun.h"

#include <cmath>

namespace motor {

std::optional<EntradaEtp> leer_entrada_etp(platform::ItemReader& entrada) {
  const auto informe = entrada.text();
  const auto serie = entrada.text();
  const auto temperaturas = entrada.text();
  const auto años = entrada.number();
  const auto primer = entrada.number();
  const auto estacion = entrada.text();
  const auto latitud = entrada.number();
  if (!informe || !serie || !temperaturas || !años || !primer || !estacion || !latitud)
    return std::nullopt;
  return EntradaEtp{*informe, *serie, *temperaturas, *años, *primer, *estacion, *latitud};
}

int veces(double n) {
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

}  // namespace motor
