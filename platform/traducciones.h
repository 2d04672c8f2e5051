#pragma once
// Qt's own texts (file dialogs, context menus of text boxes, standard buttons) in Spanish,
// whatever the user's locale.

class QCoreApplication;
class QString;

namespace platform {

// Loads Qt's Spanish translation into `app`; call it before the first window is built.
// A missing or unreadable translation file is not an error: false, and Qt's English
// texts stay.
bool instalarTraduccionesQt(QCoreApplication& app);
// The same from the "qtbase_es.qm" of another folder.
bool instalarTraduccionesQt(QCoreApplication& app, const QString& carpeta);

}  // namespace platform
