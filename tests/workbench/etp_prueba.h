#pragma once
// What the workbench tests share: a program folder of their own with the engines' tables,
// the month names and separator of the case, a clean error flag, and the scripted desktop.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "engines/datos_etp.h"
#include "platform/cp1252.h"
#include "platform/numtext.h"
#include "platform/program_folder.h"
#include "platform/testing/scripted.h"
#include "platform/textfile.h"
#include "common/common.h"
#include "platform/testing/temp_dir.h"
#include "workbench/etp_estado.h"
#include "workbench/etp_proyecto.h"

namespace etp_prueba {

inline std::string leer(const std::string& ruta) { return platform::readFileBytes(ruta).value_or("<no existe>"); }

// The program's folder with the two day-length tables, made the program's folder; both
// folders in `base` (the system's temporary folder by default).
class Carpeta {
 public:
  explicit Carpeta(const std::filesystem::path& base = std::filesystem::temp_directory_path())
      : programa(base), fuera(base) {
    for (const char* t : {"CORRETPT.DAT", "corretpc.dat"})
      platform::writeFileBytes(programa.file(t), leer(std::string(BRISALDE_SOURCE_DIR "/data/") + t));
    std::filesystem::create_directories(fuera.str());
    platform::setProgramFolder(programa.str() + "/");
    path_programa = programa.str();
  }
  std::string prog(const std::string& nombre) const { return programa.file(nombre); }
  std::string otra(const std::string& nombre) const { return fuera.file(nombre); }
  // A path to `nombre` of the program's folder that goes through the other folder and "..".
  std::string por_arriba(const std::string& nombre) const {
    return fuera.str() + "/../" + std::filesystem::path(programa.str()).filename().string() + "/" + nombre;
  }
  // Every file of both folders with its bytes (a symbolic link with its target): what a run
  // that is refused or fails must leave as it found.
  std::map<std::string, std::string> contenido() const {
    std::map<std::string, std::string> todo;
    for (const std::string& raiz : {programa.str(), fuera.str()}) {
      for (const auto& e : std::filesystem::recursive_directory_iterator(raiz)) {
        const std::string n = e.path().string();
        if (e.is_symlink())
          todo[n] = "-> " + std::filesystem::read_symlink(e.path()).string();
        else if (e.is_regular_file())
          todo[n] = leer(n);
      }
    }
    return todo;
  }
  // `antes` as an evapotranspiration run that does not complete leaves it: every file as it
  // was but "PROTOC.BAL", which holds the run's station line alone (`estacion`).
  std::map<std::string, std::string> sin_ejecucion_completa(std::map<std::string, std::string> antes,
                                                            const std::string& estacion) const {
    // A protocol that was not there is not created.
    if (antes.count(prog("PROTOC.BAL"))) antes[prog("PROTOC.BAL")] = platform::utf8ToCp1252(estacion) + "\r\n";
    return antes;
  }
  platform::TempDir programa;
  platform::TempDir fuera;  // a folder of the user's, elsewhere
};

// Two years of monthly temperatures from 1990, October first (a worked Thornthwaite case
// of the engines at latitude 40).
inline const double kTemperaturas[2][12] = {{16.2, 11.5, 8.1, 7.0, 8.4, 10.9, 12.8, 16.5, 21.0, 24.3, 24.0, 20.6},
                                            {15.0, 10.2, 7.5, 6.3, 7.9, 11.4, 13.0, 17.2, 22.1, 25.0, 24.8, 21.3}};

// The temperatures as the grid holds them after typing, in the locale's form.
inline void poner_temperaturas(etp::EstadoEtp& e) {
  for (int a = 0; a < 2; ++a)
    for (int m = 0; m < 12; ++m)
      e.tabla_temperaturas[static_cast<size_t>(12 * a + m)].temperatura = platform::localeForm(kTemperaturas[a][m]);
}

// A fixture per decimal separator: the separator, the month names, the flag, the desktop.
class ConSeparador : public ::testing::TestWithParam<char> {
 public:
  ConSeparador() : separador_(GetParam()) {
    llenar_meses_y_separador();
    error_calculo = 0;
  }
  void TearDown() override { EXPECT_TRUE(desktop.exhausted()) << "answers left unused"; }
  char sep() const { return GetParam(); }
  // "a" + separator + "b": a decimal number typed in the locale's form.
  std::string dec(const std::string& entero, const std::string& decimales) const {
    return entero + sep() + decimales;
  }

  platform::ScopedDecimalSeparator separador_;
  Carpeta carpeta;
  platform::ScriptedDesktop desktop;
  etp::EstadoEtp estado;
};

inline std::string nombre_separador(const ::testing::TestParamInfo<char>& i) {
  return i.param == ',' ? "coma" : "punto";
}

}  // namespace etp_prueba
