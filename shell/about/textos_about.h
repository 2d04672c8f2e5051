/*
 * Gathers the about window's fixed texts and the registry names used to find the
 * system-information program, all as UTF-8 literals that the window decodes for display.
 */
#pragma once
// The fixed texts of the about box, in one place.

namespace textos_about {

inline constexpr const char* kCaption = "Acerca de....";
inline constexpr const char* kTitulo = "BRISALDE  V 3.0";
inline constexpr const char* kDescripcion =
    "Conjunto de programas integrados para el tratamiento de las series de precipitación y "
    "temperatura de las estaciones y la evaluación de recursos hídricos: dobles masas "
    "(QUINTELAR), correlación ortogonal y restitución (VELDORAN), ajuste de leyes de "
    "distribución (MIRTALE), años tipo (TIPO), evapotranspiración (ETP) y balance hídrico "
    "(BALANCE).";
inline constexpr const char* kCreditos =
    "Desarrollado por el equipo de Brisalde para hidrólogos y técnicos de recursos hídricos.";
inline constexpr const char* kVersion = "Versión para Linux, construida con Qt.";
inline constexpr const char* kAceptar = "Aceptar";
// The ampersand marks the next letter as the button's keyboard mnemonic and is not shown.
inline constexpr const char* kInfoSistema = "Info. del &sistema...";
inline constexpr const char* kSinInformacion =
    "La información del sistema no está disponible en este momento";

// Where the system-information program is looked up, under HKEY_LOCAL_MACHINE.
inline constexpr const char* kClaveMsinfo = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
// The value under the first key, read as the program's full path.
inline constexpr const char* kValorMsinfo = "PATH";
// The fallback key, read only when the first one cannot be; its value names a folder. Doubled
// backslashes are C++ escapes for single separators.
inline constexpr const char* kClaveUbicacion = "SOFTWARE\\Microsoft\\Shared Tools Location";
inline constexpr const char* kValorUbicacion = "MSINFO";
// The file name searched for in that folder, regardless of case.
inline constexpr const char* kFicheroMsinfo = "MSINFO32.EXE";

}  // namespace textos_about
