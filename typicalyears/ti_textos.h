#pragma once
// Every text the typical-years tool shows in a message box, and the fixed texts of its files
// and dialogs, in one place so windows and tests name them alike.

#include <string>

#include "common/common.h"

namespace ti_textos {

// Validation of a run, shown together in this order, each followed by CR LF.
inline constexpr const char* kLimitesErroneos = " Los limites superiores o inferiores contienen errores.";
inline constexpr const char* kNoNumericos = " Por favor introduzca valores numericos en los campos. ";
inline constexpr const char* kAñosFueraDeRango = " El número de años debe estar entre 1 y 200.";
inline constexpr const char* kFaltanSeries = " Debe de indicar al menos una serie.";
inline constexpr const char* kFicherosNoEncontrados = " Alguno de los fichero indicados no se encuentra.";
inline constexpr const char* kFaltaInforme = " Por favor indique un fichero de resultados.";
inline constexpr const char* kFaltaTitulo = " Por favor incluya un título para el informe.";
inline constexpr const char* kFaltaBalance = " Falta el nombre del fichero de salida para Balance.";

// The two output files of a run are one.
inline constexpr const char* kBalanceEsInforme =
    "El fichero de salida para Balance no puede ser el mismo que el del informe.";
// A series file with fewer complete records (a year and twelve values) than the years asked.
inline std::string serie_incompleta(const std::string& fichero, const std::string& años) {
  return "El fichero " + fichero + " no contiene " + años + " años completos.";
}
// A series file whose record after the first does not carry the year after the one before.
inline std::string falta_año(const std::string& fichero, const std::string& año) {
  return mensaje_falta_año(fichero, año);
}

// Preview of a series.
inline constexpr const char* kNoSeEncuentra = "No se puede encontrar el fichero indicado.";

// Questions of "Nuevo" and "Salir".
inline constexpr const char* kPreguntaNuevo = "Se perderan los valores introducidos no salvados,¿Desea continua?";
inline constexpr const char* kTituloNuevo = "¿Continuar?";
inline constexpr const char* kPreguntaSalir = "Los cambios no guardados se perderan";
inline constexpr const char* kTituloSalir = "Salir";

// Project file.
inline constexpr const char* kMarcaProyecto = "PROYECTO TIPO";
inline constexpr const char* kNoEsProyecto = "No se trata de un proyecto TIPO";
inline constexpr const char* kFiltroProyecto = "(*.tip) (Fichero de proyecto)|*.tip";
inline constexpr const char* kFiltroTodos = "*.*";

}  // namespace ti_textos
