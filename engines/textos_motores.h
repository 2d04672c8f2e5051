#pragma once
// The messages of the evapotranspiration and balance engines, in one place.

#include <string>

#include "common/escritura.h"
#include "platform/numtext.h"

namespace textos_motores {

inline constexpr const char* kErrorCalculo = ::kErrorEnElCalculo;
inline constexpr const char* kNoEsPosible = "ERROR: NO ES POSIBLE EL CALCULO";
inline constexpr const char* kLatitudBlaney = "ERROR EN LA ENTRADA DE DATOS. (27 < LATITUD < 44)";
inline constexpr const char* kAñosBlaney = "ERROR EN LA ENTRADA DE DATOS. (1 < AÑOS < 25)";
inline constexpr const char* kCoeficientes = "FICHERO DE COEFICIENTES INSERVIBLE";
inline constexpr const char* kPorcentajes = "PORCENTAJES ERRONEOS";
inline constexpr const char* kCargaDatos = "Error en la carga de datos";
inline constexpr const char* kAñosTurc = "ERROR EN LA ENTRADA DE DATOS. (1 < AÑOS < 50)";
inline constexpr const char* kCargaFichero = "ERROR EN LA CARGA DEL FICHERO";
inline constexpr const char* kAvisoTurc = " ERROR, NO ES VALIDO EL CALCULO PARA ESTOS VALORES DE T Y P ";
inline constexpr const char* kSinAños = "No hay ningún año que calcular.";

// A latitude that the coefficient table `tabla` lacks, with the latitudes it holds: from
// `desde` to `hasta`, every whole degree (paso 1), every half degree (paso 0.5) or else
// without a step.
inline std::string latitud_ausente(double latitud, const std::string& tabla, double desde, double hasta,
                                   double paso) {
  std::string t = "La latitud " + platform::localeForm(latitud) + " no está en la tabla " + tabla +
                  ", que tiene las latitudes de " + platform::localeForm(desde) + " a " + platform::localeForm(hasta);
  if (paso == 1) t += " en grados enteros";
  if (paso == 0.5) t += " de medio en medio grado";
  return t + ".";
}

// A result path that names another result file of the same run.
inline std::string fichero_de_datos(const std::string& ruta) {
  return "No se puede escribir " + ruta + " porque es un fichero de datos del calculo.";
}

}  // namespace textos_motores
