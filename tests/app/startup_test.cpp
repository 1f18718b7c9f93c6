/*
 * Covers player start-up on fixture titles. It checks where the 1024 x 768 window is placed on
 * several screen sizes, and the first state of the fixed controls, the timers and the document. It
 * also checks the messages that failed start-ups produce and the Czech texts that errorMessage
 * puts in place of library exception texts. Further tests check that the GUI toolkit receives only
 * the program name, and the page renderer's file naming and its one picture per page.
 */
#include <gtest/gtest.h>

#include <new>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/page_renderer.h"
#include "document/taplikace.h"
#include "platform/gui.h"
#include "platform/player_error.h"
#include "platform/text_encoding.h"
#include "tests/support/fixture_title.h"

namespace vd {
namespace {

using testing::FixturePlayer;
using testing::FixtureTitle;

struct PlacementCase {
  Size screen;
  Point expected;
};

class WindowPlacement : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(WindowPlacement, CentresTheWindowAndKeepsItAtTheTopOfSmallScreens) {
  FixtureTitle title;
  title.writeDocument("<page pagename=\"a\">\n</page>\n");
  FixturePlayer player(title.dir());
  player.platform.screen = GetParam().screen;
  player.start();
  EXPECT_EQ(player.form.window.left(), GetParam().expected.x);
  EXPECT_EQ(player.form.window.top(), GetParam().expected.y);
  EXPECT_EQ(player.form.window.width(), 1024);
  EXPECT_EQ(player.form.window.height(), 768);
}

// Worked values: a 1280 x 1024 screen gives (1280 - 1024) / 2 = 128 and (1024 - 768) / 2 = 128. An
// 800-high screen keeps top 0 although centring would give 16, while an 801-high screen gives 16.
// An 800 x 600 screen gives left -112 and top 0.
INSTANTIATE_TEST_SUITE_P(Screens, WindowPlacement,
                         ::testing::Values(PlacementCase{{1024, 768}, {0, 0}},
                                           PlacementCase{{1280, 1024}, {128, 128}},
                                           PlacementCase{{1280, 800}, {128, 0}},
                                           PlacementCase{{1280, 801}, {128, 16}},
                                           PlacementCase{{800, 600}, {-112, 0}}));

TEST(Startup, FixedControlsAndTimersStartAsTheWindowLayoutSays) {
  FixtureTitle title;
  title.writeDocument("<page pagename=\"a\">\n</page>\n");
  FixturePlayer player(title.dir());
  player.start();
  TForm1& f = player.form;
  EXPECT_EQ(f.window.caption, "Veridane - Tamsolen");
  EXPECT_EQ(f.Image1->bounds(), (Rect{0, 0, 1024, 768}));
  EXPECT_FALSE(f.Label1->visible());
  EXPECT_EQ(f.Label1->caption(), "VYHODNOTIT");
  EXPECT_FALSE(f.Panel1->visible());
  EXPECT_EQ(f.Panel1->bounds(), (Rect{248, 8, 433, 113}));
  EXPECT_EQ(cp1250ToUtf8(f.Panel1->hint), "Kliknutím zavřete");
  EXPECT_FALSE(f.Edit1->visible());
  EXPECT_EQ(f.Edit1->text, "0");
  // Timer1 to Timer6 pair by position with the intervals array, and every timer starts disabled.
  const Timer* timers[] = {&f.Timer1, &f.Timer2, &f.Timer3, &f.Timer4, &f.Timer5, &f.Timer6};
  const int intervals[] = {1, 1, 1000, 1000, 1, 330};
  for (int i = 0; i < 6; ++i) {
    EXPECT_FALSE(timers[i]->enabled()) << timers[i]->name();
    EXPECT_EQ(timers[i]->interval(), intervals[i]) << timers[i]->name();
  }
  // No tree quiz question is active (-1), and page 1 is the current page.
  EXPECT_EQ(f.treeQuizQuestion, -1);
  EXPECT_EQ(f.document->currentPage, 1);
}

// The message with which start-up fails; empty when it does not.
std::string startupFailure(FixtureTitle& title) {
  // A failed start-up surfaces as an exception. Its text goes through errorMessage and is
  // converted from CP1250 to UTF-8, so the Czech literals below compare directly.
  FixturePlayer player(title.dir());
  try {
    player.start();
  } catch (const std::exception& e) {
    return cp1250ToUtf8(errorMessage(e));
  }
  return {};
}

TEST(Startup, AMissingDocumentFailsWithAMessageNamingTheFileAndTheFolderSearched) {
  FixtureTitle title;
  std::filesystem::remove(title.dir() / "media" / "defin1.htm");
  const std::string message = startupFailure(title);
  EXPECT_NE(message.find("media/defin1.htm"), std::string::npos) << message;
  EXPECT_NE(message.find(title.dir().string()), std::string::npos) << message;
}

TEST(Startup, ADocumentWithoutPagesFailsWithAMessage) {
  // Three ways to lack a page: an empty file, plain text, and an element outside any page.
  for (const char* document : {"", "garbage\nwithout pages\n", "<img src=\"a.bmp\">\n"}) {
    FixtureTitle title;
    title.writeDocument(document);
    const std::string message = startupFailure(title);
    EXPECT_NE(message.find("nemá žádnou stránku"), std::string::npos) << document;
    EXPECT_NE(message.find(title.dir().string()), std::string::npos) << message;
  }
}

TEST(Startup, TheToolkitNeverSeesThePlayersCommandLine) {
  // Options such as "--title" would be taken by the toolkit as its own (the window's title).
  EXPECT_EQ(GuiSession::toolkitArguments(), std::vector<std::string>{"veridane"});
}

TEST(ErrorReport, TheLibrarysOwnTextsNeverReachTheUser) {
  // A PlayerError's own text passes through unchanged. The other exceptions below must be replaced
  // by a Czech message that does not contain their what() text.
  EXPECT_EQ(errorMessage(PlayerError("vlastni")), "vlastni");
  const auto toldInCzech = [](const std::exception& e) {
    const std::string message = cp1250ToUtf8(errorMessage(e));
    EXPECT_EQ(message.find(e.what()), std::string::npos) << message;
    EXPECT_NE(message.find("přerušena"), std::string::npos) << message;
    return message;
  };
  EXPECT_NE(toldInCzech(std::bad_alloc()).find("paměť"), std::string::npos);
  toldInCzech(std::out_of_range("vector::_M_range_check"));
  toldInCzech(std::runtime_error("basic_string::_M_create"));
}

TEST(PageRenderer, NamesEveryPageByNumberAndName) {
  // Naming rule: the page number padded to three digits, a dash, then the name. An empty name
  // becomes page and a slash becomes an underscore, and the CP1250 name comes out as UTF-8.
  EXPECT_EQ(pageFileName(1, "uvod"), "001-uvod.png");
  EXPECT_EQ(pageFileName(12, ""), "012-page.png");
  EXPECT_EQ(pageFileName(3, "a/b"), "003-a_b.png");
  EXPECT_EQ(pageFileName(4, utf8ToCp1250("lesní patra")), "004-lesní patra.png");
}

TEST(PageRenderer, RendersEveryPageIntoItsOwnPicture) {
  FixtureTitle title;
  title.writeDocument("<page pagename=\"a\">\n</page>\n<page pagename=\"b\">\n</page>\n");
  FixturePlayer player(title.dir());
  player.start();
  std::ostringstream out;
  const auto outDir = title.dir() / "out";
  // A return of 0 means success, and one PNG per page follows the pageFileName rule.
  EXPECT_EQ(renderAllPages(player.form, player.platform, outDir, out), 0);
  EXPECT_TRUE(std::filesystem::exists(outDir / "001-a.png"));
  EXPECT_TRUE(std::filesystem::exists(outDir / "002-b.png"));
}

}  // namespace
}  // namespace vd
