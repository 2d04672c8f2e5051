// Writes Gum.txt, log.txt and good.txt into the folder given (the repository's data/ to
// regenerate the files checked in there).
#include <cstdio>
#include <string>

#include "tools/tablas_mirtale/tablas_mirtale.h"

int main(int argc, char* argv[]) {
  if (argc != 2) {
    std::fputs("uso: tablas-mirtale <carpeta>\n", stderr);
    return 2;
  }
  std::string folder = argv[1];
  if (folder.empty() || folder.back() != '/') folder += '/';
  if (!tablas_mirtale::escribir_tablas(folder)) {
    std::fprintf(stderr, "no se pueden escribir las tablas en %s\n", folder.c_str());
    return 1;
  }
  return 0;
}
