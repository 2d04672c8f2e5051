#pragma once
// Every text the distribution-fitting tool shows or writes as a caption of its own: message
// boxes, their titles and the chart's fixed texts, named so the tests refer to them by name.

#include <string>

#include "common/common.h"

namespace mirtale::textos {

// Window checks.
inline constexpr const char* kRangoIncorrecto = "El rango se años no es correcto";
inline constexpr const char* kAñossMayor =
    "No puede ser mayor el número de años a ajustar que el número de años";

// Fit commands.
inline constexpr const char* kFaltaPrimers = "Debe indicar un primer año a ajustar";
inline constexpr const char* kFaltaAñoss = "Debe indicar un los año a ajustar";
inline constexpr const char* kFaltaPeriodo =
    "Debe indicar al menos un periodo de retorno.\r\n Active la casilla de ajuste de Gumbel y "
    "rellene los periodos de retorno que necesite.";

// New, exit.
inline constexpr const char* kNuevo =
    "Se perderan los valores introducidos no salvados,¿Desea continua?";
inline constexpr const char* kTituloNuevo = "¿Continuar?";
inline constexpr const char* kSalir = "Los cambios no guardados se perderan";
inline constexpr const char* kTituloSalir = "Salir";

// Project file.
inline constexpr const char* kTipoIncorrecto = "El fichero indicado no es del tipo correcto";

// Fits.
inline constexpr const char* kFicheroGumbel = "Gum.txt";
inline constexpr const char* kFicheroLognormal = "log.txt";
inline constexpr const char* kFicheroGoodrich = "good.txt";
// The name the Goodrich message gives its file.
inline constexpr const char* kNombreMensajeGoodrich = "Good.txt";
inline std::string falta_fichero(const std::string& nombre) {
  return "No se encuentra el fichero necesario " + nombre + ".";
}
inline constexpr const char* kPathSalida = "No existe el path del fichero de salida";

// Refusals of what a fit cannot compute.
inline std::string fichero_incompleto(const std::string& nombre) {
  return "El fichero necesario " + nombre + " está incompleto.";
}
inline constexpr const char* kAñossIncorrecto = "El número de años a ajustar no es correcto";
inline constexpr const char* kPocosAños = "Se necesitan al menos dos años para realizar el ajuste";
inline constexpr const char* kDemasiadosAños = "No se pueden ajustar más de 100 años";
inline std::string valor_no_numerico(const std::string& año) {
  return "El valor del año " + año + " no es un valor numérico";
}
inline std::string valor_excesivo(const std::string& año) {
  return "El valor del año " + año + " es demasiado grande para el ajuste";
}
inline constexpr const char* kResultadoExcesivo = "Los valores a ajustar dan un resultado demasiado grande para el ajuste";
inline constexpr const char* kValoresIguales =
    "Todos los valores a ajustar son iguales, no se puede realizar el ajuste";
inline constexpr const char* kValoresNoPositivos =
    "Para el ajuste logarítmico normal todos los valores deben ser mayores que cero";
inline constexpr const char* kAsimetriaFueraDeTabla =
    "La asimetría de la serie queda fuera de la tabla del fichero good.txt";
inline constexpr const char* kPeriodoNoNumerico =
    "Los periodos de retorno deben ser valores numéricos";

// Series load.
inline std::string serie_no_valida(const std::string& nombre) {
  return "El fichero " + nombre + " no contiene una serie anual válida";
}
// A record whose year is not the one after the previous record's: a gap, a repeat or a
// year out of order.
inline std::string falta_año(const std::string& fichero, int año) {
  return mensaje_falta_año(fichero, std::to_string(año));
}

// Chart.
inline constexpr const char* kSinTitulo = "NO HAY TITULO DEFINIDO EN EL PROYECTO";
inline constexpr const char* kEjeX = "Pluviometría";
inline constexpr const char* kEjeY = "Probabilidad";
inline constexpr const char* kLeyendaCurva = "Curva ajustada";
inline constexpr const char* kLeyendaObservados = "Valores observados";

}  // namespace mirtale::textos
