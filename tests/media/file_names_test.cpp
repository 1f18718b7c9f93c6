/*
 * Checks that resolveMediaPath turns a name given in the title's code page into a path under the
 * title directory. Names may use backslashes, forward slashes or both, in any letter case. The
 * fixture writes three files before each test, and the resolve helper converts the UTF-8 test name
 * with utf8ToCp1250 first. Components that match nothing are kept as written. Names that climb
 * out, start at a root or carry a drive letter must throw PlayerError whose message shows the name
 * with forward slashes.
 */
#include "media/file_names.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/player_error.h"
#include "platform/text_encoding.h"
#include "tests/support/fixture_title.h"

namespace vd {
namespace {

namespace fs = std::filesystem;

class MediaPaths : public ::testing::Test {
 protected:
  void SetUp() override {
    title.writeFile("Data/DEFIN1.HTM", "x");
    title.writeFile("Hry/Foto/Seznam.txt", "x");
    title.writeFile("Obrázky/ŽÁBA.Gif", "x");
  }
  // Takes UTF-8 so the tests can spell Czech names plainly; the resolver itself receives cp1250
  // bytes.
  fs::path resolve(std::string_view utf8Name) {
    return resolveMediaPath(title.dir(), utf8ToCp1250(utf8Name));
  }
  testing::FixtureTitle title;
};

TEST_F(MediaPaths, MatchesEveryComponentWithoutRegardToCase) {
  EXPECT_EQ(resolve("data\\defin1.htm"), title.dir() / "Data" / "DEFIN1.HTM");
  EXPECT_EQ(resolve("HRY/foto\\seznam.TXT"), title.dir() / "Hry" / "Foto" / "Seznam.txt");
  // Doubled separators and "." components are expected to drop out, leaving the same file.
  EXPECT_EQ(resolve("data\\\\.\\defin1.htm"), title.dir() / "Data" / "DEFIN1.HTM");
}

TEST_F(MediaPaths, ConvertsCodePageNamesToTheFilesOnDisk) {
  EXPECT_EQ(resolve("obrázky\\žába.gif"), title.dir() / "Obrázky" / "ŽÁBA.Gif");
  EXPECT_EQ(resolve("OBRÁZKY/ŽáBA.GIF"), title.dir() / "Obrázky" / "ŽÁBA.Gif");
}

TEST_F(MediaPaths, KeepsComponentsThatMatchNothingAsWritten) {
  EXPECT_EQ(resolve("data\\chybí.htm"), title.dir() / "Data" / "chybí.htm");
  // Once a directory is missing, every deeper component is kept as written too, since there is
  // nothing on disk to match against.
  EXPECT_EQ(resolve("Nové\\Hry\\x.txt"), title.dir() / "Nové" / "Hry" / "x.txt");
}

TEST_F(MediaPaths, RefusesNamesThatLeaveTheProgramDirectory) {
  // "C:media" is drive-relative with no separator after the colon, and is refused like the
  // absolute forms.
  const std::string refused[] = {"..\\defin1.htm",      "media/../../etc/passwd", "/etc/passwd",
                                 "\\media\\defin1.htm", "c:\\windows\\win.ini",   "C:media"};
  for (const auto& name : refused) {
    try {
      resolve(name);
      ADD_FAILURE() << name << " was accepted";
    } catch (const PlayerError& e) {
      std::string shown = name;  // messages write every slash forward
      std::replace(shown.begin(), shown.end(), '\\', '/');
      EXPECT_NE(std::string(e.what()).find(shown), std::string::npos) << e.what();
    }
  }
}

}  // namespace
}  // namespace vd
