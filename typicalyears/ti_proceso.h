#pragma once
// The run of the typical-years tool, everything but the viewer: the file checks, the
// validation, the reading of every station, the classification and the two files. Messages
// go through platform::messages().

#include "platform/numtext.h"
#include "typicalyears/ti_entradas.h"

namespace tipo {

// True when the report and the balance file have been written; false after the message
// that says why not, every file left as it was. Every series is read before either file is
// written.
bool procesar_datos(const EntradasTipo& entradas, char separador = platform::decimalSeparator());

}  // namespace tipo
