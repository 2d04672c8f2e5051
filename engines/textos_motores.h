#pragma once
// The messages of the evapotranspiration and balance engines, in one place.

#include <string>

namespace textos_motores {

inline constexpr const char* kErrorCalculo = "Error en el calculo";
inline constexpr const char* kNoEsPosible = "ERROR: NO ES POSIBLE EL CALCULO";
inline constexpr const char* kLatitudBlaney = "ERROR EN LA ENTRADA DE DATOS. (27 < LATITUD < 44)";
inline constexpr const char* kAñosBlaney = "ERROR EN LA ENTRADA DE DATOS. (1 < AÑOS < 25)";
inline constexpr const char* kCoeficientes = "FICHERO DE COEFICIENTES INSERVIBLE";
inline constexpr const char* kPorcentajes = "PORCENTAJES ERRONEOS";
inline constexpr const char* kCargaDatos = "Error en la carga de datos";
inline constexpr const char* kAñosTurc = "ERROR EN LA ENTRADA DE DATOS. (1 < AÑOS < 50)";
inline constexpr const char* kCargaFichero = "ERROR EN LA CARGA DEL FICHERO";
inline constexpr const char* kAvisoTurc = " ERROR, NO ES VALIDO EL CALCULO PARA ESTOS VALORES DE T Y P ";
inline constexpr const char* kNoEncontrado = "No se ha encontrado alguno de los ficheros";

// A result path that names a file the same run reads or writes otherwise.
inline std::string fichero_de_datos(const std::string& ruta) {
  return "No se puede escribir " + ruta + " porque es un fichero de datos del calculo.";
}

}  // namespace textos_motores
