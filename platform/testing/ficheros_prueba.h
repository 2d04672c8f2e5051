#pragma once
// Files of the tools' tests in a temporary folder of the test's own.

#include <signal.h>
#include <sys/resource.h>

#include <string>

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

// The bytes of a file, or a text no file of the tests holds when it cannot be read.
inline std::string leer(const std::string& ruta) {
  return platform::readFileBytes(ruta).value_or("<no se puede leer>");
}

// While it lives, no file of the process takes a byte, as on a full disk: every write of a
// file's content fails, while files still open for writing (so the write checks pass).
// The tests run as root, so modes cannot do it.
class EscriturasFallidas {
 public:
  EscriturasFallidas() {
    ::getrlimit(RLIMIT_FSIZE, &antes_);
    senal_ = ::signal(SIGXFSZ, SIG_IGN);
    rlimit nada = antes_;
    nada.rlim_cur = 0;
    ::setrlimit(RLIMIT_FSIZE, &nada);
  }
  ~EscriturasFallidas() {
    ::setrlimit(RLIMIT_FSIZE, &antes_);
    ::signal(SIGXFSZ, senal_);
  }
  EscriturasFallidas(const EscriturasFallidas&) = delete;
  EscriturasFallidas& operator=(const EscriturasFallidas&) = delete;

 private:
  rlimit antes_{};
  sighandler_t senal_{};
};

}  // namespace prueba
