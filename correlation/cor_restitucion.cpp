/*
 * Builds the restored station file from the correlation state. estacion_de turns a chosen path
 * into a station number. año_sin_estimacion finds the first record whose needed estimate is not
 * finite. texto_restitucion writes each record's year and values, keeping the restored station's
 * value where present and putting the base station's rounded line estimate where it is -1. The
 * restitution window runs the check before it asks for the text.
 */
#include "correlation/cor_restitucion.h"

#include <cmath>

#include "platform/cp1252.h"
#include "platform/numtext.h"

namespace correlacion {

namespace {
constexpr double kFalta = -1;
}

int estacion_de(const EstadoCorrelacion& e, const std::string& texto) {
  int encontrada = 0;
  for (int s = 1; s <= e.n_estaciones; ++s)
    if (e.ficheros[s] == texto) encontrada = s;
  return encontrada;
}

double estimar(double base, double v, double w) {
  if (base == kFalta) return kFalta;
  // Rounded as the mask "####00.00" writes it, then read back.
  return platform::leadingNumber(platform::maskForm(w + v * base, "####00.00", '.'));
}

std::optional<double> año_sin_estimacion(const EstadoCorrelacion& e, int esta_1, int esta_2) {
  const double v = e.recta_v[esta_1][esta_2];
  const double w = e.recta_w[esta_1][esta_2];
  for (int k = 1; k <= e.indice_fin; ++k) {
    for (int m = e.primer_valor(); m <= e.ultimo_valor(); ++m) {
      const double base = e.datos_serie(k, m, esta_1);
      // texto_restitucion only estimates a missing restored value that has a present base value
      // beside it, so only those pairs are checked here.
      if (e.datos_serie(k, m, esta_2) == kFalta && base != kFalta && !std::isfinite(w + v * base))
        return e.años_serie[static_cast<size_t>(k)];
    }
  }
  return std::nullopt;
}

std::string texto_restitucion(const EstadoCorrelacion& e, int esta_1, int esta_2) {
  const double v = e.recta_v[esta_1][esta_2];
  const double w = e.recta_w[esta_1][esta_2];
  std::string texto;
  for (int k = 1; k <= e.indice_fin; ++k) {
    texto += platform::numberForm(e.años_serie[static_cast<size_t>(k)], '.');
    for (int m = e.primer_valor(); m <= e.ultimo_valor(); ++m) {
      double valor = e.datos_serie(k, m, esta_2);
      if (valor == kFalta) valor = estimar(e.datos_serie(k, m, esta_1), v, w);
      texto += "," + platform::pointForm(valor);
    }
    texto += "\r\n";
  }
  // The text is built as UTF-8 and then converted to Windows-1252 bytes for the file.
  return platform::utf8ToCp1252(texto);
}

}  // namespace correlacion
