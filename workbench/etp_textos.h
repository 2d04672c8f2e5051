#pragma once
// Every text the evapotranspiration and balance workbench shows as a message of its own,
// with the titles of its questions, named so the tests refer to them by name.

#include <string>

#include "common/common.h"

#include "platform/numtext.h"

namespace etp::textos {

// The series boxes' texts are shared: common/textos_serie.h.

// New, exit.
inline constexpr const char* kNuevo = "Se perderan los valores introducidos no salvados,¿Desea continua?";
inline constexpr const char* kTituloNuevo = "¿Continuar?";
inline constexpr const char* kSalir = "Los cambios no guardados se perderan";
inline constexpr const char* kTituloSalir = "Salir";

// Project file.
inline constexpr const char* kTipoIncorrecto = "El fichero indicado no es del tipo correcto";

// Calculation command.
inline constexpr const char* kSinDirectorioSalida = "No existe el Directorio de salida";
inline constexpr const char* kSinDirectorioBalance = "No existe el Directorio de salida a Balance";
inline constexpr const char* kSinFicheroBalance =
    "No se puede realizar el calculo sin indicar un fichero de salida para balance";

// Balance runner: the two inputs under one name in the program's folder. (A file the folder
// cannot take is the one rule's text, mensaje_choque.)
inline constexpr const char* kMismoNombre =
    "Los ficheros de E.T.P. y de precipitaciones no pueden tener el mismo nombre";

// Runners: another run, of this program or of another copy of it, keeps the engines'
// exchange files of the program's folder longer than a run waits for them.
inline std::string carpeta_ocupada(const std::string& carpeta) {
  return "Otro cálculo está usando los ficheros del programa en " + carpeta + "; inténtelo de nuevo más tarde.";
}

// Series loaders: a year missing where the file's years follow one another.
inline std::string falta_año(const std::string& fichero, double año) {
  return mensaje_falta_año(fichero, platform::localeForm(año));
}

// Chart window.
inline constexpr const char* kTituloThornthwaite = "EVAPOTRANSPIRACION POTENCIAL SEGUN THORNTHWAITE";
inline constexpr const char* kTituloBlaney = "EVAPOTRANSPIRACION POTENCIAL SEGUN BLANE";
inline constexpr const char* kEstacionThornthwaite = "   ESTACIÓN TERMOMÉRICA: ";
inline constexpr const char* kEstacionBlaney = "   ESTACIÓN TERMOMÉTRICA: ";

}  // namespace etp::textos
