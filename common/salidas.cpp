/*
 * Applies the output rule. choque_de_salida first compares the output's file id with each input's.
 * It then asks whether the output, or the target its links lead to, lies in the program folder
 * under a read-only name. Last, it scans that folder for a read-only file with the same id.
 * comprobar_salida and comprobar_pdf turn a clash into a message through mensaje_choque, and the
 * PDF check also refuses any name es_fichero_del_programa accepts. aplicar_regla_a_los_pdf
 * registers comprobar_pdf with the desktop.
 */
#include "common/salidas.h"

#include <sys/stat.h>

#include <filesystem>
#include <optional>

#include "common/common.h"
#include "platform/desktop.h"
#include "platform/program_folder.h"
#include "platform/textfile.h"

namespace {

// The folder part of a path, for a stat ("." for a bare name).
std::string carpeta_de(const std::string& ruta) {
  const std::string c = carpeta_fichero(ruta);
  return c.empty() ? "." : c;
}

// Names are compared without regard to letter case, so "LOG.TXT" matches the listed "log.txt".
bool es_solo_lectura(const std::string& nombre) {
  for (const std::string& n : ficheros_solo_lectura())
    if (platform::sameNameNoCase(nombre, n)) return true;
  return false;
}

}  // namespace

const std::vector<std::string>& ficheros_solo_lectura() {
  // Built once on the first call and returned by reference; every lookup goes through
  // sameNameNoCase, so the stored case of each name does not matter.
  static const std::vector<std::string> nombres = {
      "CORRETPT.DAT", "corretpc.dat", "Gum.txt", "log.txt", "good.txt",     "DM.txt",
      "TIPO.txt",     "CR.txt",       "FD.txt",  "ETP.txt", "brisalde", "brisalde-visor"};
  return nombres;
}

bool reservado_en_carpeta_programa(const std::string& ruta, bool (*reservado)(const std::string& nombre)) {
  // Both the path as given and its write target are checked, so a link elsewhere that leads into
  // the program folder under a reserved name is refused too.
  for (const std::string& r : {ruta, platform::writeTarget(ruta)})
    if (platform::sameFile(carpeta_de(r), platform::programFolder()) && reservado(nombre_fichero(r))) return true;
  return false;
}

Choque choque_de_salida(const std::string& salida, std::span<const std::string> entradas) {
  // An empty output name clashes with nothing.
  if (salida.empty()) return Choque::ninguno;
  const auto id = platform::fileId(salida);
  // The input comparison needs an id, so an output that does not exist yet can only clash through
  // the program-folder names below.
  if (id) {
    for (const std::string& e : entradas)
      if (!e.empty() && platform::fileId(e) == id) return Choque::entrada;
  }
  // A link to a help text not yet installed is caught by where it leads.
  if (reservado_en_carpeta_programa(salida, es_solo_lectura)) return Choque::programa;
  // The folder scan compares ids, so without one it could match nothing.
  if (!id) return Choque::ninguno;
  // One pass over the program's folder: each of its read-only files, in any letter case.
  std::error_code ec;
  // A folder that cannot be listed sets ec and ends the loop with no entries instead of throwing.
  for (const auto& entrada : std::filesystem::directory_iterator(platform::programFolder(), ec)) {
    const std::string nombre = entrada.path().filename().string();
    if (es_solo_lectura(nombre) && platform::fileId(entrada.path().string()) == id) return Choque::programa;
  }
  return Choque::ninguno;
}

Choque choque_de_salida(const std::string& salida, std::initializer_list<std::string> entradas) {
  return choque_de_salida(salida, std::span<const std::string>(entradas.begin(), entradas.size()));
}

bool es_fichero_del_programa(const std::string& nombre) {
  // The engines' input and exchange files, which the program writes itself.
  static const char* const propios[] = {"thorwait.inp", "etpblane.inp", "cultivo.inp", "turcouta.inp",
                                        "balance1.inp", "balance2.inp", "est1tem.dat",  "est2tem.dat",
                                        "est1tem.inp",  "turn.inp",     "protoc.bal",   "balan.out"};
  for (const char* f : propios)
    if (platform::sameNameNoCase(nombre, f)) return true;
  // The files that it only reads: the one rule's list.
  const std::string ruta = platform::programFile(nombre);
  // With no inputs only the program-folder checks remain, so Choque::programa here means the name
  // is one of the read-only files there.
  if (choque_de_salida(ruta, {}) == Choque::programa) return true;
  // The programs beside the data.
  struct stat st {};
  // Any regular file there with an execute bit for owner, group or others counts; 0111 covers
  // exactly those three bits.
  return ::stat(ruta.c_str(), &st) == 0 && S_ISREG(st.st_mode) && (st.st_mode & 0111) != 0;
}

std::string mensaje_choque(const std::string& salida, Choque choque) {
  switch (choque) {
    case Choque::entrada:
      return "No se puede escribir en " + salida + " porque es uno de los ficheros de datos.";
    case Choque::programa:
      return "No se puede utilizar " + salida + " porque es un fichero del programa.";
    case Choque::ninguno:
      break;
  }
  return {};
}

bool comprobar_salida(const std::string& salida, std::span<const std::string> entradas) {
  const Choque c = choque_de_salida(salida, entradas);
  if (c == Choque::ninguno) return true;
  platform::messages().message(mensaje_choque(salida, c));
  return false;
}

bool comprobar_salida(const std::string& salida, std::initializer_list<std::string> entradas) {
  return comprobar_salida(salida, std::span<const std::string>(entradas.begin(), entradas.size()));
}

bool comprobar_pdf(const std::string& ruta, const std::vector<std::string>& entradas) {
  Choque c = choque_de_salida(ruta, entradas);
  // The wider test runs only after the basic rule passes, so an input clash keeps its own message.
  if (c == Choque::ninguno && reservado_en_carpeta_programa(ruta, es_fichero_del_programa)) c = Choque::programa;
  if (c == Choque::ninguno) return true;
  platform::messages().message(mensaje_choque(ruta, c));
  return false;
}

void aplicar_regla_a_los_pdf() { platform::setPdfCheck(comprobar_pdf); }
