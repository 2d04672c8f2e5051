#pragma once
// The checks of the first-year and number-of-years boxes that head a series table (the
// distribution-fitting window and the workbench), run when the focus is about to leave them.

#include <string>

#include "common/textos_serie.h"

namespace cajas_serie {

// `texto` is the box's text, `anterior` its text when it took the focus and `otra_llena`
// whether the other box holds text. An unchanged box passes; a changed one must be a number
// in the locale's form within range, and with both boxes filled the user confirms the
// change of every year of the series. False keeps the focus in the box.
bool comprobar_primer(const std::string& texto, const std::string& anterior, bool otra_llena);
// The number of years: 0 to 500 (a negative count would leave no series at all).
bool comprobar_años(const std::string& texto, const std::string& anterior, bool otra_llena);

}  // namespace cajas_serie
