#include "engines/ficheros_motor.h"

#include <filesystem>

#include "common/common.h"
#include "engines/textos_motores.h"
#include "platform/item_reader.h"
#include "platform/program_folder.h"
#include "platform/textfile.h"

namespace motor {

namespace fs = std::filesystem;

std::string ruta_en_carpeta(const std::string& nombre) {
  if (nombre.empty() || nombre.front() == '/') return nombre;
  return platform::programFile(nombre);
}

bool mismo_fichero(const std::string& a, const std::string& b) {
  if (a.empty() || b.empty()) return false;
  if (platform::sameFile(a, b)) return true;
  // Files not there yet, or names that differ only in letter case: where a write of each
  // would land, the same folder (by device and inode) and the same name without regard to case.
  const fs::path ta = platform::writeTarget(a), tb = platform::writeTarget(b);
  if (!platform::sameNameNoCase(ta.filename().string(), tb.filename().string())) return false;
  // The folder split off at the last "/", as the name was: a "\" is part of a name here.
  const auto carpeta = [](const fs::path& p) { return p.has_parent_path() ? p.parent_path().string() : "."; };
  return platform::sameFile(carpeta(ta), carpeta(tb));
}

bool coincide_con_alguno(const std::string& ruta, const std::vector<std::string>& otros) {
  for (const std::string& otro : otros)
    if (mismo_fichero(ruta, otro)) return true;
  return false;
}

bool FicheroSalida::preparar(const std::string& ruta, const std::string& nombre) {
  writer_ = platform::PrintWriter();
  abierto_ = false;
  nombre_ = nombre.empty() ? ruta : nombre;
  // The probe proves the path; the file itself appears only when the run writes it.
  if (ruta.empty() || !platform::probeWritable(ruta)) return false;
  ruta_ = ruta;
  abierto_ = true;
  return true;
}

bool escribir_salidas(std::initializer_list<FicheroSalida*> salidas, std::string* mensaje) {
  for (const FicheroSalida* s : salidas) {
    if (!s->abierto()) {
      if (mensaje) *mensaje = no_se_puede_escribir(s->nombre());
      return false;
    }
  }
  // A text that Windows-1252 lacks is never written as "?", nor a number that is not finite
  // as "Infinity": the run writes nothing.
  for (FicheroSalida* s : salidas) {
    if (auto rechazo = rechazo_de_informe(s->w())) {
      if (mensaje) *mensaje = std::move(*rechazo);
      return false;
    }
  }
  Respaldo respaldo;
  for (FicheroSalida* s : salidas) {
    respaldo.guardar(s->ruta());
    if (!platform::writeFileBytes(s->ruta(), s->w().bytes())) {
      respaldo.restaurar();
      if (mensaje) *mensaje = no_se_puede_escribir(s->nombre());
      return false;
    }
  }
  return true;
}

std::string no_se_puede_escribir(const std::string& nombre) {
  // A file the input names as nothing can only be named by the engines' general message.
  return nombre.empty() ? textos_motores::kErrorCalculo : mensaje_escritura(nombre);
}

std::string no_se_puede_leer(const std::string& nombre) {
  return nombre.empty() ? textos_motores::kErrorCalculo : mensaje_lectura(nombre);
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
