// Writes "CORRETPT.DAT" and "corretpc.dat" into the folder given (the repository's data/
// when the tables are regenerated on purpose).
#include <iostream>
#include <string>

#include "platform/textfile.h"
#include "tools/tablas_etp/tablas_etp.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "uso: tablas_etp <carpeta>\n";
    return 2;
  }
  const std::string carpeta = std::string(argv[1]) + "/";
  const bool ok = platform::writeFileBytes(carpeta + "CORRETPT.DAT", tablas_etp::tabla_thornthwaite()) &&
                  platform::writeFileBytes(carpeta + "corretpc.dat", tablas_etp::tabla_blaney());
  if (!ok) std::cerr << "no se pueden escribir las tablas en " << carpeta << "\n";
  return ok ? 0 : 1;
}
