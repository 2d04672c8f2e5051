#pragma once
// Every text the double-mass tool shows in a message box, and the fixed texts of its
// files and dialogs, in one place so windows and tests name them alike.

#include <string>

#include "common/common.h"

namespace dm_textos {

// Validation of a run, shown together in this order, each followed by CR LF.
inline constexpr const char* kFaltanSeries = " Debe de utilizar al menos dos series.";
inline constexpr const char* kAñosIncorrectos = " Por favor rellene correctamente los años inicial y final.";
inline constexpr const char* kFaltaInforme = " Por favor rellene el nombre del fichero de salida.";
inline constexpr const char* kFaltaTitulo = " Por favor incluya un título para el informe.";
inline constexpr const char* kFicherosNoEncontrados = " Alguno o algunos de los ficheros no se encuentran.";

// Questions of "Nuevo" and "Salir".
inline constexpr const char* kPreguntaNuevo = "Se perderan los valores introducidos no salvados,¿Desea continua?";
inline constexpr const char* kTituloNuevo = "¿Continuar?";
inline constexpr const char* kPreguntaSalir = "Los cambios no guardados se perderan";
inline constexpr const char* kTituloSalir = "Salir";

// Project file.
inline constexpr const char* kMarcaProyecto = "PROYECTO DOBLES MASAS";
inline constexpr const char* kNoEsProyecto = "El fichero elegido no es un proyecto de Dobles Masas";
inline constexpr const char* kFiltroProyecto = "(*.dob) (Fichero de proyecto)|*.dob";
inline constexpr const char* kFiltroTodos = "*.*";

// Results window.
inline constexpr const char* kUltimaGrafica = "Esta es la ultima gráfica";

// A series file without a pair for the first year, or whose pair after it carries another
// year than the one expected there.
inline std::string falta_año(const std::string& fichero, const std::string& año) {
  return mensaje_falta_año(fichero, año);
}
// A series file with fewer values than years asked from the first year on.
inline std::string serie_incompleta(const std::string& fichero, const std::string& primero,
                                    const std::string& ultimo) {
  return "El fichero " + fichero + " no tiene valores de todos los años del " + primero + " al " +
         ultimo + ".";
}

}  // namespace dm_textos
