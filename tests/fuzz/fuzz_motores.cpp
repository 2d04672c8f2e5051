// The engines' input files, run in a scratch program folder that holds the coefficient
// tables. The input's first line names the engine (THORWAIT, ETPBLANE, TURCOUTA or
// BALANCE); its files follow, each after a line "--8<-- NAME" (see arnes::separar), and the
// engine runs on them under both separators, each time in a folder laid anew. An input
// holding a "/" is left out, so that every name it gives stays inside the folder.

#include <string_view>

#include "arnes.h"
#include "common/common.h"
#include "engines/balance.h"
#include "engines/blaney.h"
#include "engines/thornthwaite.h"
#include "engines/turc_coutagne.h"
#include "platform/numtext.h"
#include "platform/program_folder.h"
#include "platform/textfile.h"

namespace {

struct Motor {
  std::string_view nombre;
  void (*correr)();
};

const Motor kMotores[] = {
    {"THORWAIT", [] { calculo_thornthwaite(); }},
    {"ETPBLANE", [] { calculo_blaney(); }},
    {"TURCOUTA", [] { calculo_turc_coutagne(); }},
    {"BALANCE", [] { balance_hidrico("Estacion de prueba"); }},
};

// The tables of the program's folder, read once from the source tree.
struct Tablas {
  std::string corretpt = platform::readFileBytes(BRISALDE_SOURCE_DIR "/data/CORRETPT.DAT").value_or("");
  std::string corretpc = platform::readFileBytes(BRISALDE_SOURCE_DIR "/data/corretpc.dat").value_or("");
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const Tablas tablas;
  static const bool preparado = [] {
    arnes::sin_mensajes();
    platform::setProgramFolder(arnes::carpeta());
    arnes::exige(!tablas.corretpt.empty() && !tablas.corretpc.empty(), "the tables are found");
    return true;
  }();
  (void)preparado;

  const std::string_view bytes = arnes::bytes(data, size);
  if (bytes.find('/') != std::string_view::npos) return 0;
  const auto entrada = arnes::separar(bytes, "ENTRADA");
  std::string_view nombre = entrada.preambulo;
  nombre = nombre.substr(0, nombre.find_first_of("\r\n"));
  const Motor* motor = nullptr;
  for (const Motor& m : kMotores)
    if (m.nombre == nombre) motor = &m;
  if (motor == nullptr) return 0;

  for (const char separador : {'.', ','}) {
    arnes::vaciar_carpeta();
    arnes::fichero("CORRETPT.DAT", tablas.corretpt);
    arnes::fichero("corretpc.dat", tablas.corretpc);
    for (const auto& [n, contenido] : entrada.ficheros) arnes::fichero(n, contenido);
    platform::ScopedDecimalSeparator sep(separador);
    llenar_meses_y_separador();
    error_calculo = 0;
    motor->correr();
  }
  return 0;
}
