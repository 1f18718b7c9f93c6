/*
 * Plays the uncovering game, in which a photo lies under a dark cover split into numbered cells
 * that open when pressed. v1 is the wrong choice and v0 the right one. uncoveringPage places the
 * host element, whose tag each test picks, between the choices, and adds a frame page and a panel
 * page named after the photo. Before start(), Uncovering writes the photos, the frame bitmap and
 * the list fotky.txt. It finds the host's document line and reaches the photo and cover through
 * fields 1 and 11 of its record. Presses go through the window's mouse events, so the window
 * decides which picture receives them.
 */
#include <gtest/gtest.h>

#include <string>

#include "document/taplikace.h"
#include "page/form.h"
#include "page/page_switching.h"
#include "page/tstrana.h"
#include "platform/text_encoding.h"
#include "platform/window.h"
#include "tests/actions/action_player.h"

namespace vd {
namespace {

using testing::ActionPlayer;
using testing::solidBitmap;

// darkGrey fills closed cells, and numberGrey draws cell numbers. opened is both the colour of
// opened cells and the cover's transparent colour.
constexpr Colour darkGrey = rgb(16, 16, 16);
constexpr Colour opened = rgb(52, 52, 52);
constexpr Colour numberGrey = rgb(238, 238, 238);

std::string uncoveringPage(const std::string& tag) {
  // Passing "<odkryvackastara" selects the older screen. The host's 306 x 246 box sets the cover's
  // size.
  return "<page pagename=\"hra\">\n"
         "<img name=\"ramecek3\" src=\"media/p.bmp\" pozice=\"700,20\" visible=\"no\">\n"
         "<img name=\"obt0\" src=\"media/p.bmp\" pozice=\"10,700\">\n"
         "<img name=\"cas1\" src=\"media/p.bmp\" pozice=\"800,700\" visible=\"no\">\n"
         "<img name=\"cas2\" src=\"media/p.bmp\" pozice=\"800,720\" visible=\"no\">\n"
         "<text name=\"cas\" pozice=\"830,700\" obsah=\"-\" visible=\"no\">\n"
         "<text name=\"v1\" name1=\"volba1\" pozice=\"400,600\" obsah=\"Soutok\" "
         "onclick=\"odkrNE-A\">\n" +
         tag +
         " src=\"fotky.txt\" pozice=\"50,50\" velikost=\"306,246\" onclick=\"-\">\n"
         "<text name=\"v0\" name1=\"volba0\" pozice=\"400,500\" obsah=\"Pramen\" "
         "onclick=\"odkrNE-B\">\n"
         "</page>\n"
         "<page pagename=\"pramenna2\">\n"
         "<img name1=\"d1\" src=\"media/ramecek.bmp\" pozice=\"0,0\">\n"
         "</page>\n"
         "<page pagename=\"pr1.bmp\">\n"
         "<panel name=\"info\" pozice=\"100,100\" velikost=\"200,100\" visible=\"yes\">\n"
         "</page>\n";
}

struct Uncovering {
  explicit Uncovering(const std::string& list = "pr1.bmp\r\n",
                      const std::string& tag = "<odkryvacka")
      : p(uncoveringPage(tag)) {
    // The newer screen takes its photo from hry/foto and the older one from odkr; size and colour
    // tell which was loaded.
    p.title.writeBmp("hry/foto/pr1.bmp", solidBitmap(320, 260, rgb(0, 0, 200)));
    p.title.writeBmp("odkr/pr1.bmp", solidBitmap(200, 100, rgb(0, 200, 0)));
    p.title.writeBmp("media/ramecek.bmp", solidBitmap(60, 40, rgb(200, 0, 0)));
    p.title.writeFile("fotky.txt", list);
    p.start();
  }
  TForm1& form() { return p.form(); }
  int hostLine() {
    const Taplikace& doc = *form().document;
    for (int line = 0; line < doc.lineCount(); ++line) {
      // Matches both tags, since "<odkryvackastara" starts with "<odkryvacka"; -1 means no host
      // line.
      if (doc.attributes(line)[0].starts_with("<odkryvacka")) return line;
    }
    return -1;
  }
  PictureControl* photo() {
    return form().page->picture(form().document->record(hostLine()).get(1));
  }
  PictureControl* cover() {
    return form().page->picture(form().document->record(hostLine()).get(11));
  }
  // Presses the window at a point of the cover.
  void press(int x, int y) {
    // Window coordinates are the cover's top-left corner plus the offset.
    const Point p0{cover()->left() + x, cover()->top() + y};
    form().window.mouseMove(p0);
    form().window.mouseDown(p0, MouseButton::left);
    form().window.mouseUp(p0, MouseButton::left);
  }
  // The press count is kept in clockStart, and the cas text shows the same number.
  int count() { return form().games.clockStart; }
  ActionPlayer p;
};

bool hasPixel(PictureControl& picture, Rect area, Colour colour) {
  // Scans a half-open area: the right and bottom edges are excluded.
  for (int y = area.top; y < area.bottom; ++y)
    for (int x = area.left; x < area.right; ++x)
      if (picture.pixel(x, y) == colour) return true;
  return false;
}

TEST(UncoveringGame, ThePhotoLiesUnderADarkCover) {
  Uncovering game;
  ASSERT_NE(game.photo(), nullptr);
  ASSERT_NE(game.cover(), nullptr);
  EXPECT_EQ(game.photo()->pixel(150, 120), rgb(0, 0, 200));
  EXPECT_TRUE(game.photo()->enabled());
  // The cover has the photo's exact bounds and is transparent in the opened colour, so an opened
  // cell reveals the photo.
  EXPECT_EQ(game.cover()->bounds(), game.photo()->bounds());
  EXPECT_EQ(game.cover()->pixel(150, 120), darkGrey);
  EXPECT_TRUE(game.cover()->transparent);
  EXPECT_EQ(game.cover()->transparentColour, opened);
  EXPECT_TRUE(game.cover()->visible());
  EXPECT_FALSE(game.p.visible("ramecek3"));
}

TEST(UncoveringGame, StartNumbersTheCellsAndEachPressOpensOne) {
  Uncovering game;
  game.p.run("startodkr-2x2");
  WorkTable& t = game.form().workTable;
  // A 2 x 2 start records 4 cells, each 306 / 2 = 153 wide and 246 / 2 = 123 high, in row 4.
  // Column 6 holds the value that the host record keeps in field 11.
  EXPECT_EQ(t.at(0, 0), 4);
  EXPECT_EQ(t.rows[4][0], 153);
  EXPECT_EQ(t.rows[4][1], 123);
  EXPECT_EQ(t.rows[4][2], 153);
  EXPECT_EQ(t.rows[4][6], game.form().document->record(game.hostLine()).get(11));
  EXPECT_TRUE(hasPixel(*game.cover(), Rect{0, 0, 153, 123}, numberGrey));
  EXPECT_FALSE(game.p.visible("obt0"));
  EXPECT_TRUE(game.p.visible("cas1"));
  EXPECT_TRUE(game.p.visible("cas2"));
  EXPECT_EQ(game.p.text("cas")->caption(), "0");
  EXPECT_EQ(game.cover()->cursor, Cursor::hand);

  // (200, 30) lies in column 200 / 153 = 1 and row 30 / 123 = 0, cell 2 when cells are numbered
  // row by row from 1.
  game.press(200, 30);  // cell 2
  // Opening sets entry (2, 4), raises the count to 1 and turns the cell to the opened colour.
  EXPECT_EQ(t.at(2, 4), 1);
  EXPECT_EQ(game.count(), 1);
  EXPECT_EQ(game.p.text("cas")->caption(), "1");
  EXPECT_EQ(game.cover()->pixel(160, 5), opened);
  EXPECT_EQ(game.cover()->pixel(10, 5), darkGrey);
  // Pressing an already opened cell changes nothing.
  game.press(210, 40);  // cell 2 again
  EXPECT_EQ(game.count(), 1);
  game.press(10, 10);
  game.press(10, 200);
  EXPECT_FALSE(game.p.visible("ramecek3"));
  // The fourth distinct cell completes the cover and shows the frame ramecek3.
  game.press(300, 240);
  EXPECT_EQ(game.count(), 4);
  EXPECT_TRUE(game.p.visible("ramecek3"));
  // Every further press shows the frame again.
  game.p.picture("ramecek3")->hide();
  game.press(10, 10);
  EXPECT_TRUE(game.p.visible("ramecek3"));
}

TEST(UncoveringGame, OneCellOpensTheWholePhotoAtOnce) {
  Uncovering game;
  game.p.run("startodkr-1x1");
  // With one cell, any press opens the whole cover, so even its far corner turns the opened
  // colour.
  game.press(5, 5);
  EXPECT_EQ(game.cover()->pixel(300, 240), opened);
  EXPECT_TRUE(game.p.visible("ramecek3"));
}

TEST(UncoveringGame, AWrongChoiceIsStruckOutAndTheRightOneRemovesTheCover) {
  Uncovering game;
  game.p.run("startodkr-5x4");
  game.p.click("v1");
  LabelControl* wrong = game.p.text("v1");
  EXPECT_TRUE(wrong->font().style.strikeout);
  EXPECT_EQ(wrong->font().colour, rgb(255, 0, 0));
  // A second click on the wrong choice leaves it struck out; it does not toggle.
  game.p.click("v1");
  EXPECT_TRUE(wrong->font().style.strikeout);

  // The right choice opens and disables the whole cover and gives the photo a hint and hand
  // cursor, but leaves the count untouched.
  game.p.click("v0");
  LabelControl* right = game.p.text("v0");
  EXPECT_FALSE(right->font().style.strikeout);
  EXPECT_EQ(right->font().colour, rgb(54, 179, 54));
  EXPECT_FALSE(game.cover()->enabled());
  EXPECT_EQ(game.cover()->pixel(150, 120), opened);
  EXPECT_EQ(cp1250ToUtf8(game.photo()->hint), "Klikněte pro více informací!");
  EXPECT_TRUE(game.photo()->showHint);
  EXPECT_EQ(game.photo()->cursor, Cursor::hand);
  EXPECT_EQ(game.count(), 0);  // the counter is not reset
  // The press goes through the disabled cover to the photo, which opens its panel.
  game.press(150, 120);
  // The panel page is named after the photo, so "pr1.bmp" is the one opened.
  EXPECT_EQ(game.form().page->openPanels, std::vector<std::string>{"pr1.bmp"});
}

TEST(UncoveringGame, TheFrameCommandOpensEveryCellWithoutCounting) {
  Uncovering game;
  game.p.run("startodkr-3x2");
  game.press(5, 5);
  // ramecekupuzzle opens all 3 x 2 = 6 cells and shows the frame, while the count keeps the 1 from
  // the earlier press.
  game.p.run("ramecekupuzzle");
  EXPECT_TRUE(game.p.visible("ramecek3"));
  EXPECT_EQ(game.cover()->pixel(300, 240), opened);
  EXPECT_EQ(game.form().workTable.at(6, 4), 1);
  EXPECT_EQ(game.count(), 1);
}

TEST(UncoveringGame, TheOlderScreenSkipsPhotosWithoutPanelAndHidesTheChoices) {
  // Only pr1.bmp has a page with a panel, so every build selects entry 1 and passes over both "ne"
  // lines.
  Uncovering game("ne\r\npr1.bmp\r\nne\r\n", "<odkryvackastara");
  for (int build = 0; build < 6; ++build) {
    // The later builds switch to the page again, showing that the choice holds on every build.
    if (build > 0) game.p.platform().runEntry([&] { showPage(game.form(), "hra", 0); });
    EXPECT_EQ(game.form().photoIndex, 1);
    EXPECT_FALSE(game.p.visible("v1"));
    EXPECT_TRUE(game.p.visible("v0"));
    const ElementRecord& record = game.form().document->record(game.hostLine());
    // Field 4 keeps the older photo's full width of 200.
    EXPECT_EQ(record.get(4), 200);  // not cut
    EXPECT_EQ(record.get(2), 53);
    EXPECT_EQ(game.photo()->pixel(60, 80), rgb(0, 200, 0));
    // The start command works on the newer screen only.
    game.p.run("startodkr-2x2");
    EXPECT_EQ(game.cover()->pixel(60, 80), darkGrey);
    EXPECT_TRUE(game.p.messages().empty());
  }
}

TEST(UncoveringGame, AListWithNothingToShowIsReportedInsteadOfDrawingForever) {
  // Neither entry has a page, so one message names fotky.txt and no photo picture exists.
  Uncovering game("ne\r\nne\r\n", "<odkryvackastara");
  ASSERT_EQ(game.p.messages().size(), 1u);
  EXPECT_NE(cp1250ToUtf8(game.p.messages()[0]).find("\"fotky.txt\" neobsahuje"), std::string::npos);
  EXPECT_EQ(game.photo(), nullptr);
  EXPECT_TRUE(game.p.visible("v0"));
}

}  // namespace
}  // namespace vd
