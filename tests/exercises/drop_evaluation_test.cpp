/*
 * Checks how a dropped piece is judged, starting with the centre-in-target test. Answer slots snap
 * pieces and record who holds them in field 14 of the document records. The solution has a colour
 * marking and a timed slide. The columns and springs exercises copy parts of the hidden obr2
 * drawing onto the background Image1. ExercisePlayer loads markup, takes bitmaps written into the
 * title before start, and provides dragTo, click, run and slot readers.
 */
#include <gtest/gtest.h>

#include "document/taplikace.h"
#include "exercises/drop_geometry.h"
#include "page/form.h"
#include "platform/controls.h"
#include "tests/exercises/exercise_player.h"

namespace vd {
namespace {

using testing::ExercisePlayer;
using testing::solidBitmap;

constexpr Colour red = rgb(255, 0, 0);
constexpr Colour green = rgb(0, 255, 30);
constexpr Colour blue = rgb(0, 0, 255);

// centreOf is left + width / 2 and top + height / 2 with integer division, and TargetArea counts
// both of its edges as inside. A 60 x 40 piece at 100, 100 has centre 130, 120, and a 61 x 41
// piece at -61, -41 has centre -61 + 30, -41 + 20.
TEST(DropGeometry, ThePieceCentreAndBothEdgesOfATargetCount) {
  struct Case {
    Rect piece;
    TargetArea target;
    bool inside;
  };
  const Case cases[] = {
      {{100, 100, 160, 140}, {130, 120, 10, 10}, true},  // centre 130, 120 on the left edge
      {{100, 100, 160, 140}, {120, 110, 10, 10}, true},  // on the right and bottom edges
      {{100, 100, 160, 140}, {131, 120, 10, 10}, false},
      {{100, 100, 160, 140}, {120, 121, 10, 10}, false},
      {{100, 100, 161, 141}, {130, 120, 0, 0}, true},  // 61 x 41: centre at left + 30, top + 20
      {{-61, -41, 0, 0}, {-31, -21, 0, 0}, true},      // halves truncate toward zero
  };
  for (const Case& c : cases) {
    // Each case uses a fresh player, so no piece carries over between cases.
    ExercisePlayer p("<page pagename=\"a\">\n<img src=\"media/p.bmp\" name=\"k\">\n</page>\n");
    p.start();
    Control& piece = *p.object("k");
    piece.setBounds(c.piece.left, c.piece.top, c.piece.width(), c.piece.height());
    EXPECT_EQ(c.target.contains(centreOf(piece)), c.inside)
        << c.piece.left << "," << c.piece.top << " " << c.target.x << "," << c.target.y;
  }
}

// Four answer slots (odp3 overlaps odp2 and comes later) and pieces 60 x 40.
constexpr const char* slotsPage =
    "<page pagename=\"sloty\">\n"
    "<img src=\"media/p.bmp\" name=\"odp1\" pozice=\"100,300\" velikost=\"60,40\">\n"
    "<img src=\"media/p.bmp\" name=\"odp2\" pozice=\"200,300\" velikost=\"60,40\">\n"
    "<img src=\"media/p.bmp\" name=\"odp3\" pozice=\"190,290\" velikost=\"60,40\">\n"
    "<img src=\"media/p.bmp\" name=\"odp4\" pozice=\"400,300\" velikost=\"60,40\">\n"
    "<zastupcepresun src=\"media/k.bmp\" name=\"a\" name1=\"1\" name2=\"luzn2\" spravne=\"1\" "
    "pozice=\"500,100\" presouvani=\"on\" ondown=\"ukaz\">\n"
    "<zastupcepresun src=\"media/k.bmp\" name=\"b\" name1=\"2\" name2=\"luzn2\" spravne=\"2,4\" "
    "pozice=\"600,100\" presouvani=\"on\" ondown=\"ukaz\">\n"
    "<zastupcepresun src=\"media/k.bmp\" name=\"c\" name1=\"3\" name2=\"luzn2\" spravne=\"1\" "
    "pozice=\"700,100\" presouvani=\"on\">\n"
    "<zastupcepresun src=\"media/k.bmp\" name=\"x\" name1=\"dub\" name2=\"luzn2\" spravne=\"4\" "
    "pozice=\"800,100\" presouvani=\"on\">\n"
    "<zastupcepresun src=\"media/k.bmp\" name=\"r\" name1=\"5\" onup=\"vyhodnotstredni\" "
    "stredni=\"7\" pozice=\"500,500\" velikost=\"60,40\" presouvani=\"on\">\n"
    "</page>\n";

class AnswerSlots : public ::testing::Test {
 protected:
  void SetUp() override {
    // k.bmp is written before start, so every piece loads as a 60 x 40 blue picture.
    p.title.writeBmp("media/k.bmp", solidBitmap(60, 40, blue));
    p.start();
  }
  ExercisePlayer p{slotsPage};
};

TEST_F(AnswerSlots, ARightPieceSnapsAndOccupiesTheEarlierOfTwoSlotsHoldingItsCentre) {
  p.dragTo("b", 205, 305);  // centre 235, 325 lies in odp2 and odp3
  // b's spravne lists 2, so it snaps onto odp2, the earlier of the two lines.
  EXPECT_EQ(p.corner("b"), (Point{200, 300}));
  // The piece records slot 2 and the slot records the piece's name1, also 2, while odp3 stays 0.
  EXPECT_EQ(p.slot("b", 14), 2);
  EXPECT_EQ(p.slot("odp2", 14), 2);
  EXPECT_EQ(p.slot("odp3", 14), 0);
}

TEST_F(AnswerSlots, AWrongPieceSnapsOntoASlotThatStaysFreeAndIsMarkedRed) {
  // a, whose spravne is 1, snaps onto odp2 as well; it records 2 in its own field but leaves the
  // slot's field at 0.
  p.dragTo("a", 205, 305);
  EXPECT_EQ(p.corner("a"), (Point{200, 300}));
  EXPECT_EQ(p.slot("a", 14), 2);
  EXPECT_EQ(p.slot("odp2", 14), 0);
  p.dragTo("b", 207, 302);  // the same slot takes the right piece too
  EXPECT_EQ(p.corner("b"), (Point{200, 300}));
  EXPECT_EQ(p.slot("odp2", 14), 2);

  // The marking paints a red band at the bottom of a wrong piece, leaving row 30 blue, and the
  // piece stays movable. A right piece gets green, is bound to vyhodnotOnDown and can no longer be
  // dragged.
  p.run("vyhodnotluzspr2");
  EXPECT_EQ(p.shown("a", 10, 37), red);
  EXPECT_EQ(p.shown("a", 10, 30), blue);
  EXPECT_EQ(p.downHandler("a"), "presunMouseDown");
  EXPECT_EQ(p.shown("b", 30, 36), green);
  EXPECT_EQ(p.downHandler("b"), "vyhodnotOnDown");
  EXPECT_FALSE(p.object("b")->onMouseMove);
  // c was never dropped and has no click handler either.
  EXPECT_FALSE(p.object("c")->onClick);
  p.click("b");  // a right piece runs its ondown (ukaz shows Label1) and stays
  EXPECT_TRUE(p.form().Label1->visible());
  EXPECT_EQ(p.corner("b"), (Point{200, 300}));
}

TEST_F(AnswerSlots, LiftingARightPieceOutFreesItsSlot) {
  // 400, 300 is odp4's corner, and 4 is in b's list.
  p.dragTo("b", 400, 300);
  EXPECT_EQ(p.slot("odp4", 14), 2);
  // The centre, 670, 620, lies in no slot, so b stays where it was dropped and both fields are
  // cleared.
  p.dragTo("b", 640, 600);
  EXPECT_EQ(p.corner("b"), (Point{640, 600}));
  EXPECT_EQ(p.slot("b", 14), 0);
  EXPECT_EQ(p.slot("odp4", 14), 0);
}

TEST_F(AnswerSlots, ThePieceNumberMustBeAnIntegerWhenItOccupiesASlot) {
  // odp4 is x's right slot, and occupying it needs name1 as an integer; dub fails with one message
  // naming it.
  p.dragTo("x", 400, 300);
  ASSERT_EQ(p.messages().size(), 1u);
  EXPECT_NE(p.messages()[0].find("dub"), std::string::npos);
  EXPECT_EQ(p.corner("x"), (Point{400, 300})) << "moved before the error";
  EXPECT_EQ(p.slot("x", 14), 0);
}

TEST_F(AnswerSlots, TheSolutionSlidesWrongPiecesToAFreeRightSlotOrBackToTheirStart) {
  // a snaps wrongly onto odp2, c wrongly onto odp4 and b into no slot, while x is marked right by
  // hand.
  p.dragTo("a", 200, 300);                            // wrong slot
  p.dragTo("c", 400, 300);                            // wrong slot
  p.dragTo("b", 900, 600);                            // nowhere
  p.form().document->record(p.line("x")).set(14, 4);  // right: its bad number is never read
  // spravneluz2 runs the slide on Timer2 through Timerluz.
  p.run("spravneluz2");
  EXPECT_TRUE(p.form().Timer2.enabled());
  EXPECT_EQ(p.form().Timer2.handlerName(), "Timerluz");
  EXPECT_EQ(p.downHandler("a"), "") << "a sliding piece takes no press";
  EXPECT_EQ(p.slot("odp1", 14), 1) << "a takes slot 1 at once";
  // 7000 outlasts the slide.
  p.wait(7000);
  // a slides to odp1, its right slot.
  EXPECT_EQ(p.corner("a"), (Point{100, 300}));
  EXPECT_EQ(p.corner("c"), (Point{700, 100})) << "slot 1 is taken: back to its start";
  // b goes to odp2, the first of its 2 and 4 that is still free.
  EXPECT_EQ(p.corner("b"), (Point{200, 300}));
  EXPECT_EQ(p.downHandler("b"), "vyhodnotOnDown");
  EXPECT_FALSE(p.form().Timer2.enabled());
}

TEST_F(AnswerSlots, ASolutionWithEveryPieceRightStartsNoSlide) {
  p.dragTo("a", 100, 300);
  p.dragTo("b", 400, 300);
  // Pieces are judged by the slot they hold, not by where they lie.
  p.form().document->record(p.line("c")).set(14, 1);
  p.form().document->record(p.line("x")).set(14, 4);
  // c is hidden and lies in no slot; only its field 14 counts.
  p.object("c")->hide();
  p.run("spravneluz2");
  // No piece is wrong, so Timer2 stays off.
  EXPECT_FALSE(p.form().Timer2.enabled());
  EXPECT_TRUE(p.visible("c")) << "every piece is shown";
}

TEST_F(AnswerSlots, ARelationsPieceLeavesItsNumberInTheSlotRightOrWrong) {
  // The centre, 432, 321, is inside odp4, but the piece lands at 404, 303 rather than on the
  // slot's corner.
  p.dragTo("r", 402, 301);
  EXPECT_EQ(p.corner("r"), (Point{404, 303}));
  EXPECT_EQ(p.slot("r", 14), 4);
  // The slot takes the piece's stredni, 7, rather than its name1, 5.
  EXPECT_EQ(p.slot("odp4", 14), 7);
  p.dragTo("r", 700, 600);
  // Dropping the piece elsewhere clears the slot.
  EXPECT_EQ(p.slot("odp4", 14), 0);
}

// Columns: "obr2" is the solved drawing, 690 x 266, a different colour in each column.
constexpr const char* columnsPage =
    "<page pagename=\"sloupce\">\n"
    "<img src=\"media/obr2.bmp\" name=\"obr2\" pozice=\"0,0\" visible=\"no\">\n"
    "<img src=\"media/k.bmp\" name=\"h\" spravne=\"x\" misto=\"10,20\" velikost=\"30,30\" "
    "velikost2=\"60,5\" onup=\"vyhodnothorni\" presouvani=\"on\" pozice=\"800,600\">\n"
    "<img src=\"media/k.bmp\" name=\"s\" spravne=\"c\" misto=\"500,100\" velikost=\"9,9\" "
    "velikost1=\"40,10\" onup=\"vyhodnothorni\" presouvani=\"on\" pozice=\"800,650\">\n"
    "</page>\n";

// Builds three 230-wide columns: rgb(200, 100, 50) left of x 230, rgb(0, 100, 50) up to 459 and
// rgb(0, 0, 50) beyond, so copied pixels reveal their column.
Bitmap columnsDrawing() {
  Bitmap b(690, 266);
  for (int y = 0; y < 266; ++y) {
    for (int x = 0; x < 690; ++x) b.setColour(x, y, rgb(x < 230 ? 200 : 0, x < 460 ? 100 : 0, 50));
  }
  return b;
}

TEST(Columns, APieceInsideItsColumnIsReplacedByItsDrawingOnce) {
  ExercisePlayer p(columnsPage);
  p.title.writeBmp("media/k.bmp", solidBitmap(60, 40, blue));
  p.title.writeBmp("media/obr2.bmp", columnsDrawing());
  p.start();
  PictureControl& background = *p.form().Image1;
  // Samples a point that h will later be drawn over, so it holds the untouched background colour.
  const Colour before = background.pixel(180, 164);

  p.dragTo("h", 400, 300);  // centre 430, 320: beyond the first column
  EXPECT_TRUE(p.visible("h"));
  EXPECT_EQ(p.slot("h", 14), 0);
  p.dragTo("h", 350, 300);  // centre 380, 320 in the first column (any letter but b and c)
  // A piece dropped in its column is hidden and records 1.
  EXPECT_FALSE(p.visible("h"));
  EXPECT_EQ(p.slot("h", 14), 1);
  // The obr2 part at misto 10, 20 is drawn at misto plus 165, 139 on the background, starting with
  // a 30 x 30 square from velikost.
  EXPECT_EQ(background.pixel(10 + 165, 20 + 139), rgb(200, 100, 50));
  EXPECT_EQ(background.pixel(10 + 165 + 29, 20 + 139 + 29), rgb(200, 100, 50));
  // A 60 x 5 strip from velikost2 is added, so x 55 is drawn at row 2 but not at row 10.
  EXPECT_EQ(background.pixel(10 + 165 + 55, 20 + 139 + 2), rgb(200, 100, 50)) << "velikost2";
  EXPECT_EQ(background.pixel(10 + 165 + 55, 20 + 139 + 10), before);

  p.dragTo("s", 700, 200);  // column c starts at 625
  EXPECT_FALSE(p.visible("s"));
  // s, whose spravne is c, copies 40 x 10 from velikost1, taken at x 500 in the third column.
  EXPECT_EQ(background.pixel(500 + 165 + 39, 100 + 139 + 9), rgb(0, 0, 50)) << "velikost1";
}

// Springs: pieces 3 and 4 and a caller whose caption is cut from obr2.
constexpr const char* springsPage =
    "<page pagename=\"prameny\" src=\"media/bg.bmp\">\n"
    "<img src=\"media/obr2.bmp\" name=\"obr2\" pozice=\"0,0\" visible=\"no\">\n"
    "<img src=\"media/k.bmp\" name=\"p3\" name1=\"3\" name2=\"pramen\" spravne=\"400,400\" "
    "velikost=\"100,50\" pozice=\"700,100\" presouvani=\"on\">\n"
    "<img src=\"media/k.bmp\" name=\"p4\" name1=\"4\" name2=\"pramen\" spravne=\"600,600\" "
    "velikost=\"100,50\" pozice=\"700,200\" presouvani=\"on\">\n"
    "<text name=\"q3\" obsah=\"?\" pozice=\"20,250\" prepis=\"40,30\" onclick=\"vyhodnotpram-3\">\n"
    "</page>\n";

// Builds a light grey 1024 x 768 picture with a yellow block at x 780 to 969 and y 120 to 169.
Bitmap springBackground() {
  Bitmap b = solidBitmap(1024, 768, rgb(240, 240, 240));
  for (int y = 120; y < 170; ++y)
    for (int x = 780; x < 970; ++x) b.setColour(x, y, rgb(255, 255, 0));
  return b;
}

TEST(Springs, TheRightPieceIsWrittenOverOthersGoBackAndASolvedSpringStaysSolved) {
  ExercisePlayer p(springsPage);
  p.title.writeBmp("media/k.bmp", solidBitmap(60, 40, blue));
  p.title.writeBmp("media/obr2.bmp", columnsDrawing());
  p.title.writeBmp("media/bg.bmp", springBackground());
  p.start();
  PictureControl& background = *p.form().Image1;

  // 470, 435 is the centre of the 100 x 50 piece dropped at 420, 410.
  p.dragTo("p4", 420, 410);  // test point 470, 435: in spring 3's area
  p.dragTo("p3", 430, 400);
  // q3 runs vyhodnotpram-3, which checks spring 3.
  p.click("q3");
  // The right piece, p3, is hidden and recorded as 1, while the wrong p4 goes back.
  EXPECT_FALSE(p.visible("p3"));
  EXPECT_EQ(p.slot("p3", 14), 1);
  EXPECT_EQ(p.corner("p4"), (Point{700, 200})) << "back to its start";
  // The spring area now shows yellow, which the page background has only in its block at 780, 120.
  EXPECT_EQ(background.pixel(396, 395), rgb(255, 255, 0));
  EXPECT_EQ(background.pixel(585, 439), rgb(255, 255, 0));
  EXPECT_EQ(background.pixel(20, 220), rgb(200, 100, 50)) << "the caption from obr2";
  // The caption spans x 20 to 59 and y 220 to 249: the 40 x 30 of prepis, ending at q3's top, 250.
  // x 60 is left untouched.
  EXPECT_EQ(background.pixel(59, 249), rgb(200, 100, 50));
  EXPECT_EQ(background.pixel(60, 249), rgb(240, 240, 240));
  // The caller q3 is hidden once its spring is solved.
  EXPECT_FALSE(p.visible("q3"));

  p.dragTo("p4", 420, 410);
  p.run("vyhodnotpram-3");
  EXPECT_EQ(p.corner("p4"), (Point{420, 410})) << "a solved spring is not checked again";
}

TEST(Springs, TheNumberMustBeAnInteger) {
  ExercisePlayer p(springsPage);
  p.title.writeBmp("media/k.bmp", solidBitmap(60, 40, blue));
  p.title.writeBmp("media/obr2.bmp", columnsDrawing());
  p.title.writeBmp("media/bg.bmp", springBackground());
  p.start();
  // tri is not an integer, so it yields exactly one message.
  p.run("vyhodnotpram-tri");
  EXPECT_EQ(p.messages().size(), 1u);
}

}  // namespace
}  // namespace vd
