#pragma once
// Files of the tools' tests in a temporary folder of the test's own.

#include <fcntl.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <thread>

#include "platform/testing/temp_dir.h"
#include "platform/textfile.h"

namespace prueba {

// Writes `bytes` to the file `nombre` of `dir`; its path.
inline std::string escribir(const platform::TempDir& dir, const std::string& nombre,
                            const std::string& bytes) {
  const std::string ruta = dir.file(nombre);
  platform::writeFileBytes(ruta, bytes);
  return ruta;
}

// The names of the entries of `carpeta`.
inline std::set<std::string> nombres(const std::string& carpeta) {
  std::set<std::string> n;
  for (const auto& e : std::filesystem::directory_iterator(carpeta)) n.insert(e.path().filename().string());
  return n;
}

// The bytes of a file, or a text no file of the tests holds when it cannot be read.
inline std::string leer(const std::string& ruta) {
  return platform::readFileBytes(ruta).value_or("<no se puede leer>");
}

// The pages of a PDF file, as Qt writes them: one "/Type /Page" object each.
inline int paginas_pdf(const std::string& ruta) {
  const std::string pdf = leer(ruta);
  int n = 0;
  for (size_t p = pdf.find("/Type /Page\n"); p != std::string::npos; p = pdf.find("/Type /Page\n", p + 1)) ++n;
  return n;
}

// While it lives, no file of the process grows past `bytes` (none by default), as on a full
// disk: every write of a file's content beyond it fails, while files still open for writing
// (so the write checks pass). The tests run as root, so modes cannot do it.
class EscriturasFallidas {
 public:
  explicit EscriturasFallidas(rlim_t bytes = 0) {
    const bool leido = ::getrlimit(RLIMIT_FSIZE, &antes_) == 0;
    senal_ = ::signal(SIGXFSZ, SIG_IGN);
    rlimit limite = antes_;
    limite.rlim_cur = bytes;
    const bool fijado = ::setrlimit(RLIMIT_FSIZE, &limite) == 0;
    puesto_ = leido && fijado;
  }
  ~EscriturasFallidas() {
    ::setrlimit(RLIMIT_FSIZE, &antes_);
    ::signal(SIGXFSZ, senal_);
  }
  EscriturasFallidas(const EscriturasFallidas&) = delete;
  EscriturasFallidas& operator=(const EscriturasFallidas&) = delete;

  // Whether the limit was read and set.
  bool puesto() const { return puesto_; }

 private:
  rlimit antes_{};
  sighandler_t senal_{};
  bool puesto_ = false;
};

// A small disk of its own while it lives: a tmpfs of 64 KiB mounted on a temporary folder,
// read-only when asked, or filled to its last byte by llenar(). Where the system refuses the
// mount (no privilege for it), montado() is false and the folder is an ordinary one.
class DiscoPequeno {
 public:
  explicit DiscoPequeno(bool solo_lectura = false)
      : montado_(::mount("tmpfs", dir_.str().c_str(), "tmpfs", solo_lectura ? MS_RDONLY : 0, "size=64k") == 0) {}
  ~DiscoPequeno() {
    if (montado_) ::umount2(dir_.str().c_str(), MNT_DETACH);
  }
  DiscoPequeno(const DiscoPequeno&) = delete;
  DiscoPequeno& operator=(const DiscoPequeno&) = delete;

  bool montado() const { return montado_; }
  std::string str() const { return dir_.str(); }
  std::string file(const std::string& nombre) const { return dir_.file(nombre); }

  // Writes the file "relleno" until the disk has no room left; true when it is full.
  bool llenar() const {
    const int fd = ::open(file("relleno").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) return false;
    const std::string trozo(4096, 'x');
    ssize_t n = 0;
    while ((n = ::write(fd, trozo.data(), trozo.size())) > 0) {
    }
    const bool lleno = n < 0 && errno == ENOSPC;
    ::close(fd);
    return lleno;
  }

 private:
  platform::TempDir dir_;
  bool montado_;
};

// While it lives, the system's temporary folder (TMPDIR, which Qt and the standard library
// read at each use) is `carpeta`.
class CarpetaTemporal {
 public:
  explicit CarpetaTemporal(const std::string& carpeta) {
    if (const char* antes = std::getenv("TMPDIR")) antes_ = antes;
    ::setenv("TMPDIR", carpeta.c_str(), 1);
  }
  ~CarpetaTemporal() {
    if (antes_)
      ::setenv("TMPDIR", antes_->c_str(), 1);
    else
      ::unsetenv("TMPDIR");
  }
  CarpetaTemporal(const CarpetaTemporal&) = delete;
  CarpetaTemporal& operator=(const CarpetaTemporal&) = delete;

 private:
  std::optional<std::string> antes_;
};

// Runs `trabajo` in a child process and kills it with SIGKILL `espera` after it started;
// false when the child could not be started or waited for.
inline bool matar_durante(const std::function<void()>& trabajo, std::chrono::microseconds espera) {
  int tubo[2];
  if (::pipe(tubo) != 0) return false;
  const pid_t hijo = ::fork();
  if (hijo < 0) return false;
  if (hijo == 0) {
    ::close(tubo[0]);
    const char listo = 1;
    (void)!::write(tubo[1], &listo, 1);
    trabajo();
    ::_exit(0);
  }
  ::close(tubo[1]);
  char listo = 0;
  const bool empezado = ::read(tubo[0], &listo, 1) == 1;
  ::close(tubo[0]);
  std::this_thread::sleep_for(espera);
  ::kill(hijo, SIGKILL);
  return ::waitpid(hijo, nullptr, 0) == hijo && empezado;
}

}  // namespace prueba
