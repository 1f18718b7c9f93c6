/*
 * Drives the drag engine through the form's Window with synthetic presses, moves and releases,
 * then checks where pictures land and which page actions ran. Page markup puts actions in ondown,
 * onup and onclick attributes. Most checks read the visibility of a marker picture, such as bg or
 * the stitN stickers, that those actions hide or show. Beyond plain dragging, the tests cover
 * stacking order, the coordinate readout in Label1, and description and sticker pictures shown on
 * press. They also cover quiz actions run on release, the layer recorded for a dropped piece, a
 * sideways strip with limits and arrows, and the enlarged photo view.
 */
#include <gtest/gtest.h>

#include <string>

#include "document/taplikace.h"
#include "exercises/enlarged_picture.h"
#include "exercises/piece_handlers.h"
#include "page/form.h"
#include "page/tstrana.h"
#include "platform/window.h"
#include "tests/actions/action_player.h"
#include "tools/demo_title/picture_encoders.h"

namespace vd {
namespace {

using testing::ActionPlayer;

// A page of movable pictures: a plain one, forest pieces with description pictures, sticker
// pieces and two pictures that lie in the way of a drag.
constexpr const char* dragPage =
    "<page pagename=\"one\" onup=\"onoffobr-bg-vyhodnotveri\">\n"
    "<img src=\"media/p.bmp\" name=\"bg\" pozice=\"900,700\">\n"
    "<img src=\"media/p.bmp\" name=\"piece\" pozice=\"100,100\" velikost=\"40,30\" "
    "presouvani=\"on\" ondown=\"offobr-bg\">\n"
    "<img src=\"media/p.bmp\" name=\"blocker\" pozice=\"150,100\" velikost=\"60,60\" "
    "onclick=\"offobr-bg\">\n"
    "<img src=\"media/p.bmp\" name=\"forest\" name1=\"z5\" druh=\"2\" pozice=\"300,100\" "
    "presouvani=\"on\" ondown=\"onstit-stit2\">\n"
    "<img src=\"media/p.bmp\" name=\"luzna\" name1=\"z5\" druh=\"2\" luznak=\"ano\" "
    "pozice=\"330,100\" presouvani=\"on\" ondown=\"onstit-stit2\">\n"
    "<img src=\"media/p.bmp\" name=\"lost\" name1=\"z9\" druh=\"2\" pozice=\"360,100\" "
    "presouvani=\"on\">\n"
    "<img src=\"media/p.bmp\" name=\"desc5\" name1=\"d5\" pozice=\"10,400\" visible=\"no\" "
    "ondown=\"onstit-stit4\">\n"
    "<img src=\"media/p.bmp\" name=\"desc6\" name1=\"d6\" pozice=\"40,400\">\n"
    "<img src=\"media/p.bmp\" name=\"oak\" name1=\"dub\" pozice=\"70,400\">\n"
    "<img src=\"media/p.bmp\" name=\"sticky\" pozice=\"400,100\" presouvani=\"ON\" "
    "ondown=\"onstit-stit4\">\n"
    "<img src=\"media/p.bmp\" name=\"flood\" name1=\"3\" name2=\"luzn2\" pozice=\"430,100\" "
    "presouvani=\"on\">\n"
    "<img src=\"media/p.bmp\" name=\"stit1\" pozice=\"10,500\">\n"
    "<img src=\"media/p.bmp\" name=\"stit3\" pozice=\"40,500\" visible=\"no\">\n"
    "<img src=\"media/p.bmp\" name=\"stit4\" pozice=\"70,500\" visible=\"no\">\n"
    "<img src=\"media/p.bmp\" name=\"stit12\" pozice=\"100,500\">\n"
    "<img src=\"media/p.bmp\" name=\"stit15\" pozice=\"130,500\">\n"
    "<img src=\"media/p.bmp\" name=\"stit16\" pozice=\"160,500\">\n"
    "<img src=\"media/p.bmp\" name=\"kras\" pozice=\"500,100\" presouvani=\"on\" "
    "onup=\"onoffobr-bg-vyhodnotkras\">\n"
    "<img src=\"media/p.bmp\" name=\"twice\" pozice=\"530,100\" presouvani=\"on\" "
    "onup=\"onoffobr-bg-vyhodnotkras-vyhodnotpangea2\">\n"
    "<img src=\"media/p.bmp\" name=\"other\" pozice=\"560,100\" presouvani=\"on\" "
    "onup=\"onoffobr-bg-vyhodnotovoce\">\n"
    "</page>\n";

class DragEngine : public ::testing::Test {
 protected:
  void SetUp() override { p.start(); }

  Window& window() { return p.form().window; }
  Control& object(const char* name) { return *p.object(name); }
  Point corner(const char* name) { return Point{object(name).left(), object(name).top()}; }

  // Presses the object at (x, y) inside it, moves the mouse by (dx, dy) in `steps` steps and
  // releases it there.
  void drag(const char* name, int x, int y, int dx, int dy, int steps = 3) {
    // p.at gives the window point lying x, y from the named object's top-left corner, as the
    // readout test confirms with 7, 12.
    const Point start = p.at(name, x, y);
    window().mouseMove(start);
    window().mouseDown(start, MouseButton::left);
    // Intermediate positions use integer division, so dx 30 in 3 steps passes 10, 20 and 30; the
    // release lands exactly on dx, dy whatever the rounding.
    for (int i = 1; i <= steps; ++i) {
      window().mouseMove(Point{start.x + dx * i / steps, start.y + dy * i / steps});
    }
    window().mouseUp(Point{start.x + dx, start.y + dy}, MouseButton::left);
  }

  // Label1 serves as the coordinate readout.
  const std::string& readout() { return p.form().Label1->caption(); }

  ActionPlayer p{dragPage};
};

TEST_F(DragEngine, ThePieceFollowsTheMouseByExactlyItsMovementWithoutClamping) {
  drag("piece", 10, 5, 30, -7);
  // The corner moves by exactly the mouse movement: 100 + 30 and 100 - 7.
  EXPECT_EQ(corner("piece"), (Point{130, 93}));
  // Over the picture beside it and out of the window: the pressed piece keeps the mouse.
  drag("piece", 10, 5, 1000, 900, 7);
  // From 130, 93, a further 1000, 900 gives 1130, 993, past the window edge and across the blocker
  // at 150, 100.
  EXPECT_EQ(corner("piece"), (Point{1130, 993}));
  EXPECT_TRUE(p.visible("bg")) << "the piece's own ondown and the blocker's click never ran";
}

TEST_F(DragEngine, MovesWithoutTheLeftButtonLeaveThePieceWhereItIs) {
  const Point start = p.at("piece");
  window().mouseMove(Point{start.x + 50, start.y + 50});
  // A move without any press leaves the piece in place.
  EXPECT_EQ(corner("piece"), (Point{100, 100}));
  // A right-button press does not start a drag either.
  window().mouseDown(start, MouseButton::right);
  window().mouseMove(Point{start.x + 50, start.y + 50});
  window().mouseUp(Point{start.x + 50, start.y + 50}, MouseButton::right);
  EXPECT_EQ(corner("piece"), (Point{100, 100}));
}

TEST_F(DragEngine, PressingRaisesThePieceAboveItsNeighbours) {
  const auto& children = window().graphicChildren();
  drag("piece", 5, 5, 0, 0);
  // Pressing moves the piece to the end of graphicChildren, the child drawn last.
  EXPECT_EQ(children.back().get(), p.object("piece"));
}

TEST_F(DragEngine, TheReadoutShowsTheGrabPointThenTheNewCorner) {
  // This press with no move leaves the piece at 100, 100 and shows that the readout stays hidden
  // while showCoordinates is 0.
  drag("piece", 7, 12, 0, 0);
  EXPECT_FALSE(p.form().Label1->visible()) << "the readout is off until switched on";
  p.form().showCoordinates = 1;
  const Point start = p.at("piece", 7, 12);
  window().mouseDown(start, MouseButton::left);
  // On press, the readout shows the grab point inside the piece.
  EXPECT_EQ(readout(), "s: 7,12");
  EXPECT_TRUE(p.form().Label1->visible());
  window().mouseMove(Point{start.x - 103, start.y - 60});
  // After a move of -103, -60, it shows the new corner: 100 - 103 = -3 and 100 - 60 = 40.
  EXPECT_EQ(readout(), "s: -3,40");
  window().mouseUp(Point{start.x - 103, start.y - 60}, MouseButton::left);
}

TEST_F(DragEngine, AForestPieceShowsItsDescriptionAndRunsTheDescriptionsStickerStep) {
  // forest has name1 z5, so the press shows the picture whose name1 is d5 and hides the other
  // description pictures.
  drag("forest", 5, 5, 0, 0);
  EXPECT_TRUE(p.visible("desc5"));
  EXPECT_FALSE(p.visible("desc6"));
  EXPECT_FALSE(p.visible("oak")) << "every name1 beginning with d is a description";
  // The sticker step read the description's ondown (stit4), not the piece's (stit2).
  EXPECT_TRUE(p.visible("stit4"));
  // The stit4 step hides the other stickers, stit1 among them.
  EXPECT_FALSE(p.visible("stit1"));
}

TEST_F(DragEngine, AFloodplainPieceOrAPieceWithoutDescriptionShowsNoDescription) {
  // luznak ano: no description; the sticker step reads the piece's own ondown (stit2).
  drag("luzna", 5, 5, 0, 0);
  EXPECT_FALSE(p.visible("desc5"));
  // With luznak set, the other descriptions are left alone too, so desc6, shown from the start,
  // stays shown.
  EXPECT_TRUE(p.visible("desc6"));
  EXPECT_FALSE(p.visible("stit1"));

  p.object("stit1")->show();
  drag("lost", 5, 5, 0, 0);  // d9 is not on the page: the sticker steps are skipped
  // For lost, the descriptions are still hidden and only the sticker step is skipped, so stit1,
  // shown again just before, stays shown.
  EXPECT_FALSE(p.visible("desc6"));
  EXPECT_TRUE(p.visible("stit1"));
}

TEST_F(DragEngine, AStickerPressHidesStickersOneToFifteenAndShowsItsOwn) {
  // The piece's ondown, onstit-stit4, names sticker 4.
  drag("sticky", 5, 5, 0, 0);
  EXPECT_TRUE(p.visible("stit4"));
  for (const char* hidden : {"stit1", "stit12", "stit15"}) EXPECT_FALSE(p.visible(hidden));
  // stit16 lies beyond the hidden range and keeps its state.
  EXPECT_TRUE(p.visible("stit16"));
}

TEST_F(DragEngine, AFloodplainStickerPressShowsTheStickerOfItsName1) {
  // flood has no ondown, and its sticker number comes from its name1, 3.
  drag("flood", 5, 5, 0, 0);
  EXPECT_TRUE(p.visible("stit3"));
  EXPECT_FALSE(p.visible("stit1"));
  EXPECT_TRUE(p.visible("stit12")) << "only stit1 to stit11 are hidden";
}

TEST_F(DragEngine, AReleaseRunsTheLabelQuizActionOncePerWordItHolds) {
  // The onup action toggles bg once for each vyhodnot word it recognises, so kras, seen once,
  // hides bg.
  drag("kras", 5, 5, 40, 0);
  EXPECT_FALSE(p.visible("bg"));
  drag("twice", 5, 5, 40, 0);  // vyhodnotkras and vyhodnotpangea: run twice, toggled back
  EXPECT_FALSE(p.visible("bg"));
  // With vyhodnotovoce, bg stays hidden as it was.
  drag("other", 5, 5, 40, 0);
  EXPECT_FALSE(p.visible("bg"));
  drag("piece", 5, 5, 0, 0);  // no onup: nothing runs
  EXPECT_FALSE(p.visible("bg"));
}

TEST_F(DragEngine, AReleaseOverTheBareBackgroundDispatchesTheFirstLine) {
  // 700, 600 lies on no picture, since bg starts at 900, 700, so the page line's own onup runs and
  // hides bg.
  window().mouseDown(Point{700, 600}, MouseButton::left);
  window().mouseUp(Point{700, 600}, MouseButton::left);
  EXPECT_FALSE(p.visible("bg"));
}

// A forest page with two layer pictures and a piece whose layer is recorded on release.
constexpr const char* layerPage =
    "<page pagename=\"one\">\n"
    "<lesnipatra src=\"media/p.bmp\" pozice=\"0,0\">\n"
    "<img src=\"media/p.bmp\" name1=\"vrstva1\" pozice=\"600,0\">\n"
    "<zastupcepatra name1=\"z1\" src=\"media/p.bmp\" druh=\"1\" vrstva=\"0\" pozice=\"100,100\" "
    "presouvani=\"on\">\n"
    "</page>\n"
    "<page pagename=\"two\">\n"
    "<lesnipatra src=\"media/p.bmp\" pozice=\"0,0\">\n"
    "<zastupcepatra name1=\"z1\" src=\"media/p.bmp\" druh=\"1\" vrstva=\"7\" pozice=\"100,100\" "
    "presouvani=\"on\">\n"
    "</page>\n";

TEST(DropLayer, AReleaseRecordsTheLayerOnShowOrKeepsItWithoutLayers) {
  ActionPlayer p(layerPage);
  p.start();
  TForm1& form = p.form();
  Taplikace& doc = *form.document;
  // 3 and 7 are the records of the zastupcepatra lines of page one and page two.
  const int pieceLine = 3;
  auto release = [&] {
    // 100, 105 lies on the piece at 100, 100, so a press and release with no move drop it in
    // place.
    const Point at{100, 105};
    form.window.mouseDown(at, MouseButton::left);
    form.window.mouseUp(at, MouseButton::left);
    return doc.record(pieceLine).get(slot::vrstva);
  };
  // While the vrstva1 picture is shown, a release records layer 1.
  EXPECT_EQ(release(), 1);
  // Hiding that picture, picture 1 of the page, makes the next release record 2.
  form.page->picture(1)->hide();
  EXPECT_EQ(release(), 2);

  // ns-two changes the page, and the short advance lets the change take effect before the record
  // is read.
  p.run("ns-two");
  p.platform().advance(5);
  const int otherLine = 7;
  EXPECT_EQ(doc.record(otherLine).get(slot::vrstva), 7);
  form.window.mouseDown(Point{100, 105}, MouseButton::left);
  form.window.mouseUp(Point{100, 105}, MouseButton::left);
  // Page two has no layer picture, so the release keeps the 7 from the markup.
  EXPECT_EQ(doc.record(otherLine).get(slot::vrstva), 7);
}

// A sliding strip with two riding captions and both arrows.
std::string stripPage(int width) {
  // presouvani onspecialni1 makes pruh a strip that moves only sideways between limits. cap, whose
  // name1 is pruh, rides with it, and la and pa are the left and right arrows.
  return "<page pagename=\"one\">\n"
         "<img src=\"media/p.bmp\" name=\"pruh\" pozice=\"28,300\" velikost=\"" +
         std::to_string(width) +
         ",100\" presouvani=\"onspecialni1\">\n"
         "<text name1=\"pruh\" name=\"cap\" obsah=\"Buk\" pozice=\"100,320\">\n"
         "<img src=\"media/p.bmp\" name=\"la\" name1=\"leva\" pozice=\"0,300\" visible=\"no\">\n"
         "<img src=\"media/p.bmp\" name=\"pa\" name1=\"prava\" pozice=\"1000,300\">\n"
         "</page>\n";
}

TEST(StripDrag, TheStripStopsAtItsLimitsAndItsCaptionsAndArrowsFollow) {
  ActionPlayer p(stripPage(2000));
  p.start();
  Window& w = p.form().window;
  Control& strip = *p.object("pruh");
  Control& caption = *p.object("cap");
  auto slide = [&](int dx) {
    // Each slide presses on the strip, moves dx sideways and 10 down, and releases there.
    w.mouseDown(Point{500, 350}, MouseButton::left);
    w.mouseMove(Point{500 + dx, 360});
    w.mouseUp(Point{500 + dx, 360}, MouseButton::left);
  };
  slide(-300);
  // 28 - 300 gives -272. The 10-pixel drop of the mouse leaves top at 300, and the caption moves
  // by the same -300.
  EXPECT_EQ(strip.left(), -272);
  EXPECT_EQ(strip.top(), 300);
  EXPECT_EQ(caption.left(), -200);
  EXPECT_TRUE(p.visible("la"));
  EXPECT_TRUE(p.visible("pa"));
  slide(-5000);
  // -5000 stops at -1004, where the right edge of the 2000-wide strip sits at 996. The caption
  // keeps its offset of 72, giving -932, and the right arrow hides at this limit.
  EXPECT_EQ(strip.left(), -1004);
  EXPECT_EQ(caption.left(), -932);
  EXPECT_TRUE(p.visible("la"));
  EXPECT_FALSE(p.visible("pa"));
  slide(5000);
  // A slide to the right stops at the left limit, 28, where the left arrow hides.
  EXPECT_EQ(strip.left(), 28);
  EXPECT_EQ(caption.left(), 100);
  EXPECT_FALSE(p.visible("la"));
  EXPECT_TRUE(p.visible("pa"));
}

TEST(StripDrag, ANarrowStripAlwaysEndsAtTheLeftLimit) {
  // A 900-wide strip comes back to 28 after every slide, whichever way it moved, and pa stays
  // hidden.
  ActionPlayer p(stripPage(900));
  p.start();
  Window& w = p.form().window;
  for (int dx : {-400, 300, -50}) {
    w.mouseDown(Point{300, 350}, MouseButton::left);
    w.mouseMove(Point{300 + dx, 350});
    w.mouseUp(Point{300 + dx, 350}, MouseButton::left);
    EXPECT_EQ(p.object("pruh")->left(), 28);
  }
  EXPECT_FALSE(p.visible("pa"));
}

// The enlarged view: a backdrop, a frame and the photo picture whose name2 names the folder.
constexpr const char* enlargePage =
    "<page pagename=\"one\">\n"
    "<img src=\"media/p.bmp\" name=\"mlici\" pozice=\"0,0\" visible=\"no\">\n"
    "<img src=\"media/p.bmp\" name=\"ramecek1\" pozice=\"40,110\" visible=\"no\">\n"
    "<img src=\"media/p.bmp\" name=\"ramecek2\" name2=\"les\" pozice=\"0,0\" visible=\"no\">\n"
    "<img src=\"media/p.bmp\" name=\"d7\" name1=\"d7\" pozice=\"0,0\" visible=\"no\">\n"
    "<img src=\"media/p.bmp\" name=\"d8\" name1=\"d8\" pozice=\"0,0\">\n"
    "<img src=\"media/p.bmp\" name=\"big\" name1=\"z7\" pozice=\"900,10\">\n"
    "<img src=\"media/p.bmp\" name=\"small\" name1=\"z8\" pozice=\"930,10\">\n"
    "</page>\n";

TEST(EnlargedPicture, ThePhotoIsCentredInItsAreaOverTheBackdropAndFrame) {
  ActionPlayer p(enlargePage);
  // Photos are read from velkeobr under a name built from ramecek2's name2, les, and the piece's
  // number, so z7 gives les7.jpg.
  p.title.writeBytes("velkeobr/les7.jpg",
                     demo::encodeJpeg(testing::solidBitmap(800, 500, rgb(0, 0, 255)), 90));
  p.title.writeBytes("velkeobr/les8.jpg",
                     demo::encodeJpeg(testing::solidBitmap(400, 300, rgb(0, 0, 255)), 90));
  p.start();
  // Both pieces are set up so that a click opens the enlarged view.
  makePieceEnlarge(p.form(), *p.object("big"));
  makePieceEnlarge(p.form(), *p.object("small"));

  p.click("big");
  Control& photo = *p.object("ramecek2");
  // The 800 x 500 photo lands at 17, 112 and the 400 x 300 one at 217, 211, both centred around
  // 417, 361.
  EXPECT_EQ(photo.bounds(), (Rect{17, 112, 817, 612}));
  // Opening shows the backdrop, the frame, the photo and d7, which matches z7; it hides d8 and
  // raises the photo to the top.
  for (const char* shown : {"mlici", "ramecek1", "ramecek2", "d7"}) EXPECT_TRUE(p.visible(shown));
  EXPECT_FALSE(p.visible("d8"));
  const auto& children = p.form().window.graphicChildren();
  EXPECT_EQ(children.back().get(), &photo);
  // picture(2) is ramecek2, and its centre pixel is checked with a tolerance because JPEG is
  // lossy.
  const Colour centre = p.form().page->picture(2)->pixel(400, 250);
  EXPECT_GT(blueOf(centre), 240);
  EXPECT_LT(redOf(centre), 15);

  // Opening another piece reuses ramecek2 and swaps the shown description.
  p.click("small");
  EXPECT_EQ(photo.bounds(), (Rect{217, 211, 617, 511}));
  EXPECT_TRUE(p.visible("d8"));
  EXPECT_FALSE(p.visible("d7"));
}

}  // namespace
}  // namespace vd
