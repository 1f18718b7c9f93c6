/*
 * Checks the label quizzes, where stickers dragged onto a page are judged against hidden maps or
 * fields. Judging also runs through solution commands. The fixture writes the media files into the
 * title, then starts a player on the four pages in quizPages. Tests that call no show act on the
 * first page, pangea. Each test drags stickers or runs commands by name. It then checks
 * visibility, corners, enabled state, workTable cells, background pixels, shown colours and
 * handler names.
 */
#include <gtest/gtest.h>

#include "document/taplikace.h"
#include "page/form.h"
#include "platform/controls.h"
#include "tests/exercises/exercise_player.h"
#include "tools/demo_title/picture_encoders.h"

namespace vd {
namespace {

using testing::ExercisePlayer;
using testing::solidBitmap;

// grey is the colour of every sticker bitmap. orange fills names.bmp, so a revealed name shows as
// orange on the background. paper is the untouched background.
constexpr Colour grey = rgb(90, 90, 90);
constexpr Colour orange = rgb(250, 150, 0);
constexpr Colour paper = colours::white;

// The hidden colour map of the colour-test quizzes: two regions, split at x = 512.
Bitmap regions() {
  // Pixels left of x = 512 get one colour and the rest another. A judged point therefore changes
  // region between x = 511 and x = 512.
  Bitmap b(700, 400);
  for (int y = 0; y < 400; ++y)
    for (int x = 0; x < 700; ++x) b.setColour(x, y, x < 512 ? rgb(10, 20, 30) : rgb(30, 20, 10));
  return b;
}

// Stickers are 50 x 20 pictures; "nazvy" is all orange, the page background white.
constexpr const char* quizPages =
    "<page pagename=\"pangea\">\n"
    "<img name=\"resenigif\" src=\"media/regions.bmp\" pozice=\"0,0\" visible=\"no\">\n"
    "<img name=\"nazvy\" src=\"media/names.bmp\" pozice=\"0,0\" visible=\"no\">\n"
    "<img name=\"stit1\" src=\"media/s.bmp\" pozice=\"700,100\" presouvani=\"on\" "
    "onup=\"vyhodnotpangea-1\" spravne=\"100,100\" spravne2=\"50,600,40,20\">\n"
    "<img name=\"stit2\" src=\"media/s.bmp\" pozice=\"700,200\" presouvani=\"on\" "
    "onup=\"vyhodnotpangea2-2\" spravne=\"100,300,60,40\" spravne2=\"150,600,40,20\">\n"
    "<img name=\"dotek2\" src=\"media/s.bmp\" pozice=\"0,700\" visible=\"no\">\n"
    "<img name=\"dotek3\" src=\"media/s.bmp\" pozice=\"60,700\" visible=\"no\">\n"
    "</page>\n"
    "<page pagename=\"voda\">\n"
    "<img name=\"start\" src=\"media/s.bmp\" pozice=\"0,50\" onclick=\"startvoda\">\n"
    "<img name=\"stit1\" src=\"media/s.bmp\" pozice=\"700,100\" visible=\"no\" presouvani=\"on\" "
    "onclick=\"vyhodnotvoda3-1\" spravne=\"100,100,60,40\">\n"
    "<img name=\"stit2\" src=\"media/s.bmp\" pozice=\"700,150\" presouvani=\"on\" "
    "onclick=\"vyhodnotvoda3-2\" spravne=\"200,100,60,40\">\n"
    "<img name=\"stit3\" src=\"media/s.bmp\" pozice=\"700,200\" presouvani=\"on\" "
    "onclick=\"vyhodnotvoda3-3\" spravne=\"300,100,60,40\">\n"
    "<img name=\"stit4\" src=\"media/s.bmp\" pozice=\"700,250\" presouvani=\"on\" "
    "onclick=\"vyhodnotvoda3-4\" spravne=\"400,100,60,40\">\n"
    "<img name=\"odpov1\" src=\"media/s.bmp\" pozice=\"0,500\" visible=\"no\">\n"
    "<img name=\"animac1\" src=\"media/s.bmp\" pozice=\"0,700\" visible=\"no\">\n"
    "<img name=\"animac2\" src=\"media/s.bmp\" pozice=\"60,700\" visible=\"no\">\n"
    "<img name=\"animac3\" src=\"media/s.bmp\" pozice=\"120,700\" visible=\"no\">\n"
    "</page>\n"
    "<page pagename=\"odpovedi\">\n"
    "<img name=\"odpov1\" src=\"media/s.bmp\" pozice=\"100,400\" velikost=\"80,30\">\n"
    "<img name=\"odpov2\" src=\"media/s.bmp\" pozice=\"300,400\" velikost=\"80,30\">\n"
    "<img name=\"odpov4\" src=\"media/s.bmp\" pozice=\"600,400\" velikost=\"80,30\">\n"
    "<img name=\"otaz1\" src=\"media/s.bmp\" pozice=\"0,0\" visible=\"no\">\n"
    "<img name=\"otaz2\" src=\"media/s.bmp\" pozice=\"0,0\" visible=\"no\">\n"
    "<img name=\"otaz4\" src=\"media/s.bmp\" pozice=\"0,0\" visible=\"no\">\n"
    "<img name=\"stit1\" src=\"media/s.bmp\" pozice=\"700,100\" presouvani=\"on\" "
    "onup=\"vyhodnotveri-1\" spravne2=\"4,2\">\n"
    "<img name=\"stit2\" src=\"media/s.bmp\" pozice=\"700,150\" presouvani=\"on\" "
    "onup=\"vyhodnotveri-2\" spravne2=\"2\">\n"
    "<img name=\"stit7\" src=\"media/s.bmp\" pozice=\"700,200\" presouvani=\"on\" "
    "onup=\"vyhodnotveri-7\" spravne2=\"1\">\n"
    "</page>\n"
    "<page pagename=\"kras\">\n"
    "<img name=\"resenigif\" src=\"media/regions.bmp\" pozice=\"0,0\" visible=\"no\">\n"
    "<img name=\"info\" src=\"media/s.bmp\" pozice=\"0,700\" visible=\"no\">\n"
    "<img name=\"naleznete\" src=\"media/s.bmp\" pozice=\"60,700\" visible=\"no\">\n"
    "<img name=\"otaz3\" src=\"media/q.bmp\" pozice=\"0,0\" visible=\"no\" ondown=\"onobr-info\">\n"
    "<img name=\"otaz4\" src=\"media/q.bmp\" pozice=\"0,30\" ondown=\"onobr-info\">\n"
    "<img name=\"stit3\" src=\"media/s.bmp\" pozice=\"700,100\" presouvani=\"on\" "
    "onup=\"vyhodnotkras-3\" spravne=\"100,100\" spravne2=\"jeskyne\">\n"
    "<img name=\"stit4\" src=\"media/s.bmp\" pozice=\"700,150\" presouvani=\"on\" "
    "onup=\"vyhodnotkras-4\" spravne=\"100,100\">\n"
    "<img name=\"infop\" src=\"media/s.bmp\" pozice=\"200,200\" velikost=\"100,50\" posun=\"5,6\" "
    "visible=\"no\">\n"
    "<img name=\"kriz\" src=\"media/s.bmp\" pozice=\"300,200\" visible=\"no\">\n"
    "</page>\n";

// A picture whose colour tells where a pixel came from.
Bitmap coordinates() {
  // Each pixel's red is x % 256 and its green is y % 256, so a read colour names its source. For
  // example, rgb(203, 204, 7) came from (203, 204).
  Bitmap b(320, 260);
  for (int y = 0; y < 260; ++y)
    for (int x = 0; x < 320; ++x) b.setColour(x, y, rgb(x % 256, y % 256, 7));
  return b;
}

class LabelQuizzes : public ::testing::Test {
 protected:
  // The file sizes drive the arithmetic below. s.bmp is 50 x 20, so a sticker's right-middle point
  // is (left + 50, top + 10) and its centre is (left + 25, top + 10).
  void SetUp() override {
    p.title.writeBmp("media/regions.bmp", regions());
    p.title.writeBmp("media/names.bmp", solidBitmap(256, 640, orange));
    p.title.writeBmp("media/s.bmp", solidBitmap(50, 20, grey));
    p.title.writeBmp("media/q.bmp", solidBitmap(30, 20, grey));
    // The same coordinate picture is stored as PNG (used by jeskyne and zvodapng) and as BMP (used
    // by zvoda). Pixel reads can then be traced to the source whichever format is loaded.
    p.title.writeBytes("bitm/jeskyne.png", demo::encodePng(coordinates()));
    p.title.writeBmp("bitm/voda.bmp", coordinates());
    // Every file is written before start, so the pages can refer to them.
    p.start();
  }
  void show(const char* page) {
    // Runs the page-switch command for the page, then lets 5 ms pass before the test inspects it.
    p.run(std::string("ns-") + page);
    p.wait(5);
  }
  // Reads the form's Image1, the surface where revealed names are drawn.
  Colour background(int x, int y) { return p.form().Image1->pixel(x, y); }

  ExercisePlayer p{quizPages};
};

TEST_F(LabelQuizzes, APangeaStickerIsJudgedByTheRegionOfItsRightMiddlePoint) {
  // A left of 462 puts the right edge at 462 + 50 = 512, the first column of the second region, so
  // the sticker stays. A left of 461 gives 511 and the sticker is accepted.
  p.dragTo("stit1", 462, 300);  // right-middle point 512, 310: just outside the region
  EXPECT_TRUE(p.visible("stit1"));
  EXPECT_EQ(p.corner("stit1"), (Point{462, 300}));
  EXPECT_EQ(background(60, 610), paper);
  p.dragTo("stit1", 461, 300);
  EXPECT_FALSE(p.visible("stit1"));
  // spravne2 "50,600,40,20" is revealed as orange from x 50 up to 89, which the checks at 89 and
  // 90 bound.
  EXPECT_EQ(background(60, 610), orange);
  EXPECT_EQ(background(89, 619), orange);
  EXPECT_EQ(background(90, 619), paper);
}

TEST_F(LabelQuizzes, PangeaTwoUsesTheCentreAndShowsTheTouchPictures) {
  // stit2 is judged by its centre, left + 25. A left of 200 gives 225, outside x 100..160. A left
  // of 110 gives 135, inside.
  p.dragTo("stit2", 200, 300);  // centre 225, 310: outside 100..160
  EXPECT_TRUE(p.visible("stit2"));
  p.dragTo("stit2", 110, 330);  // centre 135, 340
  EXPECT_FALSE(p.visible("stit2"));
  EXPECT_TRUE(p.visible("dotek2"));
  EXPECT_TRUE(p.visible("dotek3"));
  EXPECT_EQ(background(150, 600), orange);
}

TEST_F(LabelQuizzes, ThePangeaSolutionWritesEveryNameItFinds) {
  // The solution hides the stickers and paints both spravne2 rectangles. The touch pictures appear
  // only for the pangea2 variant, run next.
  p.run("vyhodnotpangea-0");
  EXPECT_FALSE(p.visible("stit1"));
  EXPECT_FALSE(p.visible("stit2")) << "stit1 to stit8 are hidden, whatever quiz they belong to";
  EXPECT_EQ(background(60, 610), orange);
  EXPECT_EQ(background(160, 610), orange);
  EXPECT_FALSE(p.visible("dotek2"));
  p.run("vyhodnotpangea2-0");
  EXPECT_TRUE(p.visible("dotek2"));
}

TEST_F(LabelQuizzes, WaterStickersStayOnceTheyAreInPlaceAndTheFourthStartsTheWater) {
  show("voda");
  // Clicking start hides it, reveals the stickers and odpov1, and enables Timer6. The water frame
  // count starts at zero.
  p.click("start");
  EXPECT_FALSE(p.visible("start"));
  EXPECT_TRUE(p.visible("stit1"));
  EXPECT_TRUE(p.visible("odpov1"));
  EXPECT_TRUE(p.form().Timer6.enabled());
  EXPECT_EQ(p.form().waterFrameCount, 0);

  p.dragTo("stit1", 110, 105);
  EXPECT_EQ(p.corner("stit1"), (Point{100, 100}));
  // A placed sticker snaps to its spravne corner and is disabled. Its workTable row then holds 1.
  EXPECT_FALSE(p.object("stit1")->enabled());
  EXPECT_EQ(p.form().workTable.at(1, 0), 1);
  // A placed sticker moved by other means is not placed again.
  p.object("stit1")->setLeft(105);
  p.run("vyhodnotvoda3-1");
  EXPECT_EQ(p.corner("stit1"), (Point{105, 100}));

  p.dragTo("stit2", 600, 600);  // outside its rectangle
  // A miss leaves the sticker's row at 0.
  EXPECT_EQ(p.form().workTable.at(2, 0), 0);
  p.dragTo("stit2", 210, 110);
  p.dragTo("stit3", 310, 110);
  // With three stickers placed, a full second shows no animation. The water waits for the fourth
  // sticker.
  p.wait(1000);
  EXPECT_FALSE(p.visible("animac1"));
  p.dragTo("stit4", 410, 110);
  EXPECT_EQ(p.form().waterFrameCount, 3);
  // After the fourth sticker sets the frame count to 3, 330 ms show only the first animation
  // picture.
  p.wait(330);
  EXPECT_TRUE(p.visible("animac1"));
  EXPECT_FALSE(p.visible("animac2"));
}

TEST_F(LabelQuizzes, TheWaterSolutionPlacesEveryStickerAndStartsTheWater) {
  show("voda");
  p.run("vyhodnotvoda3-0");
  EXPECT_EQ(p.corner("stit3"), (Point{300, 100}));
  EXPECT_EQ(p.form().waterFrameCount, 3);
  // A non-integer suffix produces exactly one message.
  p.run("vyhodnotvoda3-jedna");
  EXPECT_EQ(p.messages().size(), 1u) << "the number must be an integer";
}

TEST_F(LabelQuizzes, AnAnswerStickerTakesTheFreeFieldsHoldingItsCentre) {
  show("odpovedi");
  // stit1's centre (335, 415) lies in odpov2 (300..379, 400..429). It snaps there even though
  // odpov4 is free. Row 2 is then set and otaz2 is shown at (392, 392).
  p.dragTo("stit1", 310, 405);  // in field 2; field 4 is free but far away
  EXPECT_EQ(p.corner("stit1"), (Point{300, 400}));
  EXPECT_FALSE(p.object("stit1")->enabled());
  EXPECT_EQ(p.form().workTable.at(2, 0), 1);
  EXPECT_EQ(p.corner("otaz2"), (Point{392, 392}));
  EXPECT_TRUE(p.visible("otaz2"));

  p.dragTo("stit2", 305, 402);  // field 2 is taken
  // A second sticker dropped on the taken field stays where it was dropped and stays enabled.
  EXPECT_EQ(p.corner("stit2"), (Point{305, 402}));
  EXPECT_TRUE(p.object("stit2")->enabled());
}

TEST_F(LabelQuizzes, TheAnswerSolutionWith99MovesOnlyTheFirstSixStickers) {
  show("odpovedi");
  // With 99, stit1 goes to the first field of its list "4,2", which is odpov4 at (600, 400). stit7
  // keeps its start corner. Running with 0 afterwards moves stit7 to field 1.
  p.run("vyhodnotveri-99");
  EXPECT_EQ(p.corner("stit1"), (Point{600, 400})) << "the first field of its list";
  EXPECT_EQ(p.corner("stit2"), (Point{300, 400}));
  EXPECT_EQ(p.corner("stit7"), (Point{700, 200}));
  EXPECT_TRUE(p.visible("otaz4"));
  p.run("vyhodnotveri-0");
  EXPECT_EQ(p.corner("stit7"), (Point{100, 400}));
}

TEST_F(LabelQuizzes, AKarstStickerGetsARedBarWhenWrongAndBecomesItsMarkerWhenRight) {
  show("kras");
  // The right-middle point (550, 310) is at or past x 512, so it is wrong. A red bar covers x 40
  // but not x 31, and dragging stays enabled.
  p.dragTo("stit3", 500, 300);  // right-middle point 550, 310: the other region
  EXPECT_EQ(p.shown("stit3", 40, 5), rgb(255, 0, 0));
  EXPECT_EQ(p.shown("stit3", 31, 5), grey);
  EXPECT_EQ(p.downHandler("stit3"), "presunMouseDown");

  // At (350, 310) the point is in the first region. The bar turns green, naleznete and otaz3
  // appear, and otaz3 is moved to (286, 302). Move and up handlers are cleared, so pressing runs
  // vyhodnotOnDown instead of dragging.
  p.dragTo("stit3", 300, 300);
  EXPECT_EQ(p.shown("stit3", 40, 5), rgb(17, 190, 52));
  EXPECT_TRUE(p.visible("naleznete"));
  EXPECT_TRUE(p.visible("otaz3"));
  EXPECT_EQ(p.corner("otaz3"), (Point{286, 302}));
  EXPECT_EQ(p.downHandler("stit3"), "vyhodnotOnDown");
  EXPECT_FALSE(p.object("stit3")->onMouseMove);
  EXPECT_FALSE(p.object("stit3")->onMouseUp);
  p.click("stit3");
  EXPECT_TRUE(p.visible("info")) << "pressing the sticker does what pressing its marker does";
  EXPECT_EQ(p.corner("stit3"), (Point{300, 300}));
}

TEST_F(LabelQuizzes, TheKarstSolutionLeavesStickersWhoseMarkerIsShown) {
  show("kras");
  p.run("vyhodnotkras-0");
  // The solution places stit3 so that its right-middle point (50 + 50, 90 + 10) lands on its
  // spravne point (100, 100). stit4 is left at its start corner.
  EXPECT_EQ(p.corner("stit3"), (Point{50, 90}));  // right-middle point on 100, 100
  EXPECT_EQ(p.shown("stit3", 40, 5), rgb(17, 190, 52));
  EXPECT_EQ(p.corner("stit4"), (Point{700, 150}));
}

TEST_F(LabelQuizzes, InformationPicturesShowTheirPartOfAFileAndMissingFilesChangeNothing) {
  show("kras");
  // infop is 100 x 50 at (200, 200) with posun 5,6. zkras-3 loads a PNG, and pixel (3, 4) reads
  // the source at (203, 204), the part under infop.
  p.run("zkras-3");
  EXPECT_TRUE(p.visible("infop"));
  ASSERT_NE(p.picture("infop")->png(), nullptr);
  EXPECT_EQ(p.shown("infop", 3, 4), rgb(203, 204, 7)) << "the part under infop";

  p.object("infop")->hide();
  // A file that does not exist leaves infop hidden and raises no message.
  p.run("zvoda-x-neni.bmp");
  EXPECT_FALSE(p.visible("infop"));
  EXPECT_TRUE(p.messages().empty());
  p.run("zvoda-x-voda.bmp");
  EXPECT_TRUE(p.visible("infop"));
  EXPECT_TRUE(p.visible("kriz"));
  // The BMP is drawn shifted by minus posun, so pixel (3, 4) reads the source at (3 + 5, 4 + 6).
  // The PNG variant reads the same point through its offset.
  EXPECT_EQ(p.shown("infop", 3, 4), rgb(8, 10, 7)) << "drawn at minus posun";
  p.run("zvodapng-x-jeskyne.png");
  EXPECT_EQ(p.shown("infop", 3, 4), rgb(8, 10, 7)) << "the part at posun";
}

}  // namespace
}  // namespace vd
