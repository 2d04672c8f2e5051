#pragma once
// The text viewer that the program starts for help texts and reports: a Windows-1252 text
// file shown read-only in a fixed-width font.

#include <QMainWindow>
#include <optional>
#include <string>

class QPlainTextEdit;

// The file's text decoded from Windows-1252 with its line ends as "\n"; nullopt when it is
// not a readable regular file.
std::optional<QString> texto_visor(const std::string& ruta);

class Visor : public QMainWindow {
  Q_OBJECT
 public:
  explicit Visor(QWidget* parent = nullptr);
  // Shows the file; false (the view left empty) when it cannot be read.
  bool abrir(const std::string& ruta);
  QString texto() const;

 private:
  QPlainTextEdit* texto_;
};
