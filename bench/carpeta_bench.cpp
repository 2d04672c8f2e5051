/*
 * Sets up the one scratch program folder the benchmarks share, catches the program's message
 * boxes, and builds the synthetic series they read. `Carpeta::una` makes the folder on its first
 * call, under /dev/shm when that is a writable tmpfs and in the system temporary folder otherwise.
 * It installs the folder, the message handler and '.' as decimal separator, then copies the data
 * tables into it. Every message box bumps a counter and keeps its text, and `comprobar` turns that
 * counter or the engines' `error_calculo` into a skipped benchmark. The series come from sines and
 * cosines of year and month, so every run sees the same values.
 */
#include "carpeta_bench.h"

#include <linux/magic.h>
#include <stdlib.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <filesystem>

#include "platform/messages.h"
#include "platform/numtext.h"
#include "platform/program_folder.h"
#include "platform/textfile.h"
#include "common/common.h"

namespace banco {
namespace {

// Only `Silencio::message` changes it, and nothing here resets it, so after one box every later
// `comprobar` skips its benchmark too.
int g_mensajes = 0;
std::string g_ultimo;  // the last message, told when a run is refused

// Message boxes counted, questions answered No. No desktop is installed: its boxes come
// here too, and its dialogs are cancelled.
class Silencio : public platform::Messages {
 public:
  // The title is ignored; the text is kept for the error that `comprobar` reports.
  void message(const std::string& texto, const std::string&) override {
    ++g_mensajes;
    g_ultimo = texto;
  }
  // Every question gets No, so any step that asks before going on is declined.
  bool ask(const std::string&, const std::string&) override { return false; }
};

// Its address goes to `setMessages`, so it has to live as long as the process, which a global
// does.
Silencio g_silencio;

// /dev/shm when it is tmpfs, so the runs time the program and not the disk.
std::string base() {
  struct statfs fs {};
  // All three must hold: `statfs` succeeds, the type is tmpfs, and the folder is writable;
  // otherwise the library's temporary folder is used.
  if (::statfs("/dev/shm", &fs) == 0 && fs.f_type == TMPFS_MAGIC && ::access("/dev/shm", W_OK) == 0)
    return "/dev/shm";
  return std::filesystem::temp_directory_path().string();
}

}  // namespace

// Built on the first call and destroyed at exit, which is when the folder is removed.
Carpeta& Carpeta::una() {
  static Carpeta c;
  return c;
}

Carpeta::Carpeta() {
  std::string plantilla = base() + "/brisalde_bench_XXXXXX";
  // `mkdtemp` writes the real name over the six X in place; if it fails the reason is printed and
  // the process ends, since no run can go on without the folder.
  if (!::mkdtemp(plantilla.data())) {
    std::perror(plantilla.c_str());
    std::exit(1);
  }
  carpeta_ = plantilla;
  benchmark::AddCustomContext("carpeta", carpeta_);
  platform::setProgramFolder(carpeta_);
  platform::setMessages(&g_silencio);
  platform::setDecimalSeparator('.');
  llenar_meses_y_separador();
  // The folder was just made empty, so none of these targets exists yet.
  for (const char* tabla : {"CORRETPT.DAT", "corretpc.dat", "Gum.txt", "log.txt", "good.txt"})
    std::filesystem::copy_file(std::string(BRISALDE_SOURCE_DIR "/data/") + tabla, ruta(tabla));
}

Carpeta::~Carpeta() { std::filesystem::remove_all(carpeta_); }

void Carpeta::escribir(const std::string& nombre, const std::string& bytes) const {
  platform::writeFileBytes(ruta(nombre), bytes);
}

int mensajes() { return g_mensajes; }

void comprobar(benchmark::State& estado) {
  // Each failing call writes its text over the same string.
  if (g_mensajes != 0 || error_calculo != 0) {
    static std::string error;
    error = "the run refused or failed: " + g_ultimo;
    estado.SkipWithError(error.c_str());
  }
}

void fallo(benchmark::State& estado) { estado.SkipWithError("the run stopped before its end"); }

// At m = 10 the cosine is 1, which gives 23; at m = 4 it is -1, which gives 6. The sine term adds
// at most 0.7 either way.
double temperatura(int año, int m) {
  return 14.5 + 8.5 * std::cos((m - 10) * M_PI / 6) + 0.7 * std::sin(año * 1.7 + m);
}

// The peak is at m = 3, at 80 ± 10, and the low is at m = 9, at 10 ± 10.
double lluvia(int año, int m) { return 45 + 35 * std::cos((m - 3) * M_PI / 6) + 10 * std::sin(año * 2.3 + m); }

double lluvia_anual(int estacion, int año) {
  // Rounded to one decimal: ×10, round, ÷10.
  return std::round(10 * (550 + 40 * estacion + 180 * std::sin(año * 0.9) + 60 * std::sin(año * 2.1 + estacion))) / 10;
}

std::string numero(double v) { return platform::localeForm(v, '.'); }

std::string serie_anual(int estacion, int primer, int años) {
  std::string s;
  for (int a = primer; a < primer + años; ++a)
    s.append(std::to_string(a)).append(" ").append(numero(lluvia_anual(estacion, a))).append("\r\n");
  return s;
}

std::string serie_mensual(int estacion, int primer, int años, bool faltas) {
  std::string s;
  int n = 0;
  for (int a = primer; a < primer + años; ++a) {
    s += std::to_string(a);
    for (int m = 1; m <= 12; ++m) {
      const double v = lluvia(a, m) * (1 + 0.05 * estacion) + 8 * std::sin(a * 1.3 + estacion * m);
      // `n` counts values across years and is bumped only with `faltas`, so the 7th, 14th, … value
      // in reading order is -1, and the missing month shifts from year to year.
      s.append(" ").append(faltas && ++n % 7 == 0 ? std::string("-1") : numero(std::round(10 * v) / 10));
    }
    s += "\r\n";
  }
  return s;
}

}  // namespace banco
