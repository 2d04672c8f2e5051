// What a run may not write over, and what a run that stops early leaves behind.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "common/common.h"
#include "common/salidas.h"
#include "platform/program_folder.h"
#include "platform/testing/ficheros_prueba.h"
#include "platform/testing/scripted.h"
#include "platform/testing/temp_dir.h"
#include "platform/textfile.h"

namespace {

namespace fs = std::filesystem;

class Salidas : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(programa.file("bin"));
    anterior = platform::programFolder();
    platform::setProgramFolder(programa.file("bin") + "/");
    ASSERT_TRUE(platform::writeFileBytes(programa.file("bin/Gum.txt"), "tabla"));
    ASSERT_TRUE(platform::writeFileBytes(serie, "1950,100\r\n"));
  }
  void TearDown() override { platform::setProgramFolder(anterior); }

  platform::TempDir programa, datos;
  std::string anterior;
  const std::string serie = datos.file("serie.txt");
};

TEST_F(Salidas, CadaFormaDeNombrarUnaEntradaOUnFicheroDelPrograma) {
  fs::create_directories(datos.file("sub"));
  fs::create_symlink(serie, datos.file("enlace.txt"));
  ASSERT_EQ(::link(serie.c_str(), datos.file("duro.txt").c_str()), 0);
  fs::create_symlink(programa.file("bin/Gum.txt"), datos.file("tabla.txt"));
  struct Caso {
    std::string salida;
    Choque esperado;
  };
  const Caso casos[] = {
      {serie, Choque::entrada},
      {datos.file("enlace.txt"), Choque::entrada},
      {datos.file("duro.txt"), Choque::entrada},
      {datos.file("sub/../serie.txt"), Choque::entrada},
      {programa.file("bin/Gum.txt"), Choque::programa},
      {datos.file("tabla.txt"), Choque::programa},
      // Another letter case in the program's folder would stand beside the table.
      {programa.file("bin/GUM.TXT"), Choque::programa},
      {programa.file("bin/corretpt.dat"), Choque::programa},
      {programa.file("bin/etp.TXT"), Choque::programa},
      {programa.file("bin/../bin/brisalde-visor"), Choque::programa},
      // What a run may write.
      {datos.file("informe.txt"), Choque::ninguno},
      {datos.file("GUM.TXT"), Choque::ninguno},
      {programa.file("bin/PROTOC.BAL"), Choque::ninguno},
      {"", Choque::ninguno},
  };
  for (const Caso& c : casos) EXPECT_EQ(choque_de_salida(c.salida, {std::string(), serie}), c.esperado) << c.salida;

  platform::ScriptedMessages cajas;
  EXPECT_FALSE(comprobar_salida(datos.file("enlace.txt"), {serie}));
  EXPECT_FALSE(comprobar_salida(programa.file("bin/GUM.TXT"), {serie}));
  EXPECT_TRUE(comprobar_salida(datos.file("informe.txt"), {serie}));
  EXPECT_EQ(cajas.messageTexts(),
            (std::vector<std::string>{
                "No se puede escribir en " + datos.file("enlace.txt") + " porque es uno de los ficheros de datos.",
                "No se puede utilizar " + programa.file("bin/GUM.TXT") + " porque es un fichero del programa."}));
  EXPECT_EQ(platform::readFileBytes(serie), "1950,100\r\n");
  EXPECT_EQ(platform::readFileBytes(programa.file("bin/Gum.txt")), "tabla");
}

// The write check creates, empties and changes nothing: right after it, a file not there
// stays absent and an existing one keeps its bytes, so a run stopped at any moment after its
// checks leaves its outputs as they were.
TEST_F(Salidas, LaComprobacionDeEscrituraNoCreaNiVaciaNada) {
  platform::ScriptedMessages cajas;
  const std::string existente = datos.file("anterior.txt"), nuevo = datos.file("nuevo.txt");
  ASSERT_TRUE(platform::writeFileBytes(existente, "informe anterior"));
  for (const std::string& f : {existente, nuevo}) {
    comprobar_escritura(f);
    EXPECT_EQ(error_fichero, 0) << f;
  }
  EXPECT_EQ(platform::readFileBytes(existente), "informe anterior");
  EXPECT_FALSE(fs::exists(nuevo));
  EXPECT_TRUE(cajas.messageTexts().empty());
  comprobar_escritura(datos.file("falta/nuevo.txt"));
  EXPECT_EQ(error_fichero, -1);
  EXPECT_EQ(cajas.messageTexts(), std::vector<std::string>{mensaje_escritura(datos.file("falta/nuevo.txt"))});
  EXPECT_EQ(prueba::nombres(datos.str()), (std::set<std::string>{"serie.txt", "anterior.txt"}));
}

// A link to a file that is not there yet: the rule looks where the link leads, so a link to
// a table or a help text of the program's folder is refused before it is installed.
TEST_F(Salidas, UnEnlaceAUnFicheroQueAunNoExisteSigueLaReglaDelPrograma) {
  fs::create_directories(datos.file("sub"));
  struct Caso {
    std::string enlace, destino;
    Choque esperado;
  };
  const Caso casos[] = {
      {datos.file("tabla.txt"), "../" + fs::path(programa.str()).filename().string() + "/bin/gum.txt",
       Choque::programa},
      {datos.file("ayuda.txt"), programa.file("bin/ETP.txt"), Choque::programa},
      {datos.file("sub/visor"), programa.file("bin/../bin/brisalde-visor"), Choque::programa},
      {datos.file("libre.txt"), programa.file("bin/informe.txt"), Choque::ninguno},
      {datos.file("fuera.txt"), datos.file("sub/gum.txt"), Choque::ninguno},
  };
  for (const Caso& c : casos) {
    fs::create_symlink(c.destino, c.enlace);
    ASSERT_FALSE(fs::exists(c.enlace)) << c.enlace;
    EXPECT_EQ(choque_de_salida(c.enlace, {serie}), c.esperado) << c.enlace << " -> " << c.destino;
  }
}

// The write check of a link to a file not yet there keeps the link and leaves nothing at its
// target.
TEST_F(Salidas, LaComprobacionDeUnEnlaceDejaElEnlaceYNadaEnSuDestino) {
  platform::ScriptedMessages cajas;
  const std::string enlace = datos.file("informe.txt"), destino = datos.file("sub/destino.txt");
  fs::create_directories(datos.file("sub"));
  fs::create_symlink("sub/destino.txt", enlace);
  comprobar_escritura(enlace);
  EXPECT_EQ(error_fichero, 0);
  ASSERT_TRUE(fs::is_symlink(enlace));
  EXPECT_EQ(fs::read_symlink(enlace), "sub/destino.txt");
  EXPECT_FALSE(fs::exists(destino));
  EXPECT_TRUE(cajas.messageTexts().empty());
}

}  // namespace
