#include "engines/etp_comun.h"

#include <cmath>

namespace motor {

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
