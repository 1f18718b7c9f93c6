/*
 * Exercises how a title folder is chosen. It covers the list of recent titles kept in a file, the
 * checks that say whether a folder holds a title and why not, the display name built from the
 * first page, and the lookup of the title bundled with the program. It also covers the
 * TitleChooser that combines these. Tests build throwaway folders with FixtureTitle and drive the
 * chooser through titleChooserSetup, whose askFolder hook a test can replace to answer the folder
 * dialog.
 */
#include "app/title_choice.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/fixture_title.h"
#include "tests/support/scoped_variable.h"

namespace vd {
namespace {

namespace fs = std::filesystem;
using testing::FixtureTitle;
using testing::ScopedVariable;

// A title whose first page shows `caption` in its first text.
void writeTitle(FixtureTitle& title, const std::string& caption) {
  // The image comes first, so the name must come from the first text rather than the first
  // element, and the second text must not be used.
  title.writeDocument("<page pagename=\"menu\">\n<img src=\"x.bmp\">\n<text obsah=\"" + caption +
                      "\" pozice=\"0,0\">\n<text obsah=\"druhý\">\n</page>\n");
}

std::vector<fs::path> recent(const fs::path& file) {
  return readRecentTitles(file);
}

TEST(RecentTitles, TheNewestComesFirstOnceAndTheListIsBounded) {
  FixtureTitle home;
  // The file lies in folders that do not exist yet, and reading it at this point yields an empty
  // list.
  const fs::path file = home.dir() / "config" / "veridane" / "recent-titles";
  EXPECT_TRUE(recent(file).empty()) << "no file yet";
  rememberTitle(file, "/media/cd/les");
  rememberTitle(file, "/media/usb/reka/");
  // This path normalises to the first one, so it moves to the front instead of appearing twice.
  // The trailing slash of the second path is dropped as well.
  rememberTitle(file, "/media/cd/x/../les");
  EXPECT_EQ(recent(file), (std::vector<fs::path>{"/media/cd/les", "/media/usb/reka"}));
  // After twenty more entries only the newest survive, from /t/19 down to /t/10.
  for (int i = 0; i < 20; ++i) rememberTitle(file, "/t/" + std::to_string(i));
  const auto kept = recent(file);
  ASSERT_EQ(kept.size(), recentTitlesKept);
  EXPECT_EQ(kept.front(), "/t/19");
  EXPECT_EQ(kept.back(), "/t/10");
  EXPECT_FALSE(fs::exists(file.string() + ".new"));
}

TEST(RecentTitles, LinesThatAreNoAbsoluteFoldersAreSkipped) {
  FixtureTitle home;
  // CRLF endings are stripped, empty and relative lines are skipped, and the repeated /a is
  // dropped so that its first position stands.
  home.writeFile("recent", "/a\r\n\nrelative\n/b\n/a\n");
  EXPECT_EQ(recent(home.dir() / "recent"), (std::vector<fs::path>{"/a", "/b"}));
}

TEST(RecentTitles, LiveInTheUsersConfigurationFolder) {
  const ScopedVariable config("XDG_CONFIG_HOME", "/x/conf");
  EXPECT_EQ(recentTitlesFile(), "/x/conf/veridane/recent-titles");
}

TEST(TitleFolders, ATitleIsAFolderWithItsDocumentInAnyCase) {
  FixtureTitle title;
  EXPECT_FALSE(holdsTitle(title.dir()));
  title.writeDocument("<page>\n");
  EXPECT_TRUE(holdsTitle(title.dir()));
  EXPECT_EQ(titleProblem(title.dir()), "");
  // Both the media folder and the document name are matched without regard to case.
  fs::rename(title.dir() / "media", title.dir() / "MEDIA");
  fs::rename(title.dir() / "MEDIA" / "defin1.htm", title.dir() / "MEDIA" / "Defin1.HTM");
  EXPECT_TRUE(holdsTitle(title.dir()));

  fs::remove(title.dir() / "MEDIA" / "Defin1.HTM");
  EXPECT_FALSE(holdsTitle(title.dir()));
  const std::string noDocument = titleProblem(title.dir());
  EXPECT_NE(noDocument.find("není titul"), std::string::npos) << noDocument;
  EXPECT_NE(noDocument.find(title.dir().string()), std::string::npos) << noDocument;
  EXPECT_NE(noDocument.find("media/defin1.htm"), std::string::npos) << noDocument;

  // A folder that does not exist gets a different message from a folder without a document.
  const std::string missing = titleProblem(title.dir() / "cd");
  EXPECT_NE(missing.find("není dostupná"), std::string::npos) << missing;
}

TEST(TitleFolders, ATitleIsNamedByItsFirstPagesFirstTextAndItsFolder) {
  FixtureTitle title;
  writeTitle(title, "Příroda kolem nás");
  const std::string folder = title.dir().filename().string();
  EXPECT_EQ(titleName(title.dir()), "Příroda kolem nás (" + folder + ")");
  // A trailing slash does not change the folder part of the name.
  EXPECT_EQ(titleName(title.dir().string() + "/"), "Příroda kolem nás (" + folder + ")");

  title.writeDocument("<page pagename=\"menu\">\n<img src=\"x.bmp\">\n</page>\n");
  EXPECT_EQ(titleName(title.dir()), folder) << "no text on the first page";
  title.writeDocument("");
  EXPECT_EQ(titleName(title.dir()), folder) << "no page at all";
  fs::remove(title.dir() / "media" / "defin1.htm");
  // Without the document, the folder name carries a note that the title is unavailable.
  EXPECT_EQ(titleName(title.dir()), folder + " (není dostupný)");
}

TEST(TitleFolders, TheBundledTitleIsBesideTheProgramOrWhereThePackagePutsIt) {
  FixtureTitle root;
  const fs::path bin = root.dir() / "usr" / "bin";
  fs::create_directories(bin);
  // Neither bin/title nor ../share/veridane/title exists yet, so no bundled title is found.
  EXPECT_FALSE(bundledTitle(bin));
  const fs::path installed = root.dir() / "usr" / "share" / "veridane" / "title" / "media";
  fs::create_directories(installed);
  std::ofstream(installed / "defin1.htm") << "<page>\n";
  EXPECT_EQ(bundledTitle(bin), installed.parent_path());
  fs::create_directories(bin / "title" / "media");
  std::ofstream(bin / "title" / "media" / "defin1.htm") << "<page>\n";
  EXPECT_EQ(bundledTitle(bin), bin / "title") << "a build's own title comes first";
}

TEST(TitleChooserWindow, ListsTheRecentTitlesThenTheBundledOne) {
  FixtureTitle a, b, demo;
  writeTitle(a, "Les");
  writeTitle(b, "Řeka");
  writeTitle(demo, "Ukázka");
  TitleChooser chooser(titleChooserSetup({b.dir(), a.dir()}, demo.dir()));
  EXPECT_EQ(chooser.caption(), "Veridane - Výběr titulu");
  const auto lines = chooser.lines();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], titleName(b.dir()) + "\n" + b.dir().string());
  EXPECT_EQ(lines[1], titleName(a.dir()) + "\n" + a.dir().string());
  // Recent titles keep their given order, and the bundled title follows them with a suffix that
  // sets it apart.
  EXPECT_EQ(lines[2], titleName(demo.dir()) + " – ukázkový titul\n" + demo.dir().string());

  // The bundled title opened before stands once, where the recent titles put it.
  TitleChooser again(titleChooserSetup({demo.dir(), a.dir()}, demo.dir()));
  ASSERT_EQ(again.lines().size(), 2u);
  EXPECT_NE(again.lines()[0].find("ukázkový titul"), std::string::npos);
}

TEST(TitleChooserWindow, AFolderWithoutATitleSaysSoAndTheUserChoosesAgain) {
  FixtureTitle title, empty;
  title.writeDocument("<page>\n");
  std::vector<std::string> asked;  // the folders the folder dialog opened in
  std::vector<fs::path> answers{empty.dir(), title.dir()};
  TitleChooserSetup setup = titleChooserSetup({empty.dir() / "cd"}, std::nullopt);
  // Stub dialog that records the folder it opened in and hands out the queued answers in order.
  // Once the answers run out it returns nullopt, as a cancel.
  setup.askFolder = [&](const std::string& start) -> std::optional<std::string> {
    asked.push_back(start);
    if (answers.empty()) return std::nullopt;
    const fs::path answer = answers.front();
    answers.erase(answers.begin());
    return answer.string();
  };
  TitleChooser chooser(setup);

  chooser.openLine(0);  // a recent title on a medium that is not there
  EXPECT_FALSE(chooser.chosen());
  EXPECT_NE(chooser.message().find("není dostupná"), std::string::npos) << chooser.message();

  chooser.chooseFolder();
  EXPECT_FALSE(chooser.chosen());
  EXPECT_NE(chooser.message().find("není titul"), std::string::npos) << chooser.message();

  chooser.chooseFolder();
  EXPECT_EQ(chooser.chosen(), title.dir().string());
  ASSERT_EQ(asked.size(), 2u);
  // The second dialog opens in the folder that the first answer named.
  EXPECT_EQ(asked[1], empty.dir().string()) << "the dialog opens where the user was last";
}

}  // namespace
}  // namespace vd
