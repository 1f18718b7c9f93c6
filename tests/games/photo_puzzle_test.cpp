/*
 * Plays the photo puzzle on a page built in memory. The photos encode each pixel's own coordinates
 * in red and green, so any pixel read back from the photo or a tile shows which part of the photo
 * lies there. Puzzle writes the files, starts the player and reaches tiles through the work table.
 * In that table, row 0 holds the cell count and each following row holds a cell's or tray place's
 * bounds, its occupant and its picture. drop() moves a tile and fires its mouse-up as after a
 * drag. The tests run startpuzzle actions, then check cropping, dealing, snapping, the clock and
 * the solved state.
 */
#include <gtest/gtest.h>

#include <string>

#include "document/attribute_list.h"
#include "document/taplikace.h"
#include "page/form.h"
#include "page/tstrana.h"
#include "platform/text_encoding.h"
#include "tests/actions/action_player.h"

namespace vd {
namespace {

using testing::ActionPlayer;
using testing::solidBitmap;

// Fills the margins around the cropped photo and the lines between grid cells.
constexpr Colour darkGrey = rgb(16, 16, 16);
// Fills the empty grid cells once the tiles are dealt.
constexpr Colour lightGrey = rgb(221, 221, 221);

// A photo whose every pixel tells where it lies: red = x, green = y.
Bitmap coordinatePhoto(int width, int height) {
  Bitmap b(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) b.setColour(x, y, rgb(x, y, 0));
  return b;
}

// Besides the game host, the page holds controls the puzzle looks up by name. Two more pages
// follow: one supplies the frame pictures, and one named after the photo holds the panel that a
// solved puzzle opens.
std::string puzzlePage(const std::string& list) {
  return "<page pagename=\"hra\">\n"
         "<img name=\"ramecek3\" src=\"media/p.bmp\" pozice=\"700,20\" visible=\"no\">\n"
         "<img name=\"obt0\" src=\"media/p.bmp\" pozice=\"10,700\">\n"
         "<img name=\"obt3\" src=\"media/p.bmp\" pozice=\"40,700\">\n"
         "<img name=\"cas1\" src=\"media/p.bmp\" pozice=\"800,700\" visible=\"no\">\n"
         "<text name=\"cas\" pozice=\"830,700\" obsah=\"-\" visible=\"no\">\n"
         "<puzzle src=\"" +
         list +
         "\" pozice=\"50,50\" velikost=\"306,246\" hint=\"Foto\" "
         "onclick=\"-\">\n"
         "<puzzlevstup pozice=\"500,50\" velikost=\"200,300\">\n"
         "<text name=\"po\" pozice=\"10,10\" obsah=\"Dole\">\n"
         "</page>\n"
         "<page pagename=\"pramenna2\">\n"
         "<img name1=\"d1\" src=\"media/ramecek.bmp\" pozice=\"0,0\">\n"
         "<img name1=\"d2\" src=\"media/ramecek.bmp\" pozice=\"0,0\" velikost=\"30,20\" "
         "posun=\"5,5\">\n"
         "</page>\n"
         "<page pagename=\"pr1.bmp\">\n"
         "<panel name=\"info\" pozice=\"100,100\" velikost=\"200,100\" visible=\"yes\">\n"
         "</page>\n";
}

struct Puzzle {
  explicit Puzzle(const std::string& listText = "pr1.bmp\r\n",
                  const std::string& list = "fotky.txt")
      : p(puzzlePage(list)) {
    p.title.writeBmp("hry/foto/pr1.bmp", coordinatePhoto(320, 260));
    p.title.writeBmp("hry/foto/pr2.bmp", coordinatePhoto(100, 80));
    p.title.writeBmp("media/ramecek.bmp", solidBitmap(60, 40, rgb(200, 0, 0)));
    p.title.writeFile("fotky.txt", listText);
    p.start();
  }
  TForm1& form() { return p.form(); }
  WorkTable& table() { return p.form().workTable; }
  // Tile k (dealt as the cell k's picture).
  PictureControl* tile(int k) { return form().page->picture(table().at(k, 6)); }
  // Drops tile k with its centre at (x, y): its release runs as after a drag.
  void drop(int k, int x, int y) {
    PictureControl* t = tile(k);
    // Centres the tile on (x, y) and keeps its size; the mouse-up handler then picks a place from
    // that position.
    t->setBounds(x - t->width() / 2, y - t->height() / 2, t->width(), t->height());
    // Calls the handler directly, so no press or move precedes the release.
    t->onMouseUp(*t, MouseButton::left, ShiftState{}, 0, 0);
  }
  // Takes the centre from the row's left, top, width and height in fields 0 to 3; rows 1 up are
  // grid cells, and the rows after the cells are tray places.
  Point cellCentre(int row) {
    return {table().at(row, 0) + table().at(row, 2) / 2,
            table().at(row, 1) + table().at(row, 3) / 2};
  }
  std::string clock() { return cp1250ToUtf8(p.text("cas")->caption()); }
  ActionPlayer p;
};

// The picture of the <puzzle line.
PictureControl* puzzlePicture(Puzzle& game) {
  // Returns the picture whose index is field 1 of the first <puzzle line's record, or nullptr when
  // the loop finds no such line.
  const Taplikace& doc = *game.form().document;
  for (int line = 0; line < doc.lineCount(); ++line) {
    if (doc.attributes(line)[0] == "<puzzle") {
      return game.form().page->picture(doc.record(line).get(1));
    }
  }
  return nullptr;
}

// Same search, returning the line number or -1.
int puzzleLine(Puzzle& game) {
  const Taplikace& doc = *game.form().document;
  for (int line = 0; line < doc.lineCount(); ++line) {
    if (doc.attributes(line)[0] == "<puzzle") return line;
  }
  return -1;
}

TEST(PhotoPuzzle, ShowsACroppedPhotoOnDarkGreyAndItsSectionFrame) {
  Puzzle game;
  PictureControl* photo = puzzlePicture(game);
  ASSERT_NE(photo, nullptr);
  const ElementRecord& record = game.form().document->record(puzzleLine(game));
  // 320 x 260 cut to 300 x 240, centred: the photo's (10, 10) lies at (3, 3).
  EXPECT_EQ(record.get(4), 300);
  EXPECT_EQ(record.get(5), 240);
  EXPECT_EQ(record.get(2), 3);
  EXPECT_EQ(record.get(3), 3);
  // The picture spans 306 × 246 from (50, 50), giving 356 and 296.
  EXPECT_EQ(photo->bounds(), (Rect{50, 50, 356, 296}));
  EXPECT_EQ(photo->pixel(0, 0), darkGrey);
  EXPECT_EQ(photo->pixel(3, 3), rgb(10, 10, 0));
  // Picture (302, 242) is photo (309, 249), and the red channel reads 309 back as 309 - 256.
  EXPECT_EQ(photo->pixel(302, 242), rgb(309 - 256, 249, 0));
  // One pixel past the 300 × 240 crop is margin.
  EXPECT_EQ(photo->pixel(303, 243), darkGrey);
  // Disabled until the puzzle is solved.
  EXPECT_FALSE(photo->enabled());
  EXPECT_TRUE(photo->visible());
  EXPECT_EQ(game.form().photoIndex, 0);
  PictureControl* frame = game.p.picture("ramecek3");
  EXPECT_TRUE(frame->visible());
  EXPECT_EQ(frame->width(), 60);
  EXPECT_EQ(frame->pixel(10, 10), rgb(200, 0, 0));
}

TEST(PhotoPuzzle, ASmallPhotoIsCentredWithoutScalingAndAShiftedFrameIsCut) {
  Puzzle game("pr2.bmp\r\n");
  PictureControl* photo = puzzlePicture(game);
  EXPECT_EQ(photo->pixel(103, 83), rgb(0, 0, 0));  // (306 - 100) / 2, (246 - 80) / 2
  EXPECT_EQ(photo->pixel(102, 83), darkGrey);
  PictureControl* frame = game.p.picture("ramecek3");
  EXPECT_EQ(frame->width(), 30);
  EXPECT_EQ(frame->height(), 20);
  ASSERT_NE(frame->png(), nullptr);
  EXPECT_EQ(frame->png()->colour(0, 0), rgb(200, 0, 0));
}

TEST(PhotoPuzzle, StartDealsTheTilesIntoTheTrayGreysTheGridAndStartsTheClock) {
  Puzzle game;
  // The nine tiles are appended after the pictures counted here, so tile e is picture before + e -
  // 1.
  const int before = static_cast<int>(game.form().page->pictures.size());
  game.p.run("startpuzzle-3x3");
  WorkTable& t = game.table();
  EXPECT_EQ(t.at(0, 0), 9);
  EXPECT_EQ(t.at(0, 1), 3);
  EXPECT_FALSE(game.p.visible("obt0"));
  EXPECT_FALSE(game.p.visible("obt3"));
  // Cells of 102 x 82 from the photo's corner; tray places below each other at 549.
  EXPECT_EQ(t.rows[5][0], 50 + 102);
  EXPECT_EQ(t.rows[5][1], 50 + 82);
  EXPECT_EQ(t.rows[5][2], 102);
  // Row 12 is the third tray place, after the 9 cell rows and two tray rows, with top 50 + 2 × 83.
  EXPECT_EQ(t.rows[12][0], 549);
  EXPECT_EQ(t.rows[12][1], 50 + 2 * 83);
  // The e-th tile dealt lies in tray place (e - 1) mod 3 + 1; every cell got one tile.
  ASSERT_EQ(static_cast<int>(game.form().page->pictures.size()), before + 9);
  // Tiles go to tray places 1, 2, 3, 1 and so on. Right after dealing, each tag is just the tile's
  // cell number: that cell's field 6 points back to the picture, and its field 5 is 1.
  for (int e = 1; e <= 9; ++e) {
    PictureControl* piece = game.form().page->picture(before + e - 1);
    EXPECT_EQ(piece->left(), 549);
    EXPECT_EQ(piece->top(), 50 + 83 * ((e - 1) % 3));
    EXPECT_EQ(t.at(piece->tag, 6), before + e - 1);
    EXPECT_EQ(t.at(piece->tag, 5), 1);
  }
  // Tile 5 is the middle of the photo; the photo itself is now the empty grid.
  EXPECT_EQ(game.tile(5)->pixel(0, 0), rgb(102 - 3 + 10, 82 - 3 + 10, 0));
  // Tile 1 starts at the picture's corner, which lies in the dark-grey margin.
  EXPECT_EQ(game.tile(1)->pixel(0, 0), darkGrey);
  PictureControl* photo = puzzlePicture(game);
  EXPECT_EQ(photo->pixel(50, 40), lightGrey);
  EXPECT_EQ(photo->pixel(102, 40), darkGrey);  // the line between cells 1 and 2
  EXPECT_EQ(game.clock(), "ČAS: 00:00");
  EXPECT_TRUE(game.p.visible("cas"));
  EXPECT_TRUE(game.p.visible("cas1"));
  EXPECT_TRUE(game.form().Timer2.enabled());
  // The clock ticks every 900 ms and shows minutes and seconds since the start, so 61 s later it
  // reads 01:00.
  EXPECT_EQ(game.form().Timer2.interval(), 900);
  EXPECT_EQ(game.form().Timer2.handlerName(), "Timer2Timer");
  game.p.platform().advance(61000);
  EXPECT_EQ(game.clock(), "ČAS: 01:00");
}

TEST(PhotoPuzzle, TheClockStartsAgainAtMidnight) {
  Puzzle game;
  game.p.platform().startTime = TimeOfDay{23, 59, 58, 0};
  game.p.run("startpuzzle-2x2");
  // From 23:59:58.0, 1.8 s later it is 23:59:59.8 and shows 00:01. After midnight the count
  // restarts from 00:00 rather than continuing from the start.
  game.p.platform().advance(1800);
  EXPECT_EQ(game.clock(), "ČAS: 00:01");
  game.p.platform().advance(900);  // 00:00:00.7
  EXPECT_EQ(game.clock(), "ČAS: 00:00");
  game.p.platform().advance(900);
  EXPECT_EQ(game.clock(), "ČAS: 00:01");
}

TEST(PhotoPuzzle, TilesSnapToTheNearestFreePlaceAndLockInTheirOwnCell) {
  Puzzle game;
  game.p.run("startpuzzle-3x3");
  WorkTable& t = game.table();
  // Tile 1 dropped near cell 5 occupies it; tile 3 dropped there goes to the nearest free place.
  const Point five = game.cellCentre(5);
  game.drop(1, five.x + 5, five.y);
  // A tag holds tile + 10000 × place, and field 4 of a cell row holds the tile occupying it.
  EXPECT_EQ(game.tile(1)->tag, 1 + 10000 * 5);
  EXPECT_EQ(t.at(5, 4), 1);
  EXPECT_TRUE(game.tile(1)->enabled());
  game.drop(3, five.x + 5, five.y);
  EXPECT_EQ(game.tile(3)->tag, 3 + 10000 * 2);  // cell 2 lies 82 pixels above, cell 6 97 aside
  EXPECT_TRUE(game.tile(3)->enabled());
  // Tile 1 moved into its own cell: cell 5 is free again and tile 1 is locked.
  const Point one = game.cellCentre(1);
  // Dropping a tile in its own cell locks it: it is disabled and aligned to the cell's left edge,
  // and the cell it left is freed.
  game.drop(1, one.x - 20, one.y + 10);
  EXPECT_EQ(game.tile(1)->tag, 1 + 10000 * 1);
  EXPECT_EQ(t.at(5, 4), 0);
  EXPECT_FALSE(game.tile(1)->enabled());
  EXPECT_EQ(game.tile(1)->left(), t.at(1, 0));
  // Exactly between cells 8 and 9 the lower row wins; a tray place never fills.
  const Point eight = game.cellCentre(8), nine = game.cellCentre(9);
  // Halfway between cells 8 and 9 ties, and the tile goes to cell 8.
  game.drop(3, (eight.x + nine.x) / 2, eight.y);
  EXPECT_EQ(game.tile(3)->tag, 3 + 10000 * 8);
  const Point tray = game.cellCentre(10);
  // Tray places take any number of tiles and their field 4 stays 0; tile 3 leaving cell 8 frees
  // it.
  game.drop(3, tray.x, tray.y);
  game.drop(4, tray.x, tray.y);
  EXPECT_EQ(game.tile(3)->tag, 3 + 10000 * 10);
  EXPECT_EQ(game.tile(4)->tag, 4 + 10000 * 10);
  EXPECT_EQ(t.at(10, 4), 0);
  EXPECT_EQ(t.at(8, 4), 0);
}

TEST(PhotoPuzzle, ASolvedPuzzleStopsTheClockAndOpensThePhotosPanel) {
  Puzzle game;
  game.p.run("startpuzzle-2x2");
  // Each tile is dropped on its own cell, so the fourth lock solves the puzzle.
  for (int k = 1; k <= 4; ++k) {
    const Point c = game.cellCentre(k);
    game.drop(k, c.x, c.y);
  }
  EXPECT_FALSE(game.form().Timer2.enabled());
  for (int k = 1; k <= 4; ++k) EXPECT_FALSE(game.tile(k)->enabled());
  PictureControl* photo = puzzlePicture(game);
  EXPECT_TRUE(photo->enabled());
  EXPECT_EQ(photo->cursor, Cursor::hand);
  // Solving rewrites the host's onclick to open the panel named after the current photo.
  EXPECT_EQ(game.form().document->getAttribute(puzzleLine(game), "onclick"), "panelon-pr1.bmp");
  // The click lands at the last tile's window origin, and the panel opens once the platform
  // advances.
  const Point centre = game.tile(4)->windowOrigin();
  game.form().window.mouseMove(centre);
  game.form().window.mouseDown(centre, MouseButton::left);
  game.form().window.mouseUp(centre, MouseButton::left);
  game.p.platform().advance(10);
  EXPECT_EQ(game.form().page->openPanels, std::vector<std::string>{"pr1.bmp"});
}

TEST(PhotoPuzzle, SizesAndSecondStarts) {
  Puzzle game;
  // A size that cannot be read falls back to 5 × 4 = 20 cells without a message, and a second
  // start deals nothing more.
  game.p.run("startpuzzle-abc");
  EXPECT_EQ(game.table().at(0, 0), 20);  // 5 x 4
  const std::size_t pictures = game.form().page->pictures.size();
  game.p.run("startpuzzle-2x2");
  EXPECT_EQ(game.form().page->pictures.size(), pictures);  // nothing dealt twice
  EXPECT_TRUE(game.p.messages().empty());

  Puzzle wrong;
  // 0x3 and 25x24 are each reported, the second message quoting the size, and neither starts the
  // clock.
  wrong.p.run("startpuzzle-0x3");
  wrong.p.run("startpuzzle-25x24");  // 600 cells and 24 tray places do not fit
  ASSERT_EQ(wrong.p.messages().size(), 2u);
  EXPECT_NE(cp1250ToUtf8(wrong.p.messages()[1]).find("\"25x24\" nelze použít"), std::string::npos);
  EXPECT_FALSE(wrong.form().Timer2.enabled());
}

TEST(PhotoPuzzle, AnEmptyPhotoListIsReportedAndThePageStaysUsable) {
  // An empty list gives one message and no puzzle picture; the later page lines are still built,
  // and a later start adds no message.
  Puzzle game("");
  ASSERT_EQ(game.p.messages().size(), 1u);
  EXPECT_EQ(cp1250ToUtf8(game.p.messages()[0]),
            "Seznam fotografií \"fotky.txt\" neobsahuje žádnou fotografii, kterou lze ukázat.");
  EXPECT_EQ(puzzlePicture(game), nullptr);
  EXPECT_TRUE(game.p.visible("po"));  // the lines after the game host were built
  game.p.run("startpuzzle-3x3");
  EXPECT_EQ(game.p.messages().size(), 1u);
  EXPECT_TRUE(game.form().window.enabled());
}

}  // namespace
}  // namespace vd
