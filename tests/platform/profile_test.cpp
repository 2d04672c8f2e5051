#include <gtest/gtest.h>

#include <array>
#include <random>
#include <string>
#include <vector>

#include "platform/profile.h"
#include "platform/textfile.h"
#include "platform/testing/temp_dir.h"

namespace platform {
namespace {

TEST(Profile, ReadsWithTheInitialisationFileRules) {
  TempDir dir;
  const std::string f = dir.file("p.in");
  ASSERT_TRUE(writeFileBytes(f,
                             "[Tipo]\r\n"
                             "Tipo=MIRTALE\r\n"
                             "[Datos]\n"
                             "  Titulo  =  Serie de prueba  \n"
                             "titulo=segunda\n"
                             ";Nota=comentario\n"
                             "Comillas= \"entre comillas\" \n"
                             "Simples='a'\n"
                             "Media=\"abierta\n"
                             "Vacio=\n"
                             "[datos]\n"
                             "Otro=no se lee\n"
                             "[Nombres]\r"
                             "Estacion=Ca\xF1" "ada\r"));
  struct Case {
    const char* section;
    const char* key;
    const char* fallback;
    size_t buffer;
    std::string expected;
  };
  const Case cases[] = {
      {"Tipo", "Tipo", "", 4096, "MIRTALE"},
      {"TIPO", "tipo", "", 4096, "MIRTALE"},                 // case of A to Z ignored
      {"Datos", "Titulo", "", 4096, "Serie de prueba"},      // blanks around trimmed
      {"Datos", "Vacio", "def", 4096, ""},                   // present but empty
      {"Datos", "Nota", "def", 4096, "def"},                 // a comment is no key
      {"Datos", "Comillas", "", 4096, "entre comillas"},     // enclosing quotes dropped
      {"Datos", "Simples", "", 4096, "a"},
      {"Datos", "Media", "", 4096, "\"abierta"},            // a lone quote stays
      {"Datos", "Otro", "def", 4096, "def"},                 // second section of the name unread
      {"Datos", "Falta", "por defecto", 4096, "por defecto"},
      {"Nada", "Tipo", "x", 4096, "x"},
      {"Datos", "Titulo", "", 6, "Serie"},                   // cut to the reader's buffer
      {"Nombres", "Estacion", "", 4096, "Cañada"},          // Windows-1252, CR line ends
  };
  for (const auto& c : cases)
    EXPECT_EQ(getProfileString(c.section, c.key, c.fallback, f, c.buffer), c.expected)
        << c.section << "/" << c.key;
  EXPECT_EQ(getProfileString("Tipo", "Tipo", "ninguno", dir.file("missing.in")), "ninguno");
}

TEST(Profile, WritesInPlaceAtSectionEndAndAtFileEnd) {
  TempDir dir;
  const std::string f = dir.file("p.in");
  ASSERT_TRUE(writeFileBytes(f,
                             "; cabecera\r\n"
                             "[Tipo]\r\n"
                             "tipo=VIEJO\r\n"
                             "\r\n"
                             "[Datos]\r\n"
                             "A=1\r\n"));
  ASSERT_TRUE(writeProfileString("TIPO", "Tipo", "MIRTALE", f));   // replaced in place
  ASSERT_TRUE(writeProfileString("Tipo", "Nuevo", "sí", f));       // end of its section
  ASSERT_TRUE(writeProfileString("Datos", "B", "2", f));
  ASSERT_TRUE(writeProfileString("Periodos", "Periodo1", "10", f)); // new section at the end
  EXPECT_EQ(readFileBytes(f),
            "; cabecera\r\n"
            "[Tipo]\r\n"
            "Tipo=MIRTALE\r\n"
            "Nuevo=s\xED\r\n"
            "\r\n"
            "[Datos]\r\n"
            "A=1\r\n"
            "B=2\r\n"
            "[Periodos]\r\n"
            "Periodo1=10\r\n");
  EXPECT_EQ(getProfileString("tipo", "nuevo", "", f), "sí");
}

TEST(Profile, CreatesAFileAndTerminatesAnOpenLastLine) {
  TempDir dir;
  const std::string f = dir.file("n.in");
  ASSERT_TRUE(writeProfileString("S", "K", "v", f));
  EXPECT_EQ(readFileBytes(f), "[S]\r\nK=v\r\n");
  ASSERT_TRUE(writeFileBytes(f, "[S]\nK=v"));
  ASSERT_TRUE(writeProfileString("S", "L", "w", f));
  EXPECT_EQ(readFileBytes(f), "[S]\nK=v\r\nL=w\r\n");
  EXPECT_FALSE(writeProfileString("S", "K", "v", dir.file("no/dir.in")));
}

// Many keys committed at once give the file that the same writes one by one give.
TEST(Profile, AnEditorCommitsOnceWhatSingleWritesWouldWrite) {
  TempDir dir;
  const std::string inicial = "; cabecera\r\n[Tipo]\r\ntipo=VIEJO\r\n\r\n[Datos]\r\nA=1\r\nb=0";
  const std::vector<std::array<std::string, 3>> escrituras = {
      {"TIPO", "Tipo", "THORWAIT"}, {"Datos", "B", "2"},   {"Datos", "a", "uno, dos"},
      {"Años", "Año1", "1950"},     {"años", "Año2", "1951"}, {"Tipo", "Nuevo", "sí"},
      {"Datos", "B", "3"},
  };
  const std::string uno = dir.file("uno.in"), lote = dir.file("lote.in");
  ASSERT_TRUE(writeFileBytes(uno, inicial));
  ASSERT_TRUE(writeFileBytes(lote, inicial));
  for (const auto& [s, k, v] : escrituras) ASSERT_TRUE(writeProfileString(s, k, v, uno));
  ProfileEditor editor(lote);
  for (const auto& [s, k, v] : escrituras) editor.write(s, k, v);
  EXPECT_EQ(readFileBytes(lote), inicial);  // nothing written before the commit
  ASSERT_TRUE(editor.commit());
  EXPECT_EQ(readFileBytes(lote), readFileBytes(uno));

  // A new file, and a file that cannot be written.
  ProfileEditor nuevo(dir.file("nuevo.in"));
  nuevo.write("S", "K", "v");
  ASSERT_TRUE(nuevo.commit());
  EXPECT_EQ(readFileBytes(dir.file("nuevo.in")), "[S]\r\nK=v\r\n");
  ProfileEditor imposible(dir.file("no/hay.in"));
  imposible.write("S", "K", "v");
  EXPECT_FALSE(imposible.commit());
}

// The same over random files and writes: sections and keys in any letter case, repeated
// sections and keys, comments, blank lines, unterminated last lines.
TEST(Profile, AnEditorMatchesSingleWritesOverRandomFiles) {
  TempDir dir;
  std::mt19937 azar(12345);
  const std::vector<std::string> nombres = {"A", "a", "Bb", "bB", "C", " A ", "Años"};
  const std::vector<std::string> piezas = {"[A]", "[bb]", "[ C ]", "x=1", "A=2", "bb = 3", "; c=4", "", "  ",
                                           "sin igual", "[A]", "Años=5"};
  const std::vector<std::string> finales = {"\r\n", "\n", "\r", ""};
  const auto uno_de = [&](const auto& v) { return v[azar() % v.size()]; };
  for (int caso = 0; caso < 300; ++caso) {
    std::string inicial;
    const int lineas = static_cast<int>(azar() % 8);
    for (int i = 0; i < lineas; ++i) inicial += uno_de(piezas) + (i + 1 < lineas ? "\r\n" : uno_de(finales));
    const std::string uno = dir.file("uno.in"), lote = dir.file("lote.in");
    ASSERT_TRUE(writeFileBytes(uno, inicial));
    ASSERT_TRUE(writeFileBytes(lote, inicial));
    ProfileEditor editor(lote);
    const int escrituras = 1 + static_cast<int>(azar() % 6);
    for (int i = 0; i < escrituras; ++i) {
      const std::string s = uno_de(nombres), k = uno_de(nombres), v = std::to_string(azar() % 100);
      ASSERT_TRUE(writeProfileString(s, k, v, uno));
      editor.write(s, k, v);
    }
    ASSERT_TRUE(editor.commit());
    ASSERT_EQ(readFileBytes(lote), readFileBytes(uno)) << "caso " << caso << ": " << inicial;
  }
}

TEST(Profile, LongValuesSurviveWhenTheBufferAllows) {
  TempDir dir;
  const std::string f = dir.file("l.in");
  const std::string path = "/home/usuario/" + std::string(200, 'x') + "/serie.txt";
  ASSERT_TRUE(writeProfileString("Ficheros", "Entrada", path, f));
  EXPECT_EQ(getProfileString("Ficheros", "Entrada", "", f), path);
  EXPECT_EQ(getProfileString("Ficheros", "Entrada", "", f, 100).size(), 99u);
}

}  // namespace
}  // namespace platform
