#pragma once
// What the headless capture programs (captura-*) share: the output folder from the command
// line, a folder for the sample files of the run, and a desktop that shows windows without
// waiting on anyone and saves them as PNG files.

#include <QString>
#include <QTemporaryDir>
#include <optional>
#include <string>

#include "platform/desktop.h"

namespace platform::captura {

// The folder named as the first argument (made when missing), else `por_defecto`; with no
// argument and no default, prints "uso: <programa> CARPETA" on the error output and gives
// nullopt.
std::optional<QString> carpeta_salida(int argc, char* argv[], const char* programa, const QString& por_defecto = {});

// A temporary folder for the sample files a run reads and writes; it goes with the run.
class CarpetaTemporal {
 public:
  bool valida() const { return dir_.isValid(); }
  std::string carpeta() const { return dir_.path().toStdString(); }
  // The path of file `nombre` (UTF-8) in the folder.
  std::string ruta(const char* nombre) const;
  // Writes `contenido` as file `nombre` and gives its path.
  std::string escribir(const char* nombre, const std::string& contenido) const;

 private:
  QTemporaryDir dir_;
};

// The desktop of an unattended run: boxes go to the error output and count as a fault,
// questions are answered Yes, file dialogs cancelled, nothing is printed and no program is
// started. A window shown, modal or not, is shown without blocking and, when `siguiente`
// names a file, saved as that picture.
class DesktopCaptura : public Desktop {
 public:
  explicit DesktopCaptura(QString carpeta) : carpeta_(std::move(carpeta)) {}

  QString siguiente;

  void message(const std::string& text, const std::string& title) override;
  bool ask(const std::string&, const std::string&) override { return true; }
  Answer askYesNoCancel(const std::string&, const std::string&) override { return Answer::Yes; }
  std::optional<std::string> openFile(const std::string&, const std::string&) override { return {}; }
  std::optional<std::string> saveFile(const std::string&, const std::string&) override { return {}; }
  void showModal(QWidget& w) override { mostrar(w); }
  void showModeless(QWidget& w) override { mostrar(w); }
  bool printDocument(QPrinter&, const std::string&, const std::function<bool(QPrinter&)>&) override {
    return false;
  }
  bool printWindow(QWidget&, const std::vector<std::string>&) override { return false; }
  bool startProgram(const std::string&, const std::vector<std::string>&) override { return true; }

  // Shows the window, lets it draw and saves it as `nombre` in the output folder; prints
  // "guardada <ruta>", or "no se pudo guardar <ruta>" on the error output and counts a fault.
  bool guardar(QWidget& w, const QString& nombre);
  bool guardar(QWidget& w, const char* nombre) { return guardar(w, QString::fromUtf8(nombre)); }
  // Reports a fault of the run on the error output.
  void fallo(const char* texto);

  // The exit code of the program: 0 when every picture was saved and no box was shown.
  int resultado() const { return fallos_ ? 1 : 0; }

 private:
  void mostrar(QWidget& w);
  QString carpeta_;
  int fallos_ = 0;
};

// The start of every capture program: the output folder from the command line (as
// carpeta_salida), this desktop installed, and a temporary folder for the run's files.
class Captura : public DesktopCaptura {
 public:
  Captura(int argc, char* argv[], const char* programa, const QString& por_defecto = {});

  // 0 when the run can go on; else its exit code: 2 with no folder named, 1 without a
  // temporary folder.
  int error_inicio() const;

  const CarpetaTemporal datos;

 private:
  explicit Captura(const std::optional<QString>& carpeta);
  bool sin_carpeta_;
};

}  // namespace platform::captura
