#pragma once
// The text editor that the program starts for help texts, reports and data files
// ("brisalde-visor <file>"): a Windows-1252 text with CR LF line ends in a fixed-width font,
// with Spanish menus to open, save, print and search it. Every question and dialog goes
// through the desktop interface.

#include <QMainWindow>
#include <optional>
#include <string>

#include "platform/desktop.h"

class QAction;
class QPlainTextEdit;
class DialogoBuscar;

// The file's text decoded from Windows-1252 with its line ends as "\n"; nullopt when it is
// not a readable regular file.
std::optional<QString> texto_visor(const std::string& ruta);

// The first character of the text that Windows-1252 cannot hold; nullopt when it has none.
std::optional<char32_t> caracter_fuera_de_cp1252(const QString& texto);

// The texts of the viewer's boxes.
std::string pregunta_guardar(const QString& nombre);
std::string mensaje_no_encontrado(const QString& buscado);

class Visor : public QMainWindow {
  Q_OBJECT
 public:
  explicit Visor(QWidget* parent = nullptr);

  // Shows the file; false (an empty untitled document then) when it cannot be read.
  bool abrir(const std::string& ruta);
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

 private:
  void construir_menus();
  void cargar(const std::string& ruta, const QString& texto);
  // Asks before unsaved changes are dropped; false when the user stays.
  bool seguir_sin_cambios();
  bool escribir(const std::string& ruta);
  QString nombre() const;
  void poner_titulo();
  void ajustar_tabuladores();

  QPlainTextEdit* texto_;
  DialogoBuscar* buscar_ = nullptr;  // built when first needed
  std::string ruta_;
  platform::CommonDialog dialogo_{"*.*", ""};
};
