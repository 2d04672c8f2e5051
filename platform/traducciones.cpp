#include "traducciones.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace platform {

bool instalarTraduccionesQt(QCoreApplication& app) {
  return instalarTraduccionesQt(app, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

bool instalarTraduccionesQt(QCoreApplication& app, const QString& carpeta) {
  // The translator lives as long as the application that uses it.
  auto* traductor = new QTranslator(&app);
  if (!traductor->load(QStringLiteral("qtbase_es"), carpeta) || !app.installTranslator(traductor)) {
    delete traductor;
    return false;
  }
  // Dates and day names in the file dialogs follow the texts.
  QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
  return true;
}

}  // namespace platform
