/*
 * Tests spusti, which opens a web address, spustifile, which opens a file of the title folder, and
 * ulozfile, which copies a title file to where the user chooses. SetUp writes a PDF into media, a
 * file beside the title folder with a symbolic link to it from media, and a save folder next to
 * the title; TearDown removes the last two. The headless platform records what was opened and
 * which save dialogs were asked for, and it answers a save dialog with nextSaveAnswer. The tests
 * check resolution of case and backslashes, refusal of paths outside the title folder, the save
 * dialog's filter and default extension, overwriting, and failure reports.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/text_encoding.h"
#include "platform/window.h"
#include "tests/actions/action_player.h"

namespace vd {
namespace {

namespace fs = std::filesystem;
using testing::ActionPlayer;

// Reads the whole file as bytes so that the copied content can be compared exactly.
std::string contents(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

std::vector<std::string> filesIn(const fs::path& dir) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir)) names.push_back(entry.path().filename());
  return names;
}

class FileCommands : public ::testing::Test {
 protected:
  void SetUp() override {
    p.title.writeFile("media/Dokument.pdf", "%PDF-1.4 les");
    p.title.writeFile("../venku.txt", "tajne");
    // The link lies inside media but points outside the title folder; the tests expect it to be
    // refused like a plain outside path.
    fs::create_symlink(p.title.dir() / ".." / "venku.txt", p.title.dir() / "media" / "odkaz.txt");
    fs::create_directories(saveDir);
    p.start();
  }
  void TearDown() override {
    fs::remove_all(saveDir);
    fs::remove(p.title.dir() / ".." / "venku.txt");
  }
  HeadlessPlatform& platform() { return p.platform(); }

  ActionPlayer p{"<page pagename=\"one\">\n</page>\n"};
  // Initialised from p, so it must stay declared after p.
  const fs::path saveDir = p.title.dir().string() + "-ulozeno";
  // The expected failure message in the interpreter's CP1250 encoding.
  const std::string copyFailed = utf8ToCp1250("Soubor se bohužel nepodařilo zkopírovat.");
};

TEST_F(FileCommands, WebAddressesAndTitleFilesGoToTheDesktopOpener) {
  p.run("spusti-www.priroda.cz/les");
  // Folder and file name differ in case and use a backslash, yet they resolve to the real
  // media/Dokument.pdf.
  p.run("spustifile-MEDIA\\dokument.PDF");
  const std::vector<std::string> expected{"http://www.priroda.cz/les",
                                          (p.title.dir() / "media" / "Dokument.pdf").string()};
  EXPECT_EQ(platform().shellOpened, expected);
  EXPECT_EQ(p.form().window.cursor, Cursor::standard);
  EXPECT_TRUE(p.form().Panel1->enabled());
  EXPECT_TRUE(p.messages().empty());
}

TEST_F(FileCommands, FilesOutsideTheTitleFolderAreRefused) {
  // Each path that is outside the folder, empty, "." or missing gets exactly one message.
  for (const char* action :
       {"spustifile-../venku.txt", "spustifile-/etc/passwd", "spustifile-media/odkaz.txt",
        "spustifile-", "spustifile-.", "ulozfile-media/odkaz.txt", "spustifile"}) {
    platform().messages.clear();
    p.run(action);
    EXPECT_EQ(p.messages().size(), 1u) << action;
  }
  // A refused command neither opens anything nor asks where to save.
  EXPECT_TRUE(platform().shellOpened.empty());
  EXPECT_TRUE(platform().saveRequests.empty());
}

TEST_F(FileCommands, SavingCopiesTheFileWhereTheUserChooses) {
  // The answer has no extension, so the default extension turns it into kopie.pdf.
  platform().nextSaveAnswer = (saveDir / "kopie").string();
  p.run("ulozfile-media/dokument.pdf");
  ASSERT_EQ(platform().saveRequests.size(), 1u);
  // The filter offers the source file's extension first and then every file, with the first entry
  // chosen.
  EXPECT_EQ(platform().saveRequests[0].filter, "*.pdf|*.pdf|*.*|*.*");
  EXPECT_EQ(platform().saveRequests[0].filterIndex, 1);
  EXPECT_EQ(platform().saveRequests[0].defaultExtension, "pdf");
  EXPECT_EQ(contents(saveDir / "kopie.pdf"), "%PDF-1.4 les");
  EXPECT_EQ(filesIn(saveDir), std::vector<std::string>{"kopie.pdf"});
  EXPECT_TRUE(p.messages().empty());
}

TEST_F(FileCommands, SavingOverAnExistingFileReplacesItWithoutAsking) {
  // The old content is longer than the new, so any leftover bytes would show in the comparison
  // below.
  std::ofstream(saveDir / "stary.pdf") << "a much longer old content that must not survive";
  platform().nextSaveAnswer = (saveDir / "stary.pdf").string();
  p.run("ulozfile-media/dokument.pdf");
  EXPECT_EQ(contents(saveDir / "stary.pdf"), "%PDF-1.4 les");
  EXPECT_EQ(filesIn(saveDir), std::vector<std::string>{"stary.pdf"});
  EXPECT_TRUE(p.messages().empty());
}

TEST_F(FileCommands, ACancelledDialogSavesNothing) {
  // No answer is set for this dialog; the request is still recorded, but nothing is written.
  p.run("ulozfile-media/dokument.pdf");
  EXPECT_EQ(platform().saveRequests.size(), 1u);
  EXPECT_TRUE(filesIn(saveDir).empty());
  EXPECT_TRUE(p.messages().empty());
}

TEST_F(FileCommands, AFailedCopyIsReportedAndLeavesNothingBehind) {
  // Into a folder that does not exist, and onto a folder.
  fs::create_directory(saveDir / "slozka.pdf");
  // One target's folder does not exist and the other is itself a folder; each must give only the
  // copy failure message.
  for (const fs::path& target : {saveDir / "chybi" / "kopie.pdf", saveDir / "slozka.pdf"}) {
    platform().messages.clear();
    platform().nextSaveAnswer = target.string();
    p.run("ulozfile-media/dokument.pdf");
    EXPECT_EQ(p.messages(), std::vector<std::string>{copyFailed}) << target;
  }
  // Neither failed copy leaves a file behind, and the folder named slozka.pdf stays empty.
  EXPECT_EQ(filesIn(saveDir), std::vector<std::string>{"slozka.pdf"});
  EXPECT_TRUE(fs::is_empty(saveDir / "slozka.pdf"));
}

TEST_F(FileCommands, AMissingFileIsReportedBeforeTheUserIsAskedWhereToSaveIt) {
  // The missing source is reported before any dialog is requested.
  p.run("ulozfile-media/chybi.pdf");
  EXPECT_EQ(p.messages(), std::vector<std::string>{copyFailed});
  EXPECT_TRUE(platform().saveRequests.empty());
}

}  // namespace
}  // namespace vd
