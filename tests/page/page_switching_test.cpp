/*
 * Tests showPage: building a page's picture controls from the document's element lines and tagging
 * each control with its line. It also covers stacking and background, rebuilding a page when it is
 * shown again, and what happens on unknown page names and numbers. Further tests cover the move
 * bar that drags the window and the report of a missing picture. Each test calls player.start
 * itself after SetUp has written the media and document.
 */
#include <gtest/gtest.h>

#include "document/taplikace.h"
#include "page/page_switching.h"
#include "page/tstrana.h"
#include "tests/support/fixture_title.h"

namespace vd {
namespace {

using testing::FixturePlayer;
using testing::FixtureTitle;
using testing::solidBitmap;

class PageSwitching : public ::testing::Test {
 protected:
  // Files are written here but the player is started by each test, so a test may rewrite the
  // document first.
  void SetUp() override {
    title.writeBmp("media/red.bmp", solidBitmap(40, 30, rgb(255, 0, 0)));
    title.writeBmp("media/blue.bmp", solidBitmap(40, 30, rgb(0, 0, 255)));
    title.writeBmp("media/green.bmp", solidBitmap(200, 160, rgb(0, 128, 0)));
    title.writeDocument(
        "<page pagename=\"one\" src=\"media\\green.bmp\">\n"
        "<img src=\"media/red.bmp\" name=\"a\" pozice=\"10,20\">\n"
        "<img src=\"media/blue.bmp\" name=\"b\" pozice=\"20,20\">\n"
        "</page>\n"
        "<page pagename=\"Two\">\n"
        "<img src=\"media/blue.bmp\" name=\"c\" pozice=\"100,100\" visible=\"no\">\n"
        "</page>\n");
  }

  // Renders the whole window into a fresh bitmap and reads one pixel of it.
  Colour pixelAt(int x, int y) {
    Bitmap frame;
    player.form.window.render(frame);
    return frame.colour(x, y);
  }

  FixtureTitle title;
  FixturePlayer player{title.dir()};
};

TEST_F(PageSwitching, RecordsEachLinesObjectAndTagsTheObjectWithItsLine) {
  player.start();
  Taplikace& doc = *player.form.document;
  EXPECT_EQ(doc.currentPage, 1);
  EXPECT_EQ(doc.record(0).get(slot::objectIndex), -1);  // the page line builds no object
  for (int line : {1, 2}) {
    const ElementRecord& record = doc.record(line);
    EXPECT_EQ(record.get(slot::elementKind), kind::picture);
    PictureControl* picture = player.form.page->picture(record.get(slot::objectIndex));
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->tag, line);
    EXPECT_TRUE(picture->visible());
  }
  EXPECT_TRUE(player.platform.messages.empty());
}

TEST_F(PageSwitching, LaterLinesLieOnTopAndTheBackgroundShowsAround) {
  player.start();
  // Red spans x 10 to 50 and blue x 20 to 60, both from y 20 to 50: (25, 25) lies in both, (12,
  // 25) only in red, and (150, 150) only on the 200 x 160 green background.
  EXPECT_EQ(pixelAt(25, 25), rgb(0, 0, 255));  // b covers a where they overlap
  EXPECT_EQ(pixelAt(12, 25), rgb(255, 0, 0));
  EXPECT_EQ(pixelAt(150, 150), rgb(0, 128, 0));
}

TEST_F(PageSwitching, ShowingAPageAgainRebuildsItFromTheDocument) {
  player.start();
  PictureControl* a =
      player.form.page->picture(player.form.document->record(1).get(slot::objectIndex));
  a->hide();
  a->setLeft(500);
  player.form.document->record(1).set(slot::druh, 7);
  // "ONE" still finds page "one"; the controls are rebuilt from the document, undoing the hide and
  // the move, while record slots keep their values.
  showPage(player.form, "ONE", 0);
  PictureControl* again =
      player.form.page->picture(player.form.document->record(1).get(slot::objectIndex));
  ASSERT_NE(again, nullptr);
  EXPECT_TRUE(again->visible());
  EXPECT_EQ(again->left(), 10);
  EXPECT_EQ(player.form.document->record(1).get(slot::druh), 7);  // exercise state survives
}

TEST_F(PageSwitching, APageWithoutBackgroundKeepsThePreviousOne) {
  player.start();
  // Page "Two" has no src, so the green background stays; its one picture is built hidden.
  showPage(player.form, "two", 0);
  EXPECT_EQ(player.form.document->currentPage, 2);
  EXPECT_EQ(pixelAt(150, 150), rgb(0, 128, 0));
  EXPECT_EQ(player.form.page->pictures.size(), 1u);
  EXPECT_FALSE(player.form.page->picture(0)->visible());
}

TEST_F(PageSwitching, AnUnknownPageLeavesTheObjectsAndAddsAnotherMoveBar) {
  player.start();
  const auto labelsBefore = player.form.page->labels.size();
  // Timer2 on and a non-zero work-table cell show what an unknown page resets, while the objects
  // stay and another move bar is added.
  player.form.Timer2.setEnabled(true);
  player.form.workTable.at(5, 0) = 9;
  showPage(player.form, "nowhere", 0);
  EXPECT_EQ(player.form.document->currentPage, 1);
  EXPECT_EQ(player.form.page->pictures.size(), 2u);
  EXPECT_EQ(player.form.page->labels.size(), labelsBefore + 1);
  EXPECT_FALSE(player.form.Timer2.enabled());
  EXPECT_EQ(player.form.workTable.at(5, 0), 0);
  EXPECT_TRUE(player.form.window.enabled());
}

TEST_F(PageSwitching, APageNumberBeyondTheDocumentIsNoPage) {
  player.start();
  // The document has two pages, so number 3 matches none and page 1 stays in place.
  showPage(player.form, "", 3);
  EXPECT_EQ(player.form.document->currentPage, 1);
  EXPECT_EQ(player.form.page->pictures.size(), 2u);
}

TEST_F(PageSwitching, TheMoveBarLiesOverTheTopEdgeAndMovesTheWindow) {
  player.start();
  LabelControl* bar =
      player.form.page->label(static_cast<int>(player.form.page->labels.size()) - 1);
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->tag, -999);
  EXPECT_EQ(bar->bounds(), (Rect{0, 0, 974, 15}));
  EXPECT_EQ(bar->cursor, Cursor::hand);
  Window& w = player.form.window;
  const Point start{w.left(), w.top()};
  // Dragging from (100, 5) to (130, 25) moves the window by the same (30, 20).
  w.mouseDown({100, 5}, MouseButton::left);
  w.mouseMove({130, 25});
  w.mouseUp({130, 25}, MouseButton::left);
  EXPECT_EQ(w.left(), start.x + 30);
  EXPECT_EQ(w.top(), start.y + 20);
}

TEST_F(PageSwitching, AMissingPictureIsReportedAndThePlayerStaysUsable) {
  title.writeDocument(
      "<page pagename=\"one\">\n"
      "<img src=\"media/red.bmp\" name=\"a\" pozice=\"10,20\">\n"
      "<img src=\"media/missing.bmp\" name=\"b\" pozice=\"20,20\">\n"
      "<img src=\"media/blue.bmp\" name=\"c\" pozice=\"30,20\">\n"
      "</page>\n");
  player.start();
  // The missing picture is reported once; building stops at its line, so only the red picture
  // exists while the window stays enabled.
  ASSERT_EQ(player.platform.messages.size(), 1u);
  EXPECT_NE(player.platform.messages[0].find("missing.bmp"), std::string::npos);
  EXPECT_EQ(player.form.page->pictures.size(), 1u);  // the rest of the page is not built
  EXPECT_TRUE(player.form.window.enabled());
}

}  // namespace
}  // namespace vd
