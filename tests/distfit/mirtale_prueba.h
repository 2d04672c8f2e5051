#pragma once
// What the distribution-fitting tests share: a temporary program folder holding the three
// table files, the 30-year test series and the boxes of a 25-year fit from 1953.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "distfit/ajustes.h"
#include "distfit/mirtale_estado.h"
#include "platform/numtext.h"
#include "platform/program_folder.h"
#include "platform/textfile.h"
#include "platform/testing/ficheros_prueba.h"
#include "platform/testing/temp_dir.h"

namespace mirtale_prueba {

// 30 years of annual rainfall from 1950 (the same series as golden/hacer_informes.py).
inline const std::vector<double>& serie() {
  static const std::vector<double> s = {612.4, 580.0, 701.2, 455.8, 820.3, 530.1, 648.7, 390.5, 712.9, 598.2,
                                        505.6, 934.1, 476.3, 661.0, 587.4, 749.8, 422.7, 630.5, 815.2, 556.9,
                                        498.1, 688.3, 603.7, 1040.6, 472.0, 640.2, 575.5, 709.9, 520.8, 667.1};
  return s;
}

inline std::string fuente(const std::string& relativo) {
  return std::string(BRISALDE_SOURCE_DIR) + "/" + relativo;
}

inline std::string leer(const std::string& ruta) {
  return platform::readFileBytes(ruta).value_or("<no existe>");
}

// Every file of the folders, by path, with its bytes (a link's are its target's): two
// snapshots are equal when nothing was written, created or removed.
inline std::map<std::string, std::string> ficheros(const std::vector<std::string>& carpetas) {
  std::map<std::string, std::string> todo;
  for (const std::string& c : carpetas)
    for (const auto& f : std::filesystem::recursive_directory_iterator(c))
      if (!f.is_directory()) todo[f.path().string()] = leer(f.path().string());
  return todo;
}

// The rule's two messages, as the user reads them.
inline std::string es_de_datos(const std::string& ruta) {
  return "No se puede escribir en " + ruta + " porque es uno de los ficheros de datos.";
}
inline std::string es_del_programa(const std::string& ruta) {
  return "No se puede utilizar " + ruta + " porque es un fichero del programa.";
}

// The table with the values from 1950 on, in the locale's form of the moment.
inline void poner_serie(mirtale::TablaDatos& datos, const std::vector<double>& valores, int primero = 1950) {
  mirtale::vaciar_datos(datos);
  for (size_t i = 0; i < valores.size(); ++i) {
    datos[i].año = std::to_string(primero + static_cast<int>(i));
    datos[i].valor = platform::localeForm(valores[i]);
  }
}

// A program folder with copies of the three table files.
class Carpeta {
 public:
  Carpeta() {
    for (const char* t : {"Gum.txt", "log.txt", "good.txt"})
      platform::writeFileBytes(dir.file(t), leer(fuente(std::string("data/") + t)));
    platform::setProgramFolder(dir.str() + "/");
  }
  std::string file(const std::string& nombre) const { return dir.file(nombre); }
  // Makes every write of a file fail while the folder lives (the files stay writable).
  void impedir_escritura() { sin_escritura.emplace(); }
  platform::TempDir dir;
  std::optional<prueba::EscriturasFallidas> sin_escritura;
};

// The boxes of the fit the golden reports show.
inline mirtale::EntradaAjuste entrada_25(const Carpeta& carpeta) {
  mirtale::EntradaAjuste e;
  e.primer = "1950";
  e.años = "30";
  e.primers = "1953";
  e.añoss = "25";
  e.salida = carpeta.file("informe.txt");
  e.Text1 = "norte.txt";
  e.periodo = {"2", "5", "10", "25", "100", "3", ""};
  return e;
}

}  // namespace mirtale_prueba
