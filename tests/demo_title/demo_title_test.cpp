/*
 * Checks the demo title generator end to end. One title is written for the whole suite into a
 * temporary folder. It is then compared byte for byte with the title kept in the source tree, and
 * played page by page in a headless player. A plain copy of it is also loaded, to show that the
 * scrambled document yields the same page lines. Every test reads titleDir(), so SetUpTestSuite
 * must have run first.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "document/taplikace.h"
#include "page/page_switching.h"
#include "platform/text_encoding.h"
#include "tests/support/fixture_title.h"
#include "tools/demo_title/embedded_sources.h"
#include "tools/demo_title/text_files.h"
#include "tools/demo_title/title_writer.h"

namespace vd::demo {
namespace {

namespace fs = std::filesystem;
using testing::FixturePlayer;
using testing::FixtureTitle;

// The title kept in the source tree, which the first test requires to match the generated one file
// for file.
const fs::path kCommittedTitle = fs::path(VERIDANE_SOURCE_DIR) / "title";

// Expected page names in document order. Slot 0 of the loaded document's pageNames is not a page,
// so document page p corresponds to kPages[p - 1].
const std::vector<std::string> kPages = {
    "menu",    "navigace", "uvod",      "formaty",  "patra",     "stredni",  "texty",
    "odstavec", "panel",   "panelokno", "zobrazeni", "flash",
    // Exercises.
    "cviceni", "cvles",    "cvvrstvy",  "cvluh",    "cvsloty",   "cvsloupce", "cvprameny",
    "cvpangea", "cvkras",  "cvvoda",    "cvpole"};

// Every file below `dir` with its bytes, by path relative to `dir`.
std::map<std::string, std::string> filesBelow(const fs::path& dir) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(dir)) {
    // Directories and other non-regular entries are skipped, so an empty folder never appears as a
    // key.
    if (!entry.is_regular_file()) continue;
    // Binary mode keeps CR LF and every other byte unchanged, so the comparison is exact.
    std::ifstream in(entry.path(), std::ios::binary);
    // generic_string uses forward slashes, so keys from the generated and the committed tree
    // compare equal on every platform.
    files[fs::relative(entry.path(), dir).generic_string()] =
        std::string(std::istreambuf_iterator<char>(in), {});
  }
  return files;
}

// One freshly generated title for all tests of this file, in a folder of a temporary directory.
class DemoTitle : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    generated_ = std::make_unique<FixtureTitle>();
    std::ostringstream log;
    // The writer's log goes to a stream that is never read, which keeps test output quiet.
    writeTitle(titleDir(), {}, log);
  }
  static fs::path titleDir() { return generated_->dir() / "demo"; }
  static void TearDownTestSuite() { generated_.reset(); }
  static std::unique_ptr<FixtureTitle> generated_;
};
std::unique_ptr<FixtureTitle> DemoTitle::generated_;

// Checks both directions. Each generated file must exist in the committed tree with identical
// bytes, and each committed file must be one the generator produced, so stale extra files fail
// too.
TEST_F(DemoTitle, CommittedTitleIsExactlyTheGeneratorsOutput) {
  const auto expected = filesBelow(titleDir());
  const auto committed = filesBelow(kCommittedTitle);
  for (const auto& [path, bytes] : expected) {
    const auto it = committed.find(path);
    EXPECT_TRUE(it != committed.end() && it->second == bytes)
        << path << " is missing or differs: run veridane-demo-title title";
  }
  for (const auto& [path, bytes] : committed) {
    EXPECT_TRUE(expected.contains(path)) << path << " is not made by veridane-demo-title";
  }
}

TEST_F(DemoTitle, EveryPageBuildsWithoutAMessage) {
  FixturePlayer player(titleDir());
  player.start();
  const Taplikace& doc = *player.form.document;
  // The plus one is slot 0 of pageNames, which holds no page.
  ASSERT_EQ(doc.pageNames.size(), kPages.size() + 1);
  for (std::size_t p = 1; p < doc.pageNames.size(); ++p) {
    EXPECT_EQ(doc.pageNames[p], kPages[p - 1]);
    // The page switch runs as a platform entry, then advance(100) moves the headless platform on
    // before the current page and its messages are checked.
    player.platform.runEntry([&] { showPage(player.form, "", static_cast<int>(p)); });
    player.platform.advance(100);
    EXPECT_EQ(doc.currentPage, static_cast<int>(p));
    // Any message collected while the page was built is a failure. It is converted from code page
    // 1250 so the output is readable.
    for (const std::string& m : player.platform.messages) {
      ADD_FAILURE() << "page " << kPages[p - 1] << ": " << cp1250ToUtf8(m);
    }
    // Clearing keeps one page's messages from being reported under the next page.
    player.platform.messages.clear();
  }
}

TEST_F(DemoTitle, ScrambledDocumentLoadsToTheSamePagesAsThePlainOne) {
  FixtureTitle plain;
  // The plain copy differs from the generated title only in media/defin1.htm, rewritten from the
  // embedded source as code page 1250 text.
  fs::copy(titleDir(), plain.dir() / "demo", fs::copy_options::recursive);
  plain.writeBytes("demo/media/defin1.htm", cp1250TextFile(embeddedSource("defin1.htm")));
  FixturePlayer scrambledPlayer(titleDir());
  FixturePlayer plainPlayer(plain.dir() / "demo");
  scrambledPlayer.start();
  plainPlayer.start();
  const Taplikace& s = *scrambledPlayer.form.document;
  const Taplikace& p = *plainPlayer.form.document;
  ASSERT_EQ(s.pageNames, p.pageNames);
  // Pages are compared by their line ranges. pageTable[page].last is inclusive, hence the + 1 when
  // building the vector.
  for (std::size_t page = 1; page < p.pageNames.size(); ++page) {
    const auto lines = [page](const Taplikace& d) {
      const auto& range = d.pageTable[page];
      return std::vector<std::string>(d.lines.begin() + range.first,
                                      d.lines.begin() + range.last + 1);
    };
    EXPECT_EQ(lines(s), lines(p)) << p.pageNames[page];
  }
}

}  // namespace
}  // namespace vd::demo
