// The help texts of the program's folder: Windows-1252 with CR LF, the same text as their
// UTF-8 sources in common/ayuda. After editing a source, regenerate data/ with
// common/ayuda/generar_ayuda.py.
#include <gtest/gtest.h>

#include "platform/cp1252.h"
#include "platform/textfile.h"

namespace {

const char* const kAyudas[] = {"DM.txt", "TIPO.txt", "CR.txt", "FD.txt", "ETP.txt"};

std::string conCrLf(const std::string& s) {
  std::string out;
  for (char c : s) {
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

TEST(FicherosDeAyuda, DataFilesMatchTheirSourcesInWindows1252WithCrLf) {
  for (const char* nombre : kAyudas) {
    const auto fuente = platform::readFileBytes(std::string(BRISALDE_SOURCE_DIR "/common/ayuda/") + nombre);
    const auto datos = platform::readFileBytes(std::string(BRISALDE_SOURCE_DIR "/data/") + nombre);
    ASSERT_TRUE(fuente && datos) << nombre;
    EXPECT_EQ(*datos, platform::utf8ToCp1252(conCrLf(*fuente))) << nombre;
    EXPECT_EQ(platform::cp1252ToUtf8(*datos).find('?'), fuente->find('?')) << nombre;  // nothing lost
    for (size_t i = 0; i < datos->size(); ++i) {
      if ((*datos)[i] == '\n') {
        ASSERT_TRUE(i > 0 && (*datos)[i - 1] == '\r') << nombre << " byte " << i;
      }
    }
    EXPECT_GT(datos->size(), 1000u) << nombre;
  }
}

TEST(FicherosDeAyuda, CopiedBesideTheProgram) {
  for (const char* nombre : kAyudas) {
    const auto copia = platform::readFileBytes(std::string(BRISALDE_PROGRAM_DIR "/") + nombre);
    const auto datos = platform::readFileBytes(std::string(BRISALDE_SOURCE_DIR "/data/") + nombre);
    ASSERT_TRUE(copia.has_value()) << nombre;
    EXPECT_EQ(copia, datos) << nombre;
  }
}

}  // namespace
