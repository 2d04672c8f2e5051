#pragma once
// The texts of the first-year and number-of-years boxes that head a series table, shared by
// their checks and by the fits that read the same boxes.

namespace cajas_serie {

inline constexpr const char* kPrimerNoNumerico = "El primer año debe ser un valor numérico";
inline constexpr const char* kAñoIncorrecto = "El año no es correcto";
inline constexpr const char* kAñosNoNumerico = "El número de años debe ser un valor numérico";
inline constexpr const char* kAñosIncorrecto = "El número de años no es correcto";
inline constexpr const char* kCambiarSerie =
    "Al cambiar el primer año de la serie o el número de años, cambiara el valor de los años de "
    "toda la serie, ¿Desea continuar?";
inline constexpr const char* kTituloCambiarSerie = "Cambiar serie";

}  // namespace cajas_serie
