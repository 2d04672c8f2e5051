#pragma once
// Every window of the tool centres itself on the screen when it loads.

#include "platform/window_setup.h"

namespace correlacion {

inline void centrar(QWidget& w) { platform::centerOnScreen(w); }

}  // namespace correlacion
