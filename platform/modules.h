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

// The same as a pointer to F, the function's type in the module's header:
// moduleFunction<decltype(brisalde_draw_chart)>(kChartModule, "brisalde_draw_chart").
template <typename F>
F* moduleFunction(const char* module, const char* name) {
  return reinterpret_cast<F*>(moduleFunction(module, name));
}

}  // namespace platform
