#pragma once
// The parts of the program that start-up does not need (the chart drawing with Qt Charts,
// printing with Qt Print Support) are modules beside the executable, loaded the first time
// one of their functions is asked for, so that their libraries are not loaded at start-up.

#include <QtGlobal>

namespace platform {

inline constexpr char kChartModule[] = "brisalde_graficos";
inline constexpr char kPrintModule[] = "brisalde_impresion";

// The function `name` of module `module` (kChartModule for libbrisalde_graficos.so) in the
// executable's folder, loading the module if needed; it stays loaded for the rest of the run.
// nullptr, with a warning on the error output, when the module or the function is missing.
QFunctionPointer moduleFunction(const char* module, const char* name);

}  // namespace platform
