#pragma once
// Every text the correlation tool shows in a message box, and the fixed texts of its files
// and dialogs, in one place so windows and tests name them alike.

#include <string>

#include "common/common.h"

namespace cor_textos {

// Validation of a run, shown together in this order, each followed by CR LF.
inline constexpr const char* kFaltanSeries = " Debe de utilizar al menos dos series.";
inline constexpr const char* kCoeficienteIncorrecto = " El coeficiente de correlación no es correcto. ";
inline constexpr const char* kAñosIncorrectos = " Por favor rellene correctamente los años inicial y final.";
inline constexpr const char* kFaltaInforme = " Por favor rellene el nombre del fichero de salida.";
inline constexpr const char* kFicherosNoEncontrados = " Alguno o algunos de los ficheros no se encuentran.";

// Questions of "Nuevo" and "Salir".
inline constexpr const char* kPreguntaNuevo = "Se perderan los valores introducidos no salvados,¿Desea continua?";
inline constexpr const char* kTituloNuevo = "¿Continuar?";
inline constexpr const char* kPreguntaSalir = "Los cambios no guardados se perderan";
inline constexpr const char* kTituloSalir = "Salir";

// Preview of a file that does not exist.
inline constexpr const char* kFicheroNoEncontrado = "No se puede encontrar el fichero indicado.";

// Project file.
inline constexpr const char* kMarcaProyecto = "PROYECTO VELDORAN";
inline constexpr const char* kNoEsProyecto = "El fichero elegido no es un proyecto de Veldoran";
inline constexpr const char* kFiltroProyecto = "(*.cor) (Fichero de proyecto)|*.cor";
inline constexpr const char* kFiltroTodos = "*.*";

// Station files whose first years differ.
inline constexpr const char* kAñosDistintos = "Hay estaciones con distintos años de comparación";
inline constexpr const char* kTituloErrorDatos = "Error de Datos";

// Chart window.
inline constexpr const char* kNoHayMasGraficas = " No hay mas gráficas.";

// Restitution.
inline constexpr const char* kFaltaSalida = " Por favor indique un fichero de salida con la estación restituida. ";
inline constexpr const char* kSeriesNoIndicadas = " Las series deben de ser las indicadas en el proyecto.";
inline constexpr const char* kEstacionRestituida = " Estación Restituida. ";

// The same station as base and as station to restore: the pair has no line.
inline constexpr const char* kMismaEstacion =
    " La estación base y la estación a restituir deben de ser distintas.";

// A station file without the record of a year the run needs, or whose record after the
// first does not carry the year after the one before.
inline std::string falta_año(const std::string& fichero, const std::string& año) {
  return mensaje_falta_año(fichero, año);
}
// A station file with fewer records than the run needs.
inline std::string serie_incompleta(const std::string& fichero, const std::string& primero,
                                    const std::string& ultimo) {
  return "El fichero " + fichero + " no tiene valores de todos los años del " + primero + " al " +
         ultimo + ".";
}
// A station file of another layout (monthly or annual) than the first station's.
inline std::string formato_distinto(const std::string& fichero, const std::string& primero) {
  return "El fichero " + fichero + " no tiene el mismo formato (mensual o anual) que el fichero " +
         primero + ".";
}
// A pair whose points give no line: fewer than two, or one station without spread.
inline std::string sin_recta(const std::string& estacion_1, const std::string& estacion_2) {
  return "No se puede calcular la recta de correlación entre " + estacion_1 + " y " + estacion_2 +
         "." + "\r\n" +
         "Compruebe que tienen al menos dos datos comunes y que ninguna de las dos series es constante.";
}

}  // namespace cor_textos
