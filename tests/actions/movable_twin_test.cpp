/*
 * Tests the zapnipresun and zapnipresunluz press commands. Pressing a picture hides it and shows
 * its twin, the picture whose name1 is "z" followed by the pressed picture's name1. The twin is
 * placed at the picture or centred on the press point, and the ongoing left press is passed on to
 * it. Recorder captures the coordinates the twin's handlers receive. press performs move, down and
 * the posted work in the order real input would.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/window.h"
#include "tests/actions/action_player.h"

namespace vd {
namespace {

using testing::ActionPlayer;
using testing::solidBitmap;

// A picture that turns into its twin beside it, one whose twin (40 x 30) is centred on the press
// point, and one without a twin.
constexpr const char* page =
    "<page pagename=\"one\">\n"
    "<img src=\"media/p.bmp\" name=\"p\" name1=\"5\" pozice=\"100,100\" ondown=\"zapnipresun\">\n"
    "<img src=\"media/p.bmp\" name=\"t\" name1=\"z5\" pozice=\"600,600\" visible=\"no\">\n"
    "<img src=\"media/p.bmp\" name=\"pl\" name1=\"6\" pozice=\"200,100\" "
    "ondown=\"zapnipresunluz\">\n"
    "<img src=\"media/t.bmp\" name=\"tl\" name1=\"z6\" pozice=\"600,600\" visible=\"no\">\n"
    "<img src=\"media/p.bmp\" name=\"alone\" name1=\"7\" pozice=\"300,100\" "
    "ondown=\"zapnipresun\">\n"
    "<img src=\"media/p.bmp\" name=\"pm\" name1=\"8\" pozice=\"400,100\" "
    "ondown=\"zapnipresunluz\">\n"
    "<img src=\"media/t.bmp\" name=\"tm\" name1=\"z8\" pozice=\"600,600\" presouvani=\"on\" "
    "visible=\"no\">\n"
    "</page>\n";

// What a control's press and move handlers received.
struct Recorder {
  // Points are in the receiving control's coordinates, not the window's.
  std::vector<Point> presses;
  std::vector<Point> moves;
  void attach(Control& c) {
    c.onMouseDown = [this](Control&, MouseButton, ShiftState, int x, int y) {
      presses.push_back({x, y});
    };
    c.onMouseMove = [this](Control&, ShiftState s, int x, int y) {
      // Only moves with the left button held count, so the recorded moves are the drag.
      if (s.left) moves.push_back({x, y});
    };
  }
};

class MovableTwins : public ::testing::Test {
 protected:
  void SetUp() override {
    // The 40x30 bitmap for tl and tm is written before start so those twins get that size.
    p.title.writeBmp("media/t.bmp", solidBitmap(40, 30, rgb(0, 0, 255)));
    p.start();
  }
  Window& window() { return p.form().window; }
  // A press as the user makes it: the pointer comes, the button goes down, and the input loop
  // then runs what the press posted.
  void press(Point at, MouseButton button = MouseButton::left) {
    window().mouseMove(at);
    window().mouseDown(at, button);
    // The repeated press reaches the twin only when the posted work runs, so tests read results
    // after this.
    p.platform().runPosted();
  }

  ActionPlayer p{page};
};

TEST_F(MovableTwins, TheTwinTakesThePlaceBesideThePictureAndTheOngoingPress) {
  Recorder twin;
  twin.attach(*p.object("t"));
  press(Point{105, 107});
  EXPECT_FALSE(p.visible("p"));
  EXPECT_TRUE(p.visible("t"));
  // The twin lands at left 98, top 100 with the 20x20 size of p.bmp. The press at 105,107 then
  // arrives at the twin as 7,7.
  EXPECT_EQ(p.object("t")->bounds(), (Rect{98, 100, 118, 120}));
  // clickX and clickY keep the press in window coordinates.
  EXPECT_EQ(p.form().clickX, 105);
  EXPECT_EQ(p.form().clickY, 107);
  EXPECT_EQ(twin.presses, std::vector<Point>{Point(7, 7)});
  window().mouseMove(Point{150, 160});
  window().mouseUp(Point{150, 160}, MouseButton::left);
  // The drag continues on the twin: 150,160 in the window is 52,60 inside a twin at 98,100.
  EXPECT_EQ(twin.moves, std::vector<Point>{Point(52, 60)});
}

TEST_F(MovableTwins, TheLuzTwinIsCentredOnThePressPoint) {
  Recorder twin;
  twin.attach(*p.object("tl"));
  press(Point{210, 112});
  EXPECT_FALSE(p.visible("pl"));
  // Centring the 40x30 twin on 210,112 gives left 190 and top 97, and the press arrives at 20,15,
  // its middle.
  EXPECT_EQ(p.object("tl")->bounds(), (Rect{190, 97, 230, 127}));
  EXPECT_EQ(twin.presses, std::vector<Point>{Point(20, 15)});
}

TEST_F(MovableTwins, AMovableTwinFollowsThePointerWithoutASecondPress) {
  press(Point{410, 112});
  EXPECT_EQ(p.object("tm")->bounds(), (Rect{390, 97, 430, 127}));
  // The twin with presouvani="on" is dragged by the same press: the pointer moves by 50,50 in
  // total, taking the twin from 390,97 to 440,147.
  for (Point at : {Point{430, 130}, Point{460, 162}}) window().mouseMove(at);
  window().mouseUp(Point{460, 162}, MouseButton::left);
  EXPECT_EQ(p.object("tm")->bounds(), (Rect{440, 147, 480, 177}));
  EXPECT_FALSE(p.visible("pm"));
}

TEST_F(MovableTwins, WithoutTwinThePictureOnlyHides) {
  Recorder background;
  background.attach(*p.form().Image1);
  // With no picture named z7, the press goes on to the background Image1 in window coordinates.
  press(Point{305, 105});
  EXPECT_FALSE(p.visible("alone"));
  EXPECT_EQ(background.presses, std::vector<Point>{Point(305, 105)});
}

TEST_F(MovableTwins, APressThatIsNotOfTheLeftButtonIsNotRepeated) {
  Recorder twin;
  twin.attach(*p.object("t"));
  press(Point{105, 107}, MouseButton::right);
  // A right press still swaps in the twin; only the repetition of the press is left out.
  EXPECT_TRUE(p.visible("t"));
  EXPECT_TRUE(twin.presses.empty());
}

}  // namespace
}  // namespace vd
