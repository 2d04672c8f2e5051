#pragma once
// What the engines share about files: where a name in an input file points, when two paths
// are the same file, result files that keep what was written on every way out of a run,
// and the reading of the protocol file "PROTOC.BAL".

#include <optional>
#include <string>
#include <vector>

#include "platform/print_writer.h"

namespace motor {

inline constexpr const char* kProtocolo = "PROTOC.BAL";
inline constexpr const char* kAnual = "BALAN.OUT";

// A file named in an engine's input: a relative name lies in the current folder, which is
// the program's folder during a run (fixed names matched without regard to case).
std::string ruta_en_carpeta(const std::string& nombre);

// True when both paths name one file: the same existing file, or the same name (letter case
// aside) in the same folder.
bool mismo_fichero(const std::string& a, const std::string& b);
// The same against each of `otros`.
bool coincide_con_alguno(const std::string& ruta, const std::vector<std::string>& otros);

// A result file of a run: created (or emptied) by crear(), written through its print
// writer, and saved when closed; the destructor closes it, so on every way out of a run
// the file holds what was written up to then.
class FicheroSalida {
 public:
  FicheroSalida() = default;
  FicheroSalida(const FicheroSalida&) = delete;
  FicheroSalida& operator=(const FicheroSalida&) = delete;
  ~FicheroSalida() { cerrar(); }

  // False when the file cannot be created; nothing is open then.
  bool crear(const std::string& ruta);
  bool abierto() const { return abierto_; }
  platform::PrintWriter& w() { return writer_; }
  // Saves what was written; false when that fails.
  bool cerrar();

 private:
  std::string ruta_;
  platform::PrintWriter writer_;
  bool abierto_ = false;
};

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

}  // namespace motor
