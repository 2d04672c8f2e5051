#include <gtest/gtest.h>
#include <sys/stat.h>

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
}

}  // namespace
}  // namespace platform
