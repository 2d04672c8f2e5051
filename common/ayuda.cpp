#include "common/ayuda.h"

#include "common/common.h"
#include "platform/program_folder.h"

void mostrar_ayuda(int tema) {
  static const char* const textos[] = {"DM.txt", "TIPO.txt", "CR.txt", "FD.txt", "ETP.txt"};
  if (tema >= 1 && tema <= 5) fichero_ayuda = textos[tema - 1];
  // A topic outside the table before any valid one has nothing to show.
  if (fichero_ayuda.empty()) return;
  abrir_en_visor(platform::programFile(fichero_ayuda));
}

void ayuda_mirtale() { mostrar_ayuda(4); }
