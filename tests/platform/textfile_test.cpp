#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "platform/testing/ficheros_prueba.h"
#include "platform/textfile.h"
#include "platform/testing/temp_dir.h"

namespace platform {
namespace {

TEST(TextFile, ReadsAndWritesRegularFilesOnly) {
  TempDir dir;
  const std::string f = dir.file("a.txt");
  ASSERT_TRUE(writeFileBytes(f, "uno\r\n"));
  EXPECT_EQ(readFileBytes(f), "uno\r\n");
  ASSERT_TRUE(appendFileBytes(f, "dos\r\n"));
  EXPECT_EQ(readFileBytes(f), "uno\r\ndos\r\n");
  ASSERT_TRUE(writeFileBytes(f, ""));
  EXPECT_EQ(readFileBytes(f), "");

  const std::string fifo = dir.file("pipe");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
  const std::string refused[] = {dir.str(), fifo, "/dev/null", dir.file("none/x.txt"),
                                 f + "/below"};
  for (const auto& p : refused) {
    EXPECT_FALSE(readFileBytes(p).has_value()) << p;
    EXPECT_FALSE(writeFileBytes(p, "x")) << p;
    EXPECT_FALSE(writeFileAtomic(p, "x")) << p;
  }
}

// The atomic write, by an unnamed temporary file and by the named one of the filesystems
// that have none.
class AtomicWrite : public ::testing::TestWithParam<bool> {
 protected:
  AtomicWrite() { useUnnamedTemporaryFiles(GetParam()); }
  ~AtomicWrite() override { useUnnamedTemporaryFiles(true); }
};
INSTANTIATE_TEST_SUITE_P(Ways, AtomicWrite, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Unnamed" : "Named"; });

TEST_P(AtomicWrite, ReplacesWholeAndLeavesNoTemporary) {
  TempDir dir;
  const std::string f = dir.file("p.ini");
  ASSERT_TRUE(writeFileAtomic(f, "old"));
  ASSERT_TRUE(writeFileAtomic(f, "new"));
  EXPECT_EQ(readFileBytes(f), "new");
  EXPECT_EQ(prueba::nombres(dir.str()), std::set<std::string>{"p.ini"});
}

TEST(TextFile, SameFileSeesThroughLinksAndDots) {
  TempDir dir;
  const std::string f = dir.file("s.txt");
  ASSERT_TRUE(writeFileBytes(f, "x"));
  std::filesystem::create_symlink(f, dir.file("link.txt"));
  EXPECT_TRUE(sameFile(f, dir.file("link.txt")));
  EXPECT_TRUE(sameFile(f, dir.str() + "/./s.txt"));
  EXPECT_FALSE(sameFile(f, dir.file("other.txt")));
  EXPECT_FALSE(sameFile(dir.file("a"), dir.file("a")));  // neither exists
  ASSERT_EQ(::link(f.c_str(), dir.file("hard.txt").c_str()), 0);
  EXPECT_TRUE(sameFile(dir.file("hard.txt"), f));
}

// What a write of a file through a link, of a private file, or after a killed write leaves.
TEST_P(AtomicWrite, FollowsLinksKeepsTheModeAndRemovesALeftTemporary) {
  TempDir dir;
  std::filesystem::create_directories(dir.file("datos"));
  const std::string destino = dir.file("datos/proyecto.in");
  ASSERT_TRUE(writeFileBytes(destino, "viejo"));
  ASSERT_EQ(::chmod(destino.c_str(), 0600), 0);
  // A relative link, and a link to that link.
  std::filesystem::create_symlink("datos/proyecto.in", dir.file("enlace.in"));
  std::filesystem::create_symlink(dir.file("enlace.in"), dir.file("enlace2.in"));
  EXPECT_EQ(writeTarget(dir.file("enlace2.in")), destino);

  ASSERT_TRUE(writeFileBytes(dir.file("enlace2.in"), "nuevo"));
  EXPECT_TRUE(std::filesystem::is_symlink(dir.file("enlace.in")));
  EXPECT_TRUE(std::filesystem::is_symlink(dir.file("enlace2.in")));
  EXPECT_EQ(readFileBytes(destino), "nuevo");
  struct stat st {};
  ASSERT_EQ(::stat(destino.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0600u);

  // Killed writes left their temporary files: the next write removes them, but not the one
  // of a write still at work (it holds its file locked) nor those of another file.
  ASSERT_TRUE(writeFileBytes(tempPathFor(destino, 0x1a2b), "a medias"));
  ASSERT_TRUE(writeFileBytes(tempPathFor(destino, ~uint64_t{0}), ""));
  const std::string otro = tempPathFor(dir.file("datos/otro.in"), 5);
  ASSERT_TRUE(writeFileBytes(otro, "de otro"));
  const std::string activo = tempPathFor(destino, 77);
  ASSERT_TRUE(writeFileBytes(activo, "en curso"));
  const int fd = ::open(activo.c_str(), O_RDONLY);
  ASSERT_EQ(::flock(fd, LOCK_EX), 0);
  ASSERT_TRUE(writeFileBytes(destino, "otra vez"));
  ::close(fd);
  EXPECT_EQ(readFileBytes(destino), "otra vez");
  const auto nombre = [](const std::string& p) { return p.substr(p.rfind('/') + 1); };
  EXPECT_EQ(prueba::nombres(dir.file("datos")),
            (std::set<std::string>{"proyecto.in", nombre(otro), nombre(activo)}));
}

// A file of the user's that bears a temporary name, that of old (".name.brisalde-tmp") or
// one of the present form, is never opened, followed, emptied, renamed or removed, and a
// FIFO never blocks a write: the write goes on beside it. Each write runs in a child
// process that must end within five seconds; in the "falla" rows the child cannot write a
// byte (as on a full disk) and the write fails.
TEST_P(AtomicWrite, NeverTouchesAFileOfTheUserThatBearsATemporaryName) {
  struct Caso {
    const char* nombre;
    bool antiguo;  // the old fixed name, or a name of the present form
    const char* tipo;  // "fichero", "fifo", "enlace", "enlace roto", "carpeta", "enlace duro"
    bool falla;
  };
  const Caso casos[] = {
      {"fichero antiguo", true, "fichero", false},   {"fichero antiguo, falla", true, "fichero", true},
      {"fifo antiguo", true, "fifo", false},         {"fifo antiguo, falla", true, "fifo", true},
      {"enlace antiguo", true, "enlace", false},     {"enlace roto antiguo", true, "enlace roto", false},
      {"carpeta antigua", true, "carpeta", false},   {"fifo", false, "fifo", false},
      {"enlace", false, "enlace", false},            {"enlace roto", false, "enlace roto", false},
      {"carpeta", false, "carpeta", false},          {"enlace duro", false, "enlace duro", false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    TempDir dir;
    const std::string informe = dir.file("informe.txt");
    ASSERT_TRUE(writeFileBytes(informe, "viejo"));
    const std::string ocupado = c.antiguo ? dir.file(".informe.txt.brisalde-tmp") : tempPathFor(informe, 0xbeef);
    const std::string suyo = dir.file("suyo.txt");
    ASSERT_TRUE(writeFileBytes(suyo, "del usuario"));
    const std::string tipo = c.tipo;
    if (tipo == "fichero") {
      ASSERT_TRUE(writeFileBytes(ocupado, "del usuario"));
    }
    if (tipo == "fifo") {
      ASSERT_EQ(::mkfifo(ocupado.c_str(), 0644), 0);
    }
    if (tipo == "enlace") std::filesystem::create_symlink(suyo, ocupado);
    if (tipo == "enlace roto") std::filesystem::create_symlink(dir.file("nada.txt"), ocupado);
    if (tipo == "carpeta") std::filesystem::create_directory(ocupado);
    if (tipo == "enlace duro") {
      ASSERT_EQ(::link(suyo.c_str(), ocupado.c_str()), 0);
    }
    struct stat antes {};
    ASSERT_EQ(::lstat(ocupado.c_str(), &antes), 0);

    const pid_t hijo = ::fork();
    ASSERT_GE(hijo, 0);
    if (hijo == 0) {
      std::optional<prueba::EscriturasFallidas> sin_escritura;
      if (c.falla) sin_escritura.emplace();
      ::_exit(writeFileAtomic(informe, "nuevo") ? 0 : 1);
    }
    int estado = 0;
    bool terminado = false;
    for (int i = 0; i < 500 && !terminado; ++i) {
      terminado = ::waitpid(hijo, &estado, WNOHANG) == hijo;
      if (!terminado) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (!terminado) {
      ::kill(hijo, SIGKILL);
      ::waitpid(hijo, &estado, 0);
    }
    ASSERT_TRUE(terminado) << "the write blocked";
    ASSERT_TRUE(WIFEXITED(estado));
    EXPECT_EQ(WEXITSTATUS(estado), c.falla ? 1 : 0);
    EXPECT_EQ(readFileBytes(informe), c.falla ? "viejo" : "nuevo");

    struct stat despues {};
    ASSERT_EQ(::lstat(ocupado.c_str(), &despues), 0);
    EXPECT_EQ(despues.st_ino, antes.st_ino);
    EXPECT_EQ(despues.st_mode, antes.st_mode);
    EXPECT_EQ(readFileBytes(suyo), "del usuario");
    if (tipo == "fichero") {
      EXPECT_EQ(readFileBytes(ocupado), "del usuario");
    }
    if (tipo == "enlace") {
      EXPECT_EQ(std::filesystem::read_symlink(ocupado), suyo);
    }
    EXPECT_FALSE(std::filesystem::exists(dir.file("nada.txt")));
    EXPECT_EQ(prueba::nombres(dir.str()), (std::set<std::string>{"informe.txt", "suyo.txt", ocupado.substr(ocupado.rfind('/') + 1)}));
  }
}

// Names up to the system's limit of 255 bytes are written, new and again, in ASCII and in
// two-byte characters (the temporary name is cut at a character); a longer one is not.
TEST_P(AtomicWrite, WritesNamesUpTo255Bytes) {
  TempDir dir;
  std::string eñes;
  while (eñes.size() < 250) eñes += "ñ";
  for (const std::string& nombre : {std::string(241, 'a'), std::string(242, 'b'), std::string(255, 'c'),
                                    eñes + ".txt", "Δ" + std::string(253, 'd')}) {
    SCOPED_TRACE(nombre.size());
    ASSERT_LE(nombre.size(), 255u);
    const std::string f = dir.file(nombre);
    ASSERT_TRUE(writeFileAtomic(f, "uno"));
    ASSERT_TRUE(writeFileAtomic(f, "dos"));
    EXPECT_EQ(readFileBytes(f), "dos");
    EXPECT_LE(tempPathFor(f, 1).size() - dir.str().size() - 1, 255u);
    EXPECT_TRUE(isTempPathOf(tempPathFor(f, 1), f));
    std::filesystem::remove(f);
  }
  EXPECT_TRUE(prueba::nombres(dir.str()).empty());
  EXPECT_FALSE(writeFileAtomic(dir.file(std::string(256, 'e')), "x"));
  EXPECT_TRUE(prueba::nombres(dir.str()).empty());
}

// A write killed with SIGKILL at random moments: the file is the old one or the new one, and
// whatever the killed write left is gone after the next write.
TEST_P(AtomicWrite, AKilledWriteLeavesTheOldFileOrTheNewAndNothingForEver) {
  TempDir dir;
  const std::string f = dir.file("serie.txt");
  const std::string viejo(1 << 20, 'v'), nuevo((1 << 20) + 3, 'n');
  ASSERT_TRUE(writeFileAtomic(f, nuevo));
  std::vector<long> duraciones;
  for (int i = 0; i < 3; ++i) {
    const auto t0 = std::chrono::steady_clock::now();
    ASSERT_TRUE(writeFileAtomic(f, viejo));
    duraciones.push_back(static_cast<long>(
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - t0).count()));
  }
  std::sort(duraciones.begin(), duraciones.end());
  const unsigned semilla = std::random_device{}();
  SCOPED_TRACE("semilla " + std::to_string(semilla) + ", escritura de " + std::to_string(duraciones[1]) + " us");
  std::mt19937 azar(semilla);
  std::uniform_int_distribution<long> espera(0, std::max(200L, duraciones[1] * 3 / 2));
  for (int vez = 0; vez < 16; ++vez) {
    SCOPED_TRACE("vez " + std::to_string(vez));
    ASSERT_TRUE(prueba::matar_durante([&] { writeFileAtomic(f, nuevo); }, std::chrono::microseconds(espera(azar))));
    const auto bytes = readFileBytes(f);
    ASSERT_TRUE(bytes == viejo || bytes == nuevo) << (bytes ? bytes->size() : 0) << " bytes";
    for (const std::string& n : prueba::nombres(dir.str()))
      EXPECT_TRUE(n == "serie.txt" || isTempPathOf(dir.file(n), f)) << n;
    ASSERT_TRUE(writeFileAtomic(f, viejo));
    EXPECT_EQ(prueba::nombres(dir.str()), std::set<std::string>{"serie.txt"});
  }
}

// The write probe, both ways: an existing file keeps its bytes, and a path not there yet is
// proved writable with nothing created under any name of the folder.
TEST_P(AtomicWrite, TheWriteProbeCreatesAndEmptiesNothing) {
  TempDir dir;
  const std::string f = dir.file("informe.txt");
  ASSERT_TRUE(writeFileBytes(f, "anterior"));
  ASSERT_EQ(::mkfifo(dir.file("tubo").c_str(), 0644), 0);
  std::filesystem::create_directories(dir.file("sub"));
  const std::set<std::string> antes = prueba::nombres(dir.str());
  for (const std::string& p : {f, dir.file("nuevo.txt"), dir.file("sub/nuevo.txt"), dir.file("sub/../nuevo.txt"),
                               dir.file(std::string(255, 'n'))}) {
    EXPECT_TRUE(probeWritable(p)) << p;
    EXPECT_EQ(prueba::nombres(dir.str()), antes) << p;
    EXPECT_TRUE(prueba::nombres(dir.file("sub")).empty()) << p;
  }
  EXPECT_EQ(readFileBytes(f), "anterior");
  for (const std::string& p : {dir.str(), dir.file("sub"), dir.file("sub/"), dir.file("tubo"), std::string("/dev/null"),
                               dir.file("no/x"), f + "/x", dir.file(std::string(256, 'n'))})
    EXPECT_FALSE(probeWritable(p)) << p;
  EXPECT_EQ(prueba::nombres(dir.str()), antes);
}

// Through a link to a file that is not there yet, the probe checks the folder the link
// leads to, and leaves the link and that folder as they were.
TEST_P(AtomicWrite, TheWriteProbeThroughALinkToNoFileChecksWhereItLeads) {
  TempDir dir;
  const std::string enlace = dir.file("informe.txt"), destino = dir.file("sub/destino.txt");
  std::filesystem::create_directories(dir.file("sub"));
  std::filesystem::create_symlink("sub/destino.txt", enlace);
  EXPECT_EQ(writeTarget(enlace), dir.file("sub/destino.txt"));
  EXPECT_TRUE(probeWritable(enlace));
  EXPECT_TRUE(std::filesystem::is_symlink(enlace));
  EXPECT_EQ(std::filesystem::read_symlink(enlace), "sub/destino.txt");
  EXPECT_TRUE(prueba::nombres(dir.file("sub")).empty());
  // A link into a folder that does not exist, or onto a folder, cannot be written.
  std::filesystem::create_symlink("falta/destino.txt", dir.file("roto.txt"));
  std::filesystem::create_symlink("sub", dir.file("carpeta"));
  EXPECT_FALSE(probeWritable(dir.file("roto.txt")));
  EXPECT_FALSE(probeWritable(dir.file("carpeta")));
  EXPECT_EQ(prueba::nombres(dir.str()), (std::set<std::string>{"informe.txt", "roto.txt", "carpeta", "sub"}));
  // Once the file is there, the probe opens it and keeps its bytes.
  ASSERT_TRUE(writeFileBytes(enlace, "escrito"));
  EXPECT_TRUE(probeWritable(enlace));
  EXPECT_EQ(readFileBytes(destino), "escrito");
}

// A probe killed at any moment leaves no file under the name probed; in the named way at
// most a temporary name of the program's own, which the next write of the file removes.
TEST_P(AtomicWrite, AKilledProbeLeavesNothingUnderTheNameProbed) {
  TempDir dir;
  const std::string f = dir.file("informe.txt");
  const unsigned semilla = std::random_device{}();
  SCOPED_TRACE("semilla " + std::to_string(semilla));
  std::mt19937 azar(semilla);
  std::uniform_int_distribution<long> espera(0, 3000);
  for (int vez = 0; vez < 8; ++vez) {
    SCOPED_TRACE("vez " + std::to_string(vez));
    ASSERT_TRUE(prueba::matar_durante([&] { for (;;) probeWritable(f); }, std::chrono::microseconds(espera(azar))));
    for (const std::string& n : prueba::nombres(dir.str()))
      EXPECT_TRUE(!GetParam() && isTempPathOf(dir.file(n), f)) << n;
  }
  ASSERT_TRUE(writeFileAtomic(f, "escrito"));
  EXPECT_EQ(prueba::nombres(dir.str()), std::set<std::string>{"informe.txt"});
}

}  // namespace
}  // namespace platform
