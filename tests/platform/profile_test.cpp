#include <gtest/gtest.h>

#include <unistd.h>

#include <array>
#include <cctype>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "perfil_referencia.h"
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
  // Where the reading gives its default, the search finds nothing.
  EXPECT_EQ(findProfileString("Datos", "Vacio", f), "");
  EXPECT_EQ(findProfileString("datos", "TITULO", f, 6), "Serie");
  for (const char* falta : {"Nota", "Otro", "Falta"}) EXPECT_EQ(findProfileString("Datos", falta, f), std::nullopt) << falta;
  EXPECT_EQ(findProfileString("Tipo", "Tipo", dir.file("missing.in")), std::nullopt);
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

// A byte-order mark that an editor put before the first section is no part of it: the
// section reads, and a write keeps the mark and changes nothing else.
TEST(Profile, AByteOrderMarkBeforeTheFirstSection) {
  TempDir dir;
  const std::string f = dir.file("p.in");
  ASSERT_TRUE(writeFileBytes(f, "\xEF\xBB\xBF[Tipo]\r\nTipo=MIRTALE\r\n[Datos]\r\nA=1\r\n"));
  EXPECT_EQ(getProfileString("Tipo", "Tipo", "", f), "MIRTALE");
  EXPECT_EQ(getProfileString("Datos", "A", "", f), "1");
  ASSERT_TRUE(writeProfileString("Tipo", "Tipo", "BALANCE", f));
  ASSERT_TRUE(writeProfileString("Datos", "B", "2", f));
  EXPECT_EQ(readFileBytes(f), "\xEF\xBB\xBF[Tipo]\r\nTipo=BALANCE\r\n[Datos]\r\nA=1\r\nB=2\r\n");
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

// Many keys committed at once give the file that the same writes one by one give, and that
// the model of one write (perfil_referencia.h) gives.
TEST(Profile, AnEditorCommitsOnceWhatSingleWritesWouldWrite) {
  TempDir dir;
  const std::string inicial = "; cabecera\r\n[Tipo]\r\ntipo=VIEJO\r\n\r\n[Datos]\r\nA=1\r\nb=0";
  const std::vector<std::array<std::string, 3>> escrituras = {
      {"TIPO", "Tipo", "THORWAIT"}, {"Datos", "B", "2"},   {"Datos", "a", "uno, dos"},
      {"Años", "Año1", "1950"},     {"años", "Año2", "1951"}, {"Tipo", "Nuevo", "sí"},
      {"Datos", "B", "3"},
  };
  const std::string uno = dir.file("uno.in"), lote = dir.file("lote.in"), modelo = dir.file("modelo.in");
  for (const std::string& f : {uno, lote, modelo}) ASSERT_TRUE(writeFileBytes(f, inicial));
  for (const auto& [s, k, v] : escrituras) ASSERT_TRUE(writeProfileString(s, k, v, uno));
  for (const auto& [s, k, v] : escrituras) ASSERT_TRUE(perfil_referencia::escribir(s, k, v, modelo));
  ProfileEditor editor(lote);
  for (const auto& [s, k, v] : escrituras) editor.write(s, k, v);
  EXPECT_EQ(readFileBytes(lote), inicial);  // nothing written before the commit
  ASSERT_TRUE(editor.commit());
  EXPECT_EQ(readFileBytes(lote), readFileBytes(uno));
  EXPECT_EQ(readFileBytes(uno), readFileBytes(modelo));

  // A new file, and a file that cannot be written.
  ProfileEditor nuevo(dir.file("nuevo.in"));
  nuevo.write("S", "K", "v");
  ASSERT_TRUE(nuevo.commit());
  EXPECT_EQ(readFileBytes(dir.file("nuevo.in")), "[S]\r\nK=v\r\n");
  ProfileEditor imposible(dir.file("no/hay.in"));
  imposible.write("S", "K", "v");
  EXPECT_FALSE(imposible.commit());
}

// A folder where the writes' syncs cost nothing (/dev/shm where there is one), for the
// properties below, which write some thousands of files.
class QuickDir {
 public:
  QuickDir() {
    const std::filesystem::path base = std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
    path_ = base / ("brisalde_perfil_" + std::to_string(::getpid()));
    std::filesystem::create_directories(path_);
  }
  ~QuickDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  std::string file(const std::string& name) const { return (path_ / name).string(); }

 private:
  std::filesystem::path path_;
};

// The same over random files and writes (the model's among them): sections and keys in any
// letter case, repeated sections and keys, comments, blank lines, unterminated last lines.
TEST(Profile, AnEditorMatchesSingleWritesOverRandomFiles) {
  QuickDir dir;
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
    const std::string uno = dir.file("uno.in"), lote = dir.file("lote.in"), modelo = dir.file("modelo.in");
    for (const std::string& f : {uno, lote, modelo}) ASSERT_TRUE(writeFileBytes(f, inicial));
    ProfileEditor editor(lote);
    const int escrituras = 1 + static_cast<int>(azar() % 6);
    for (int i = 0; i < escrituras; ++i) {
      const std::string s = uno_de(nombres), k = uno_de(nombres), v = std::to_string(azar() % 100);
      ASSERT_TRUE(writeProfileString(s, k, v, uno));
      ASSERT_TRUE(perfil_referencia::escribir(s, k, v, modelo));
      editor.write(s, k, v);
    }
    ASSERT_TRUE(editor.commit());
    ASSERT_EQ(readFileBytes(lote), readFileBytes(uno)) << "caso " << caso << ": " << inicial;
    ASSERT_EQ(readFileBytes(uno), readFileBytes(modelo)) << "caso " << caso << ": " << inicial;
  }
}

// What a value reads back as: without surrounding blanks and enclosing quotation marks.
std::string leido(std::string v) {
  while (!v.empty() && (v.front() == ' ' || v.front() == '\t')) v.erase(0, 1);
  while (!v.empty() && (v.back() == ' ' || v.back() == '\t')) v.pop_back();
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) v = v.substr(1, v.size() - 2);
  return v;
}

// Any sections, keys and values, line breaks, "[", "]", "=", ";", quotation marks and
// characters that Windows-1252 lacks among them, over random files: each write is refused
// or accepted alike one by one, in a batch and by the model of one write, the batch commits
// the bytes that the single writes leave and those the model's leave, no line of the file is
// added that the writes did not ask for, and every accepted key reads back as written. A
// refused write changes nothing.
TEST(Profile, SingleWritesAndABatchAgreeForAnyKeysAndValues) {
  QuickDir dir;
  const unsigned semilla = std::random_device{}();
  SCOPED_TRACE("semilla " + std::to_string(semilla));
  std::mt19937 azar(semilla);
  const std::vector<std::string> piezas = {"A",  "a",  "Bb", "Años", " ",  "[",  "]",  "=",  ";", "\"",
                                           "'",  "\r", "\n", "\r\n", "\t", "Δ",  "ñ",  "€",  "x", "\xC2\x81", "\xFF"};
  const std::vector<std::string> lineas = {"[A]", "[bb]", "[ a ]", "x=1", "A=2", "bb = 3", "; c=4", "", "  ",
                                           "sin igual", "Años=5", "[x=y]", "k=[v]"};
  const std::vector<std::string> finales = {"\r\n", "\n", "\r", ""};
  const auto uno_de = [&](const auto& v) { return v[azar() % v.size()]; };
  const auto texto = [&](size_t maximo) {
    std::string t;
    for (size_t n = azar() % (maximo + 1); n > 0; --n) t += uno_de(piezas);
    return t;
  };
  const auto tiene = [](const std::string& t, std::string_view cs) { return t.find_first_of(cs) != std::string::npos; };
  int aceptadas = 0, rehusadas = 0;
  for (int caso = 0; caso < 400; ++caso) {
    SCOPED_TRACE("caso " + std::to_string(caso));
    std::string inicial;
    const int n = static_cast<int>(azar() % 8);
    for (int i = 0; i < n; ++i) inicial += uno_de(lineas) + (i + 1 < n ? "\r\n" : uno_de(finales));
    const std::string uno = dir.file("uno.in"), lote = dir.file("lote.in"), modelo = dir.file("modelo.in");
    for (const std::string& f : {uno, lote, modelo}) ASSERT_TRUE(writeFileBytes(f, inicial));
    ProfileEditor editor(lote);
    struct Escrita {
      std::string s, k, v;
    };
    std::vector<Escrita> escritas;
    for (int i = 1 + static_cast<int>(azar() % 6); i > 0; --i) {
      // Mostly plain names, so that writes meet the file's sections and keys.
      const std::string s = azar() % 3 ? uno_de(std::vector<std::string>{"A", "a", "bb", "Años"}) : texto(3);
      const std::string k = azar() % 3 ? uno_de(std::vector<std::string>{"x", "A", "BB", "Años"}) : texto(3);
      const std::string v = texto(4);
      const std::string antes = readFileBytes(uno).value_or("");
      const bool solo = writeProfileString(s, k, v, uno);
      ASSERT_EQ(editor.write(s, k, v), solo) << "[" << s << "] " << k << "=" << v;
      ASSERT_EQ(perfil_referencia::escribir(s, k, v, modelo), solo) << "[" << s << "] " << k << "=" << v;
      if (!solo) {
        ++rehusadas;
        ASSERT_EQ(readFileBytes(uno), antes);
        // Refused: a line break anywhere, a key that reads back as a section or a comment or
        // splits at "=", a section name that closes early, a character the code page lacks
        // or a byte that is no UTF-8.
        const std::string k_sin_blancos = k.substr(std::min(k.find_first_not_of(" \t"), k.size()));
        const bool mala = tiene(s + k + v, "\r\n") || tiene(k, "=") || tiene(s, "]") ||
                          (!k_sin_blancos.empty() && (k_sin_blancos[0] == '[' || k_sin_blancos[0] == ';')) ||
                          tiene(s + k + v, "\xFF") || (s + k + v).find("Δ") != std::string::npos;
        ASSERT_TRUE(mala) << "[" << s << "] " << k << "=" << v;
        continue;
      }
      ++aceptadas;
      escritas.push_back({s, k, v});
    }
    ASSERT_TRUE(editor.commit());
    ASSERT_EQ(readFileBytes(lote), readFileBytes(uno)) << inicial;
    ASSERT_EQ(readFileBytes(uno), readFileBytes(modelo)) << inicial;
    // Each accepted key with a plain section and key reads back as its last write.
    for (size_t i = 0; i < escritas.size(); ++i) {
      const Escrita& e = escritas[i];
      if (e.s != leido(e.s) || e.k != leido(e.k)) continue;
      bool despues = false;
      for (size_t j = i + 1; j < escritas.size(); ++j) {
        const auto igual = [](const std::string& a, const std::string& b) {
          if (a.size() != b.size()) return false;
          for (size_t c = 0; c < a.size(); ++c)
            if (std::tolower(static_cast<unsigned char>(a[c])) != std::tolower(static_cast<unsigned char>(b[c]))) return false;
          return true;
        };
        despues = despues || (igual(escritas[j].s, e.s) && igual(escritas[j].k, e.k));
      }
      if (!despues) {
        EXPECT_EQ(getProfileString(e.s, e.k, "(ninguno)", lote), leido(e.v)) << "[" << e.s << "] " << e.k;
      }
    }
  }
  EXPECT_GT(aceptadas, 100);
  EXPECT_GT(rehusadas, 100);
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
