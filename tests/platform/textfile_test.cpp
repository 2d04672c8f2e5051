#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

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

TEST(TextFile, AtomicWriteReplacesWholeAndLeavesNoTemporary) {
  TempDir dir;
  const std::string f = dir.file("p.ini");
  ASSERT_TRUE(writeFileAtomic(f, "old"));
  ASSERT_TRUE(writeFileAtomic(f, "new"));
  EXPECT_EQ(readFileBytes(f), "new");
  int entries = 0;
  for (auto& e : std::filesystem::directory_iterator(dir.str())) (void)e, ++entries;
  EXPECT_EQ(entries, 1);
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
TEST(TextFile, AtomicWriteFollowsLinksKeepsTheModeAndTakesOverALeftTemporary) {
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

  // A killed write left its temporary file: the next write takes it over.
  ASSERT_TRUE(writeFileBytes(tempPathFor(destino), "a medias"));
  ASSERT_TRUE(writeFileBytes(destino, "otra vez"));
  EXPECT_EQ(readFileBytes(destino), "otra vez");
  EXPECT_FALSE(std::filesystem::exists(tempPathFor(destino)));
  std::vector<std::string> nombres;
  for (auto& e : std::filesystem::directory_iterator(dir.file("datos"))) nombres.push_back(e.path().filename());
  EXPECT_EQ(nombres, std::vector<std::string>{"proyecto.in"});

  // A temporary name that is a link is never followed.
  const std::string otro = dir.file("otro.txt");
  ASSERT_TRUE(writeFileBytes(otro, "intacto"));
  std::filesystem::create_symlink(otro, tempPathFor(dir.file("x.txt")));
  EXPECT_FALSE(writeFileBytes(dir.file("x.txt"), "y"));
  EXPECT_EQ(readFileBytes(otro), "intacto");
}

TEST(TextFile, TheWriteProbeNeverEmptiesAFile) {
  TempDir dir;
  const std::string f = dir.file("informe.txt");
  ASSERT_TRUE(writeFileBytes(f, "anterior"));
  bool creado = true;
  EXPECT_TRUE(probeWritable(f, &creado));
  EXPECT_FALSE(creado);
  EXPECT_EQ(readFileBytes(f), "anterior");
  EXPECT_TRUE(probeWritable(dir.file("nuevo.txt"), &creado));
  EXPECT_TRUE(creado);
  EXPECT_EQ(readFileBytes(dir.file("nuevo.txt")), "");
  for (const std::string& p : {dir.str(), std::string("/dev/null"), dir.file("no/x"), f + "/x"})
    EXPECT_FALSE(probeWritable(p, &creado)) << p;
}

TEST(TextFile, TheWriteProbeThroughALinkToNoFileCreatesItsTarget) {
  TempDir dir;
  const std::string enlace = dir.file("informe.txt"), destino = dir.file("destino.txt");
  std::filesystem::create_symlink("destino.txt", enlace);
  EXPECT_EQ(writeTarget(enlace), destino);
  bool creado = false;
  EXPECT_TRUE(probeWritable(enlace, &creado));
  EXPECT_TRUE(creado);
  EXPECT_TRUE(std::filesystem::is_symlink(enlace));
  EXPECT_EQ(readFileBytes(destino), "");
  // The second probe finds the file there.
  EXPECT_TRUE(probeWritable(enlace, &creado));
  EXPECT_FALSE(creado);
}

}  // namespace
}  // namespace platform
