#include "platform/modules.h"

#include <QCoreApplication>
#include <QLibrary>

namespace platform {

QFunctionPointer moduleFunction(const char* module, const char* name) {
  // QLibrary adds the "lib" prefix and the suffix; the library is never unloaded.
  QLibrary library(QCoreApplication::applicationDirPath() + QLatin1Char('/') + QLatin1String(module));
  const QFunctionPointer function = library.resolve(name);
  if (!function) qWarning("%s", qPrintable(library.errorString()));
  return function;
}

}  // namespace platform
