#include "engines/ficheros_motor.h"

#include "common/common.h"
#include "engines/textos_motores.h"
#include "platform/cp1252.h"
#include "platform/item_reader.h"
#include "platform/program_folder.h"
#include "platform/textfile.h"

namespace motor {

std::string ruta_en_carpeta(const std::string& nombre) {
  if (nombre.empty() || nombre.front() == '/') return nombre;
  return platform::programFile(nombre);
}

bool coincide_con_alguno(const std::string& ruta, const std::vector<std::string>& otros) {
  for (const std::string& otro : otros)
    if (platform::sameWriteTarget(ruta, otro)) return true;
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

void protocolo_sin_terminar(const std::string& estacion) {
  // Without a protocol no earlier run can be taken for this one: nothing is created.
  const std::string ruta = platform::programFile(kProtocolo);
  if (!platform::isRegularFile(ruta)) return;
  const std::string linea = rechazo_cp1252(estacion) ? std::string() : estacion;
  platform::writeFileBytes(ruta, platform::utf8ToCp1252(linea + "\r\n"));
}

}  // namespace motor
