#pragma once
// A program folder of its own for each engine test: the day-length tables, the month names,
// a clean error flag and scripted message boxes.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "platform/program_folder.h"
#include "platform/testing/scripted.h"
#include "platform/textfile.h"
#include "common/common.h"

class CarpetaPrueba : public ::testing::Test {
 public:
  void SetUp() override {
    char plantilla[] = "/tmp/brisalde_motores_XXXXXX";
    ASSERT_NE(::mkdtemp(plantilla), nullptr);
    carpeta_ = plantilla;
    platform::setProgramFolder(carpeta_);
    for (const char* tabla : {"CORRETPT.DAT", "corretpc.dat"})
      std::filesystem::copy_file(std::string(BRISALDE_SOURCE_DIR "/data/") + tabla, ruta(tabla));
    llenar_meses_y_separador();
    error_calculo = 0;
  }
  void TearDown() override { std::filesystem::remove_all(carpeta_); }

  std::string ruta(const std::string& nombre) const { return carpeta_ + "/" + nombre; }
  void escribir(const std::string& nombre, const std::string& bytes) {
    ASSERT_TRUE(platform::writeFileBytes(ruta(nombre), bytes)) << nombre;
  }
  // A worked case's file from casos/, copied under `nombre`.
  void copiar_caso(const std::string& caso, const std::string& nombre) {
    escribir(nombre, caso_(caso));
  }
  std::string caso_(const std::string& caso) const {
    const auto bytes = platform::readFileBytes(BRISALDE_SOURCE_DIR "/tests/engines/casos/" + caso);
    EXPECT_TRUE(bytes.has_value()) << caso;
    return bytes.value_or("");
  }
  std::string leer(const std::string& nombre) const {
    return platform::readFileBytes(ruta(nombre)).value_or("<no existe>");
  }
  // The files in the folder, the tables aside.
  std::set<std::string> ficheros() const {
    std::set<std::string> nombres;
    for (const auto& e : std::filesystem::directory_iterator(carpeta_)) {
      const std::string n = e.path().filename().string();
      if (n != "CORRETPT.DAT" && n != "corretpc.dat") nombres.insert(n);
    }
    return nombres;
  }
  // Every file under the folder, its subfolders included, with its bytes (a symbolic link
  // with its target): what a refused run must leave as it found.
  std::map<std::string, std::string> contenido() const {
    std::map<std::string, std::string> todo;
    for (const auto& e : std::filesystem::recursive_directory_iterator(carpeta_)) {
      const std::string n = e.path().string().substr(carpeta_.size());
      if (e.is_symlink())
        todo[n] = "-> " + std::filesystem::read_symlink(e.path()).string();
      else if (e.is_regular_file())
        todo[n] = platform::readFileBytes(e.path().string()).value_or("<ilegible>");
    }
    return todo;
  }
  std::vector<platform::Event> mensajes(std::initializer_list<std::string> textos) const {
    std::vector<platform::Event> eventos;
    for (const auto& t : textos) eventos.push_back(platform::messageEvent(t));
    return eventos;
  }

  platform::ScriptedMessages cajas;
  std::string carpeta_;
};
