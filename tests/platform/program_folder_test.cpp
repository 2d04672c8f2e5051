/*
 * Tests the lookup of files in the program folder: names match existing files whatever their case,
 * and the folder of the running executable is reported with a trailing slash.
 */
#include <gtest/gtest.h>

#include "platform/program_folder.h"
#include "platform/textfile.h"
#include "platform/testing/temp_dir.h"

namespace platform {
namespace {

TEST(ProgramFolder, FixedNamesMatchWithoutRegardToCase) {
  TempDir dir;
  setProgramFolder(dir.str());
  EXPECT_EQ(programFolder(), dir.str() + "/");
  ASSERT_TRUE(writeFileBytes(dir.file("balan.out"), "1"));
  ASSERT_TRUE(writeFileBytes(dir.file("CORRETPT.DAT"), "2"));
  // The lookup returns the name as it is spelled on disk, not as asked.
  EXPECT_EQ(programFile("BALAN.OUT"), dir.file("balan.out"));
  EXPECT_EQ(programFile("corretpt.dat"), dir.file("CORRETPT.DAT"));
  EXPECT_EQ(programFile("PROTOC.BAL"), dir.file("PROTOC.BAL"));  // missing: as given
  // Writing through the lookup rewrites the existing file rather than adding another.
  ASSERT_TRUE(writeFileBytes(programFile("BALAN.OUT"), "3"));
  EXPECT_EQ(readFileBytes(dir.file("balan.out")), "3");
  // No second file appears under the spelling asked for.
  EXPECT_FALSE(isRegularFile(dir.file("BALAN.OUT")));
}

TEST(ProgramFolder, ExecutableFolderIsWhereTheTestRuns) {
  const std::string folder = executableFolder();
  ASSERT_FALSE(folder.empty());
  EXPECT_EQ(folder.back(), '/');
  EXPECT_TRUE(std::filesystem::is_directory(folder));
}

}  // namespace
}  // namespace platform
