/*
 * Checks where per-user configuration, data and per-title files are placed. The environment is
 * fixed through ScopedVariable for HOME and the XDG base directory variables, and the results of
 * userConfigDir, userDataDir, titleDataDir, folderWritable and titleOwnFile are compared with
 * paths built from them. FixtureTitle supplies a real folder for the writability cases.
 */
#include "platform/user_folders.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/support/fixture_title.h"
#include "tests/support/scoped_variable.h"

namespace vd {
namespace {

namespace fs = std::filesystem;

using testing::ScopedVariable;

TEST(UserFolders, FollowTheDesktopsBaseDirectoriesAndFallBackBelowHome) {
  // A fixed HOME makes the fallback paths below it predictable.
  const ScopedVariable home("HOME", "/home/ucitel");
  const struct {
    const char* config;
    const char* data;
    const char* expectedConfig;
    const char* expectedData;
  } cases[] = {
      {"/x/conf", "/x/data", "/x/conf/veridane", "/x/data/veridane"},
      {nullptr, nullptr, "/home/ucitel/.config/veridane", "/home/ucitel/.local/share/veridane"},
      // A relative or empty base directory is not valid and is ignored.
      {"conf", "", "/home/ucitel/.config/veridane", "/home/ucitel/.local/share/veridane"},
  };
  for (const auto& c : cases) {
    // Declared inside the loop, so each case's variables are scoped to that iteration; null for
    // both gives the home fallbacks.
    const ScopedVariable config("XDG_CONFIG_HOME", c.config);
    const ScopedVariable data("XDG_DATA_HOME", c.data);
    EXPECT_EQ(userConfigDir(), c.expectedConfig);
    EXPECT_EQ(userDataDir(), c.expectedData);
  }
}

TEST(UserFolders, EachTitleHasItsOwnDataFolderWhateverThePathsSpelling) {
  const ScopedVariable data("XDG_DATA_HOME", "/x/data");
  const fs::path a = titleDataDir("/media/cd/TITUL");
  EXPECT_EQ(a.parent_path(), "/x/data/veridane/titles");
  EXPECT_TRUE(a.filename().string().starts_with("TITUL-")) << a;
  // The name is "TITUL-" plus 16 characters; the same result for a trailing slash and for "x/.."
  // shows the path is normalised first, while another parent folder gives a different name.
  EXPECT_EQ(a.filename().string().size(), std::string("TITUL-").size() + 16);
  EXPECT_EQ(titleDataDir("/media/cd/TITUL/"), a);
  EXPECT_EQ(titleDataDir("/media/cd/x/../TITUL"), a);
  EXPECT_NE(titleDataDir("/media/usb/TITUL"), a) << "same folder name elsewhere";
}

TEST(UserFolders, OwnFilesGoBesideTheTitleOnlyWhereItCanBeWritten) {
  testing::FixtureTitle title;
  const fs::path data = title.dir() / "data";
  const ScopedVariable variable("XDG_DATA_HOME", data.c_str());
  EXPECT_TRUE(folderWritable(title.dir()));
  // A writable title folder keeps its own file beside the title.
  EXPECT_EQ(titleOwnFile(title.dir(), "maxbodu.txt"), title.dir() / "maxbodu.txt");

  // A folder that cannot be written into (here: one that is not there, as a medium taken out).
  const fs::path gone = title.dir() / "cd";
  EXPECT_FALSE(folderWritable(gone));
  // A folder that does not exist gets the file redirected into the title's data folder, which is
  // created without creating the missing folder itself.
  const fs::path file = titleOwnFile(gone, "maxbodu.txt");
  EXPECT_EQ(file, titleDataDir(gone) / "maxbodu.txt");
  EXPECT_TRUE(fs::is_directory(file.parent_path())) << "made ready to be written";
  EXPECT_FALSE(fs::exists(gone));
}

}  // namespace
}  // namespace vd
