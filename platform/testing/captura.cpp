/*
 * Builds the setup that headless capture programs share and the desktop they run under. Captura
 * takes the output folder from the command line, installs itself as the desktop while it is being
 * built, and keeps a temporary folder for the run. Each shown window goes to mostrar, which saves
 * it through guardar when `siguiente` names a file. Every box and every failed save adds to one
 * fault count, which resultado turns into the exit code.
 */
#include "platform/testing/captura.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QWidget>
#include <cstdio>

#include "platform/textfile.h"

namespace platform::captura {

std::optional<QString> carpeta_salida(int argc, char* argv[], const char* programa, const QString& por_defecto) {
  // The first argument wins over `por_defecto`, read in the local encoding that command lines use.
  const QString carpeta = argc > 1 ? QString::fromLocal8Bit(argv[1]) : por_defecto;
  if (carpeta.isEmpty()) {
    std::fprintf(stderr, "uso: %s CARPETA\n", programa);
    return std::nullopt;
  }
  // mkpath also makes any missing parent folders and leaves an existing folder as it is.
  QDir().mkpath(carpeta);
  return carpeta;
}

std::string CarpetaTemporal::ruta(const char* nombre) const {
  return dir_.filePath(QString::fromUtf8(nombre)).toStdString();
}

std::string CarpetaTemporal::escribir(const char* nombre, const std::string& contenido) const {
  const std::string r = ruta(nombre);
  writeFileBytes(r, contenido);
  return r;
}

void DesktopCaptura::message(const std::string& text, const std::string& title) {
  std::fprintf(stderr, "%s: %s\n", title.c_str(), text.c_str());
  ++fallos_;
}

void DesktopCaptura::fallo(const char* texto) {
  std::fprintf(stderr, "%s\n", texto);
  ++fallos_;
}

void DesktopCaptura::mostrar(QWidget& w) {
  // `siguiente` is not cleared here, so later windows are saved under the same name until the
  // caller changes it.
  if (siguiente.isEmpty()) {
    w.show();
  } else {
    guardar(w, siguiente);
  }
}

bool DesktopCaptura::guardar(QWidget& w, const QString& nombre) {
  w.show();
  // Lets the freshly shown window lay out and paint before grab() takes its picture.
  QApplication::processEvents();
  const QString ruta = QDir(carpeta_).filePath(nombre);
  const bool ok = w.grab().save(ruta);
  std::fprintf(ok ? stdout : stderr, "%s %s\n", ok ? "guardada" : "no se pudo guardar", ruta.toLocal8Bit().constData());
  if (!ok) ++fallos_;
  return ok;
}

Captura::Captura(int argc, char* argv[], const char* programa, const QString& por_defecto)
    : Captura(carpeta_salida(argc, argv, programa, por_defecto)) {}

Captura::Captura(const std::optional<QString>& carpeta)
    : DesktopCaptura(carpeta.value_or(QString())), sin_carpeta_(!carpeta) {
  setDesktop(this);
}

int Captura::error_inicio() const {
  // The missing folder is checked first, so 2 wins when both checks would fail.
  if (sin_carpeta_) return 2;
  return datos.valida() ? 0 : 1;
}

}  // namespace platform::captura
