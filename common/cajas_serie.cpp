/*
 * Both box checks run one shared routine that differs only in its messages and its range. An
 * unchanged text passes at once. A changed one must first read as a number in the locale's form,
 * then fall within the inclusive bounds. With the other box filled, the user must also confirm.
 * Each refusal is told through platform::messages().
 */
#include "common/cajas_serie.h"

#include "platform/messages.h"
#include "platform/numtext.h"

namespace cajas_serie {
namespace {

// The checks both boxes share: a number, within [minimo, maximo], the user's consent.
bool comprobar(const std::string& texto, const std::string& anterior, bool otra_llena,
               const char* no_numerico, const char* fuera, double minimo, double maximo) {
  // Compared with the text at focus time, so leaving an untouched box again never asks or
  // complains, even if its text is invalid.
  if (texto == anterior) return true;
  auto& m = platform::messages();
  if (!platform::strictLocaleNumber(texto)) {
    m.message(no_numerico);
    return false;
  }
  // Read only after the strict check has accepted the whole text.
  const double valor = platform::leadingNumber(texto);
  if (valor < minimo || valor > maximo) {
    m.message(fuera);
    return false;
  }
  // With the other box empty there is no question; otherwise the user's answer decides.
  return !otra_llena || m.ask(kCambiarSerie, kTituloCambiarSerie);
}

}  // namespace

bool comprobar_primer(const std::string& texto, const std::string& anterior, bool otra_llena) {
  // Bounds are inclusive: 1800 and 2200 pass, while 1799 and 2201 get kAñoIncorrecto.
  return comprobar(texto, anterior, otra_llena, kPrimerNoNumerico, kAñoIncorrecto, 1800, 2200);
}

bool comprobar_años(const std::string& texto, const std::string& anterior, bool otra_llena) {
  return comprobar(texto, anterior, otra_llena, kAñosNoNumerico, kAñosIncorrecto, 0, 500);
}

}  // namespace cajas_serie
