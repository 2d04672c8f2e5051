// The shared helpers: file checks, path and replace functions, month names, help topics.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "platform/numtext.h"
#include "platform/program_folder.h"
#include "platform/testing/scripted.h"
#include "platform/textfile.h"
#include "common/ayuda.h"
#include "common/common.h"
#include "common/escritura.h"
#include "platform/testing/temp_dir.h"

namespace {

using platform::Event;
using platform::TempDir;

// The exact read message, CR LF included.
std::string lectura(const std::string& nombre) {
  return "No se puede abrir " + nombre +
         " para lectura.\r\nCompruebe que existe el fichero y el path es correcto.";
}

// The spaces after each CR LF belong to the expected message.
std::string escritura(const std::string& nombre) {
  return "No se puede abrir " + nombre +
         " para escritura.\r\n Compruebe que el path es correcto y que el fichero no existe o si existe "
         "no este \r\n protegido contra escritura.";
}

// Runs first: nothing has filled the month names yet.
TEST(Meses, EmptyBeforeTheWorkbenchOpens) {
  // Thirteen entries, all empty; the separator is empty too.
  for (const std::string& m : meses) EXPECT_EQ(m, "");
  EXPECT_EQ(separador_decimal, "");
}

TEST(Meses, FilledInHydrologicalOrderWithTheSeparator) {
  for (const char sep : {',', '.'}) {
    // Restores the earlier separator when each pass ends.
    platform::ScopedDecimalSeparator scoped(sep);
    llenar_meses_y_separador();
    EXPECT_EQ(separador_decimal, std::string(1, sep));
    // Index 0 is unused, and the hydrological year starts in October at index 1, so index 4 is
    // Enero.
    const std::array<std::string, 13> esperados = {"",      "Octubre", "Noviembre", "Diciembre", "Enero",
                                                   "Febrero", "Marzo", "Abril",     "Mayo",      "Junio",
                                                   "Julio", "Agosto", "Septiembre"};
    EXPECT_EQ(meses, esperados);
  }
}

TEST(ComprobarLectura, SetsTheFlagAfterEveryCallAndShowsTheMessage) {
  TempDir tmp;
  const std::string fichero = tmp.file("serie.txt");
  ASSERT_TRUE(platform::writeFileBytes(fichero, "1960 512.4\r\n"));
  const std::string fifo = tmp.file("tuberia");
  // A pipe with no writer; opening it for reading in the usual blocking way would wait.
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
  struct Caso {
    std::string nombre;
    int16_t flag;
  };
  const Caso casos[] = {
      {fichero, 0},
      {tmp.file("falta.txt"), -1},
      {fichero, 0},  // a good check clears the flag again
      {tmp.file("no_hay/serie.txt"), -1},
      {tmp.str(), -1},        // a folder
      {fifo, -1},             // a pipe without a writer: fails at once
      {"/dev/null", -1},      // a device
      {"", -1},
      {fichero + "/x", -1},   // a path under a regular file
  };
  platform::ScriptedMessages boxes;
  std::vector<Event> esperados;
  for (const Caso& c : casos) {
    // 99 before each call shows that the call itself writes the flag, whatever it was before.
    error_fichero = 99;
    comprobar_lectura(c.nombre);
    EXPECT_EQ(error_fichero, c.flag) << c.nombre;
    // A message only on a failed check; the expected list grows case by case.
    if (c.flag) esperados.push_back(platform::messageEvent(lectura(c.nombre)));
    EXPECT_EQ(boxes.events, esperados) << c.nombre;
  }
  EXPECT_EQ(platform::readFileBytes(fichero), "1960 512.4\r\n");  // nothing read or changed
}

TEST(ComprobarEscritura, CreatesNothingEmptiesNothingAndFailsOnAnythingButAFile) {
  TempDir tmp;
  const std::string existente = tmp.file("informe.txt");
  ASSERT_TRUE(platform::writeFileBytes(existente, "contenido anterior\r\n"));
  const std::string nuevo = tmp.file("nuevo.txt");
  const std::string fifo = tmp.file("tuberia");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
  const std::string carpeta = tmp.file("carpeta");
  std::filesystem::create_directory(carpeta);
  struct Caso {
    std::string nombre;
    int16_t flag;
  };
  const Caso casos[] = {
      {existente, 0},
      {nuevo, 0},
      {tmp.file("no_hay/informe.txt"), -1},
      {carpeta, -1},
      {nuevo, 0},
      {fifo, -1},
      {"/dev/null", -1},
      {"", -1},
      {existente + "/x", -1},
  };
  platform::ScriptedMessages boxes;
  std::vector<Event> esperados;
  for (const Caso& c : casos) {
    error_fichero = 99;
    comprobar_escritura(c.nombre);
    EXPECT_EQ(error_fichero, c.flag) << c.nombre;
    if (c.flag) esperados.push_back(platform::messageEvent(escritura(c.nombre)));
    EXPECT_EQ(boxes.events, esperados) << c.nombre;
  }
  // The check proves the path writable without emptying what is there or creating a file.
  EXPECT_EQ(platform::readFileBytes(existente), "contenido anterior\r\n");
  EXPECT_FALSE(std::filesystem::exists(nuevo));
  EXPECT_TRUE(std::filesystem::is_directory(carpeta));
  EXPECT_TRUE(std::filesystem::is_fifo(fifo));
  EXPECT_FALSE(std::filesystem::exists(tmp.file("no_hay")));
}

// A report given a number that is no finite number is never written: its last guard says
// "Error en el calculo", and a report written before stays as it was.
TEST(GuardarInforme, UnNumeroQueNoEsFinitoNoSeEscribe) {
  TempDir tmp;
  const std::string anterior = tmp.file("anterior.txt"), nuevo = tmp.file("nuevo.txt");
  ASSERT_TRUE(platform::writeFileBytes(anterior, "informe anterior\r\n"));
  platform::ScriptedMessages boxes;
  for (const std::string& ruta : {anterior, nuevo}) {
    platform::PrintWriter w;
    // 1E+308 times 10 overflows a double to infinity.
    w.text("Total").number(1E+308 * 10).endLine();
    EXPECT_FALSE(guardar_informe(w, ruta)) << ruta;
  }
  // One message for each attempt, whether a file was there before or not.
  EXPECT_EQ(boxes.messageTexts(), (std::vector<std::string>{"Error en el calculo", "Error en el calculo"}));
  EXPECT_EQ(platform::readFileBytes(anterior), "informe anterior\r\n");
  EXPECT_FALSE(std::filesystem::exists(nuevo));
}

TEST(Rutas, FileNameAndFolderParts) {
  struct Caso {
    std::string ruta, nombre, carpeta;
  };
  // Both kinds of separator split the path. "C:serie.txt" has none, so all of it is the name. A
  // path ending in a separator has an empty name.
  const Caso casos[] = {
      {"C:\\datos\\serie.txt", "serie.txt", "C:\\datos\\"},
      {"serie.txt", "serie.txt", ""},
      {"C:\\datos\\", "", "C:\\datos\\"},
      {"/home/ana/series/serie.txt", "serie.txt", "/home/ana/series/"},
      {"/home/ana/mezcla\\serie.txt", "serie.txt", "/home/ana/mezcla\\"},
      {"C:serie.txt", "C:serie.txt", ""},
      {"", "", ""},
  };
  for (const Caso& c : casos) {
    const std::string ruta = c.ruta;
    EXPECT_EQ(nombre_fichero(ruta), c.nombre) << c.ruta;
    EXPECT_EQ(carpeta_fichero(ruta), c.carpeta) << c.ruta;
    // The functions leave the caller's text as it was.
    EXPECT_EQ(ruta, c.ruta);
  }
}

TEST(ReemplazarTodo, ReplacesEveryOccurrenceAndChangesTheCallersText) {
  struct Caso {
    std::string texto, buscar, nuevo, esperado;
  };
  const Caso casos[] = {
      {"1,5", ",", ".", "1.5"},
      {"1,,5", ",", ".", "1..5"},
      {"-12,75 3,2 ,5", ",", ".", "-12.75 3.2 .5"},
      {"aAa", "a", "x", "xAx"},  // letter case matters
      {"sin comas", ",", ".", "sin comas"},
      {"", ",", ".", ""},
      // Arguments no caller passes still end: an empty searched text changes nothing, and a
      // replacement holding the searched text is not searched again.
      {"1,5", "", ".", "1,5"},
      {"1,5,2", ",", ",,", "1,,5,,2"},
      {"aaaa", "a", "aa", "aaaaaaaa"},
      {"aaaa", "aa", "a", "aa"},
  };
  for (const Caso& c : casos) {
    std::string texto = c.texto;
    // The result is returned and also written back into texto.
    EXPECT_EQ(reemplazar_todo(texto, c.buscar, c.nuevo), c.esperado) << c.texto;
    EXPECT_EQ(texto, c.esperado) << c.texto;
  }
}

TEST(ReemplazarEn, ReplacesNCharactersFromAPosition) {
  struct Caso {
    std::string s;
    int pos;
    std::string nuevo;
    int n;
    std::string esperado;
  };
  // Positions count from 1. In "abcdef", position 3 is 'c', and replacing two characters gives
  // "abXYef". An n of 0 inserts before the position.
  const Caso casos[] = {
      {"abcdef", 3, "XY", 2, "abXYef"},
      {"abcdef", 1, "Z", 1, "Zbcdef"},
      {"abcdef", 6, "Z", 1, "abcdeZ"},
      {"abcdef", 3, "", 2, "abef"},
      {"abcdef", 3, "-", 0, "ab-cdef"},
      {"abc", 3, "XY", 5, "abXY"},  // n past the end stops at the end
  };
  for (const Caso& c : casos) EXPECT_EQ(reemplazar_en(c.s, c.pos, c.nuevo, c.n), c.esperado) << c.s;
}

class Ayuda : public ::testing::Test {
 protected:
  // Each test points the program's folder at its own temporary folder, clears the remembered topic
  // and writes the help files there.
  void SetUp() override {
    platform::setProgramFolder(tmp.str());
    fichero_ayuda.clear();
    for (const char* nombre : {"DM.txt", "TIPO.txt", "CR.txt", "FD.txt"})
      ASSERT_TRUE(platform::writeFileBytes(tmp.file(nombre), "ayuda\r\n"));
    // Names in the program's folder match without regard to case.
    ASSERT_TRUE(platform::writeFileBytes(tmp.file("etp.TXT"), "ayuda\r\n"));
  }
  // The viewer is expected in the program's folder under this name.
  std::string visor() const { return tmp.str() + "/brisalde-visor"; }
  Event inicio(const std::string& fichero) const {
    // A start event carries the program and its one argument joined by '|'.
    return {Event::Kind::Start, visor() + "|" + tmp.str() + "/" + fichero, ""};
  }
  TempDir tmp;
  platform::ScriptedDesktop desktop;
};

TEST_F(Ayuda, TopicOutsideTheTableBeforeAnyOpensNothing) {
  // 0, 6 and -1 are outside the topics 1 to 5 and open nothing while no topic has opened yet.
  mostrar_ayuda(0);
  mostrar_ayuda(6);
  mostrar_ayuda(-1);
  EXPECT_TRUE(desktop.events.empty());
  EXPECT_EQ(fichero_ayuda, "");
}

TEST_F(Ayuda, EachTopicStartsTheViewerWithItsTextAsAnArgument) {
  mostrar_ayuda(1);
  mostrar_ayuda(2);
  mostrar_ayuda(3);
  // Opens the fourth topic, FD.txt.
  ayuda_mirtale();
  mostrar_ayuda(5);
  // After topic 5, the out-of-range 7 reopens the remembered topic, etp.TXT.
  mostrar_ayuda(7);  // the last topic again
  const std::vector<Event> esperados = {inicio("DM.txt"), inicio("TIPO.txt"), inicio("CR.txt"),
                                        inicio("FD.txt"), inicio("etp.TXT"),  inicio("etp.TXT")};
  EXPECT_EQ(desktop.events, esperados);
  // The remembered name keeps the table's spelling, while the viewer gets the file as it is named
  // on disk.
  EXPECT_EQ(fichero_ayuda, "ETP.txt");
}

TEST_F(Ayuda, AViewerThatCannotStartIsReported) {
  desktop.startFails = true;
  mostrar_ayuda(1);
  // The start is recorded first, then a message that names the viewer.
  const std::vector<Event> esperados = {
      inicio("DM.txt"), platform::messageEvent("No se puede iniciar el visor de textos " + visor())};
  EXPECT_EQ(desktop.events, esperados);
}

TEST_F(Ayuda, APathWithBlanksAndShellCharactersIsOneArgument) {
  const std::string raro = tmp.file("informe; rm -rf $HOME 'a b'.txt");
  // The path goes to the viewer as one argument and reaches no shell.
  EXPECT_TRUE(abrir_en_visor(raro));
  const std::vector<Event> esperados = {{Event::Kind::Start, visor() + "|" + raro, ""}};
  EXPECT_EQ(desktop.events, esperados);
}

// A relative path, even one that reads like an option, reaches the viewer as an absolute one.
TEST_F(Ayuda, TheViewerGetsAnAbsolutePath) {
  const std::string actual = std::filesystem::current_path().string();
  for (const std::string& ruta : {std::string("-reverse"), std::string("informes/../-style=x.txt")}) {
    desktop.events.clear();
    EXPECT_TRUE(abrir_en_visor(ruta));
    // Joined to the current folder and normalised, so "informes/../-style=x.txt" becomes the
    // current folder followed by "/-style=x.txt".
    const std::string absoluta = (std::filesystem::current_path() / ruta).lexically_normal().string();
    EXPECT_EQ(desktop.events, (std::vector<Event>{{Event::Kind::Start, visor() + "|" + absoluta, ""}})) << ruta;
    EXPECT_EQ(absoluta.front(), '/');
  }
  // Making the path absolute does not change the current folder.
  EXPECT_EQ(std::filesystem::current_path().string(), actual);
}

}  // namespace
