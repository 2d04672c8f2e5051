/*
 * Holds every fixed text as a UTF-8 literal; both windows turn them into QString with fromUtf8.
 */
#pragma once
// The fixed texts of the splash window and the launcher, in one place.

namespace textos {

// frmBrisalde
inline constexpr const char* kEntrar = "Entrar";
// Tooltip texts pair with the captions above them.
inline constexpr const char* kEntrarAyuda = "Entrar en el Programa";
inline constexpr const char* kAcercaDe = "Acerca de ...";
inline constexpr const char* kAcercaDeAyuda = "Información del Programa";
inline constexpr const char* kSalir = "Salir";
inline constexpr const char* kSalirAyuda = "Salir del Programa";
// Shown in the largest font, in an 800 by 64 label.
inline constexpr const char* kProducto = "BRISALDE  V 3.0 Win";
// Word-wraps inside the 580-pixel label at 13 points.
inline constexpr const char* kLema =
    "Conjunto de Programas integrados para el tratamiento de series hidrológicas y evaluación "
    "de aportaciones hídricas subterráneas";
// Credit lines.
inline constexpr const char* kCredito1 = "Pluviometría · Termometría · Evapotranspiración · Balance hídrico";
// Fits one line of the 22-pixel label in the 9-point font.
inline constexpr const char* kCredito4 = "Herramientas de hidrología para el estudio de recursos hídricos";
// Shown just below kCredito4, 22 pixels lower.
inline constexpr const char* kCredito5 = "Versión para Linux";

// frmPrincipio
inline constexpr const char* kPaquete = "Paquete BRISALDE";
inline constexpr const char* kPantallaInicial = "Pantalla Inicial";
inline constexpr const char* kPantallaInicialAyuda = "Volver a la pantalla inicial";

// Each description begins with a space; the launcher shows the text as it stands.
inline constexpr const char* kDescripcionDobleMasa =
    " El Programa QUINTELAR permite aplicar el método de las dobles masas para contrastar datos "
    "entre dos o mas estaciones pluviométricas entre si.";
inline constexpr const char* kDescripcionCorrelacion =
    " El Programa VELDORAN realiza la correlación ortogonal entre estaciones y restituye valores "
    "de una estación incompleta a partir de una estación base.";
inline constexpr const char* kDescripcionAjuste =
    " El Programa MIRTALE ajusta a una serie de pluviometrías anuales las leyes de distribución "
    "lognormal, Goodrich, y Gumbel según la que más convenga de acuerdo con los datos de que "
    "dispongamos.";
inline constexpr const char* kDescripcionTipo =
    " El Programa TIPO define los años secos, medios y húmedos, dando valores mensuales de "
    "precipitación u otro parámetro climático característico de cada uno de ellos.";
inline constexpr const char* kDescripcionEtp =
    " El Programa ETP permite el cálculo de la evapotranspiración real , la evapotranspiración "
    "potencial y balance de agua en el suelo.";
// Shown only after kDescripcionEtp, joined to it by a blank line.
inline constexpr const char* kDescripcionBalance =
    " El Programa BALANCE realiza un balance de agua a partir de los datos obtenidos "
    "anteriormente.";

}  // namespace textos
