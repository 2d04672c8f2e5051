#pragma once
// What the engines share about files: where a name in an input file points, when two paths
// are the same file, result files written only by a run that completes, and the reading
// of the protocol file "PROTOC.BAL".

#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "common/escritura.h"
#include "platform/print_writer.h"

namespace motor {

inline constexpr const char* kProtocolo = "PROTOC.BAL";
inline constexpr const char* kAnual = "BALAN.OUT";

// A file named in an engine's input: a relative name lies in the current folder, which is
// the program's folder during a run (fixed names matched without regard to case).
std::string ruta_en_carpeta(const std::string& nombre);

// True when `ruta` and one of `otros` name one file, there or not yet
// (platform::sameWriteTarget).
bool coincide_con_alguno(const std::string& ruta, const std::vector<std::string>& otros);

// A result file of a run, built in memory: preparar() proves the path writable without
// emptying an existing file (and leaves no file where there was none), the print writer
// takes the content, and escribir_salidas() writes it once the run is complete. A run that
// stops early therefore leaves the file as it was.
class FicheroSalida {
 public:
  FicheroSalida() = default;
  FicheroSalida(const FicheroSalida&) = delete;
  FicheroSalida& operator=(const FicheroSalida&) = delete;

  // False when the path cannot be written; nothing is open then. `nombre` is how messages
  // name the file (the path when empty), as the run's input file named it.
  bool preparar(const std::string& ruta, const std::string& nombre = {});
  bool abierto() const { return abierto_; }
  const std::string& ruta() const { return ruta_; }
  const std::string& nombre() const { return nombre_; }
  platform::PrintWriter& w() { return writer_; }

 private:
  std::string ruta_, nombre_;
  platform::PrintWriter writer_;
  bool abierto_ = false;
};

// The content files had before a run replaced them (common/escritura.h).
using Respaldo = ::Respaldo;

// Writes the results of a complete run, each whole and atomically, in the order given; when
// one cannot be written the ones written before it get their earlier content back, so the
// run leaves all its results or none. False then, and when one was never prepared; the
// message naming the file that could not be written goes into `mensaje` (when given).
bool escribir_salidas(std::initializer_list<FicheroSalida*> salidas, std::string* mensaje = nullptr);

// The message of a result whose path cannot be written, naming it: `nombre` as the run's
// input file gives it, or the path.
std::string no_se_puede_escribir(const std::string& nombre);
// The same for an input file that cannot be opened.
std::string no_se_puede_leer(const std::string& nombre);

// Items 1 to 3 of "PROTOC.BAL": line 1 whole is the station name (it may hold commas),
// then the number of years and the first year. An item missing from the file is nullopt.
struct Protocolo {
  std::string estacion;
  std::optional<double> años;
  std::optional<double> primer_año;
};
// nullopt when the file cannot be read.
std::optional<Protocolo> leer_protocolo(const std::string& ruta);
std::optional<Protocolo> leer_protocolo();  // the one in the program's folder

// What a Thornthwaite or Blaney-Criddle run that does not complete leaves for the balance:
// "PROTOC.BAL" with the station line alone, the line every such run writes first (an empty
// line for a station that Windows-1252 cannot hold). The balance that follows finds no number
// of years in it and stops before writing a report, rather than take an earlier run's files
// for this one's; the run's other results keep their bytes, and "BALAN.OUT" the totals of the
// last run that completed. Where there is no "PROTOC.BAL", none is created: the balance stops
// without it too.
void protocolo_sin_terminar(const std::string& estacion);

}  // namespace motor
