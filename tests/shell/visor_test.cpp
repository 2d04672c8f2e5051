// The text viewer: Windows-1252 files, line ends, and files it must refuse without hanging.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QFontInfo>
#include <QPlainTextEdit>

#include "platform/textfile.h"
#include "platform/testing/temp_dir.h"
#include "viewer/visor.h"

namespace {

// The source string must be split after "\xf1" because a hex escape keeps taking hex digits, and
// the following "a" would otherwise be read as part of the escape.
TEST(Visor, DecodesWindows1252AndEveryLineEnd) {
  platform::TempDir tmp;
  const std::string f = tmp.file("informe.txt");
  // The bytes end lines with CRLF, a lone CR and a lone LF, and the last line has no terminator;
  // the high bytes must decode to the letters and sign of the expected string.
  ASSERT_TRUE(platform::writeFileBytes(f, "A\xd1O 1987\r\nCa\xf1" "ada \x80 5,5\rfin\nult"));
  // Each of the three line-end forms comes out as a single "\n", and the unterminated last line is
  // kept as it is.
  EXPECT_EQ(texto_visor(f), QString::fromUtf8("AÑO 1987\nCañada € 5,5\nfin\nult"));
}

TEST(Visor, RefusesWhatIsNotARegularFile) {
  platform::TempDir tmp;
  const std::string fifo = tmp.file("tuberia");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
  // The cases are a missing file, a directory, a FIFO with no writer and an endless device;
  // reading either of the last two would block or never finish, so the refusal has to come before
  // any read.
  for (const std::string& ruta : {tmp.file("falta.txt"), tmp.str(), fifo, std::string("/dev/zero")})
    EXPECT_EQ(texto_visor(ruta), std::nullopt) << ruta;
}

TEST(Visor, ShowsTheFileReadOnlyInAFixedWidthFont) {
  platform::TempDir tmp;
  const std::string f = tmp.file("DM.txt");
  ASSERT_TRUE(platform::writeFileBytes(f, "  1961   612.4\r\n  1962   548.0\r\n"));
  Visor v;
  EXPECT_TRUE(v.abrir(f));
  EXPECT_EQ(v.texto(), "  1961   612.4\n  1962   548.0\n");
  EXPECT_EQ(v.windowTitle(), "DM.txt - Brisalde");
  auto* edit = v.findChild<QPlainTextEdit*>("texto");
  ASSERT_NE(edit, nullptr);
  EXPECT_TRUE(edit->isReadOnly());
  EXPECT_TRUE(QFontInfo(edit->font()).fixedPitch());
  // A failed open returns false and also clears the text shown from the previous file.
  EXPECT_FALSE(v.abrir(tmp.file("falta.txt")));
  EXPECT_EQ(v.texto(), "");
}

}  // namespace
