#include "engines/ficheros_motor.h"

#include <filesystem>

#include "platform/item_reader.h"
#include "platform/program_folder.h"
#include "platform/textfile.h"

namespace motor {
namespace {

namespace fs = std::filesystem;

std::string minusculas(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
  return s;
}

}  // namespace

std::string ruta_en_carpeta(const std::string& nombre) {
  if (nombre.empty() || nombre.front() == '/') return nombre;
  return platform::programFile(nombre);
}

bool mismo_fichero(const std::string& a, const std::string& b) {
  if (a.empty() || b.empty()) return false;
  if (platform::sameFile(a, b)) return true;
  std::error_code ea, eb;
  const fs::path ca = fs::weakly_canonical(fs::absolute(a, ea), ea);
  const fs::path cb = fs::weakly_canonical(fs::absolute(b, eb), eb);
  if (ea || eb) return false;
  return ca.parent_path() == cb.parent_path() &&
         minusculas(ca.filename().string()) == minusculas(cb.filename().string());
}

bool coincide_con_alguno(const std::string& ruta, const std::vector<std::string>& otros) {
  for (const std::string& otro : otros)
    if (mismo_fichero(ruta, otro)) return true;
  return false;
}

bool FicheroSalida::crear(const std::string& ruta) {
  cerrar();
  writer_ = platform::PrintWriter();
  if (ruta.empty() || !platform::writeFileBytes(ruta, "")) return false;
  ruta_ = ruta;
  abierto_ = true;
  return true;
}

bool FicheroSalida::cerrar() {
  if (!abierto_) return true;
  abierto_ = false;
  return platform::writeFileBytes(ruta_, writer_.bytes());
}

std::optional<Protocolo> leer_protocolo(const std::string& ruta) {
  auto lector = platform::ItemReader::fromFile(ruta);
  if (!lector) return std::nullopt;
  Protocolo p;
  p.estacion = lector->line().value_or(std::string());
  p.años = lector->number();
  if (p.años) p.primer_año = lector->number();
  return p;
}

std::optional<Protocolo> leer_protocolo() {
  return leer_protocolo(platform::programFile(kProtocolo));
}

}  // namespace motor
