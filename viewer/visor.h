#pragma once
// The text editor that the program starts for help texts, reports and data files
// ("brisalde-visor <file>"): a Windows-1252 text with CR LF line ends in a fixed-width font,
// with Spanish menus to open, save, print and search it. Every question and dialog goes
// through the desktop interface.
//
// The viewer keeps the stamp of its file as it last read or wrote it. A document without
// changes follows its file: when a run replaces the file, the new one is shown at the same
// place; a document with changes stays as it is, and a save over a file that changed since
// asks first. When the file is gone the text stays, and a save writes it anew. A save under
// another name over an existing file asks first too. The program's own read-only files are
// shown and printed, never written.

#include <QMainWindow>
#include <optional>
#include <string>

#include "platform/desktop.h"
#include "platform/textfile.h"
#include "viewer/fichero_visor.h"

class QAction;
class QFileSystemWatcher;
class QPlainTextEdit;
class QTimer;
class DialogoBuscar;

// The texts of the viewer's boxes.
std::string pregunta_guardar(const QString& nombre);
std::string pregunta_cambiado_en_disco(const QString& nombre);
std::string mensaje_no_encontrado(const QString& buscado);

class Visor : public QMainWindow {
  Q_OBJECT
 public:
  explicit Visor(QWidget* parent = nullptr);

  // Shows the file; false (an empty untitled document then) when it cannot be read.
  bool abrir(const std::string& ruta);
  // Shows the file anew when it changed on disk and the document has no changes; the
  // window does this by itself when the file changes and when it is activated.
  void seguir_fichero();
  // The text with "\n" line ends.
  QString texto() const;
  // The file shown; empty for a new document.
  const std::string& ruta() const { return ruta_; }

  // The menus' handlers. guardar and guardar_como are true when the text was saved, or
  // did not need saving.
  void nuevo();
  void abrir_otro();
  bool guardar();
  bool guardar_como();
  void imprimir();
  void buscar();
  void buscar_siguiente();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void construir_menus();
  void cargar(const std::string& ruta, const QString& texto, std::optional<platform::FileStamp> sello);
  // The file shown is `ruta`, as `sello` tells; it is watched from now on.
  void tomar_fichero(const std::string& ruta, std::optional<platform::FileStamp> sello);
  void vigilar();
  void recargar(const FicheroVisor& fichero);
  // Asks before unsaved changes are dropped; false when the user stays.
  bool seguir_sin_cambios();
  // False when the file changed on disk since it was read or written and the user does not
  // want it replaced.
  bool reemplazar_si_cambio();
  bool escribir(const std::string& ruta);
  QString nombre() const;
  void poner_titulo();
  void ajustar_tabuladores();

  QPlainTextEdit* texto_;
  QAction* buscar_siguiente_ = nullptr;
  DialogoBuscar* buscar_ = nullptr;  // built when first needed
  std::string ruta_;
  std::optional<platform::FileStamp> sello_;  // the file as last read or written
  QFileSystemWatcher* vigia_ = nullptr;       // the file and its folder
  bool pintado_ = false;                      // the first screen has been painted
  std::optional<platform::FileId> vigilado_;  // the file the watch is on
  QTimer* seguimiento_;                       // gathers the watch's signals of one change
  platform::CommonDialog dialogo_{"*.*", ""};
};
