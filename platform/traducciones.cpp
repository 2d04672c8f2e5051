#include "traducciones.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace platform {
namespace {

// Qt 6 asks for the file types of its file dialog ("Folder", "Drive", "%1 File"...) under
// a context of their own, while the translation file still keeps them under the dialog's.
class TraductorQt : public QTranslator {
 public:
  using QTranslator::QTranslator;
  QString translate(const char* context, const char* texto, const char* desambiguacion, int n) const override {
    QString t = QTranslator::translate(context, texto, desambiguacion, n);
    if (t.isEmpty() && qstrcmp(context, "QAbstractFileIconProvider") == 0)
      t = QTranslator::translate("QFileDialog", texto, desambiguacion, n);
    return t;
  }
};

}  // namespace

bool instalarTraduccionesQt(QCoreApplication& app) {
  return instalarTraduccionesQt(app, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

bool instalarTraduccionesQt(QCoreApplication& app, const QString& carpeta) {
  // The translator lives as long as the application that uses it.
  auto* traductor = new TraductorQt(&app);
  if (!traductor->load(QStringLiteral("qtbase_es"), carpeta) || !app.installTranslator(traductor)) {
    delete traductor;
    return false;
  }
  return true;
}

}  // namespace platform
