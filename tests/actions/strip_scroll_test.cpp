/*
 * Tests the abiotprav and abiotlev commands, which move a named strip picture sideways by 15
 * pixels per step until it reaches a limit. Each step also moves the texts whose name1 is exactly
 * "pruh" and shows or hides the arrow pictures "leva" and "prava". Pressing a picture runs its
 * ondown once at once, and Timer4 repeats that line's ondown every 50 ms until abiotoff runs or
 * the page changes.
 */
#include <gtest/gtest.h>

#include "platform/window.h"
#include "tests/actions/action_player.h"

namespace vd {
namespace {

using testing::ActionPlayer;
using testing::solidBitmap;

// The strip "pas" is 2000 pixels wide and "uzky" 900, both starting at left 28. "leva" starts
// hidden.
constexpr const char* pages =
    "<page pagename=\"one\">\n"
    "<img src=\"media/pas.bmp\" name=\"pas\" pozice=\"28,300\">\n"
    "<img src=\"media/uzky.bmp\" name=\"uzky\" pozice=\"28,400\">\n"
    "<img src=\"media/p.bmp\" name=\"leva\" name1=\"leva\" pozice=\"0,320\" visible=\"no\">\n"
    "<img src=\"media/p.bmp\" name=\"prava\" name1=\"prava\" pozice=\"1000,320\">\n"
    "<text name=\"t1\" name1=\"pruh\" obsah=\"a\" pozice=\"100,310\">\n"
    "<text name=\"t2\" name1=\"Pruh\" obsah=\"b\" pozice=\"200,310\">\n"
    "<img src=\"media/p.bmp\" name=\"vpravo\" pozice=\"990,500\" ondown=\"abiotprav-pas\" "
    "onup=\"abiotoff\">\n"
    "<img src=\"media/p.bmp\" name=\"vlevo\" pozice=\"10,500\" ondown=\"abiotlev-pas\" "
    "onup=\"abiotoff\">\n"
    "<img src=\"media/p.bmp\" name=\"bez\" pozice=\"500,500\" ondown=\"abiotprav-nic\">\n"
    "</page>\n"
    "<page pagename=\"two\">\n"
    "</page>\n";

class StripScroll : public ::testing::Test {
 protected:
  void SetUp() override {
    // The strip bitmaps are written before start so the pictures get these widths.
    p.title.writeBmp("media/pas.bmp", solidBitmap(2000, 50, rgb(0, 128, 0)));
    p.title.writeBmp("media/uzky.bmp", solidBitmap(900, 50, rgb(0, 0, 128)));
    p.start();
  }
  int left(const char* name) { return p.object(name)->left(); }
  Window& window() { return p.form().window; }

  ActionPlayer p{pages};
};

TEST_F(StripScroll, HoldingTheArrowScrollsEvery50MsUntilTheEnd) {
  const Point arrow = p.at("vpravo");
  window().mouseDown(arrow, MouseButton::left);
  // The press runs one step at once: 28 - 15 = 13, and t1 moves the same 15 pixels from 100 to 85.
  EXPECT_EQ(left("pas"), 13);
  EXPECT_EQ(left("t1"), 85);
  EXPECT_EQ(left("t2"), 200);  // name1 compared exactly
  EXPECT_TRUE(p.visible("leva"));
  EXPECT_TRUE(p.visible("prava"));
  p.platform().advance(50);
  // One 50 ms tick is one more step: 13 - 15 = -2.
  EXPECT_EQ(left("pas"), -2);
  p.platform().advance(50 * 80);
  // The strip stops at -1004, where its right edge is at -1004 + 2000 = 996. t1 has then moved by
  // the same 1032 pixels, and prava is hidden.
  EXPECT_EQ(left("pas"), -1004);
  EXPECT_EQ(left("t1"), 100 - 1032);
  EXPECT_TRUE(p.visible("leva"));
  EXPECT_FALSE(p.visible("prava"));

  window().mouseUp(arrow, MouseButton::left);
  // abiotoff on release stops the repetition.
  EXPECT_FALSE(p.form().Timer4.enabled());
  window().mouseDown(p.at("vlevo"), MouseButton::left);
  window().mouseUp(p.at("vlevo"), MouseButton::left);
  p.platform().advance(500);
  // One step back to the right, -1004 + 15 = -989, happens on the press. The release stops it, so
  // 500 ms adds nothing, and prava is shown again.
  EXPECT_EQ(left("pas"), -989);
  EXPECT_TRUE(p.visible("prava"));
}

TEST_F(StripScroll, TheStripStopsAtItsLimits) {
  p.run("abiotprav-uzky");  // narrower than the window: its right edge goes to 996
  // A strip narrower than the window is moved so its right edge is at 996: 996 - 900 = 96. Both
  // arrows end up hidden.
  EXPECT_EQ(left("uzky"), 96);
  EXPECT_FALSE(p.visible("prava"));
  EXPECT_FALSE(p.visible("leva"));
  p.object("pas")->setLeft(20);
  p.run("abiotlev-pas");
  // Moving right stops at left 28; from 20 that is one step cut short by the limit.
  EXPECT_EQ(left("pas"), 28);
  EXPECT_FALSE(p.visible("leva"));
  EXPECT_TRUE(p.visible("prava"));
}

TEST_F(StripScroll, TheRepetitionRunsTheOwnLinesOndownUntilStoppedOrThePageChanges) {
  // A strip that is not on the page: the repetition starts all the same.
  window().mouseDown(p.at("bez"), MouseButton::left);
  window().mouseUp(p.at("bez"), MouseButton::left);
  EXPECT_TRUE(p.form().Timer4.enabled());
  // The interval is 50 ms and the tag keeps the pressed line, whose ondown each tick runs again.
  EXPECT_EQ(p.form().Timer4.interval(), 50);
  EXPECT_EQ(p.form().Timer4.tag, p.line("bez"));
  p.platform().advance(500);
  EXPECT_TRUE(p.form().Timer4.enabled());
  p.run("abiotoff");
  EXPECT_FALSE(p.form().Timer4.enabled());

  window().mouseDown(p.at("vpravo"), MouseButton::left);
  p.platform().advance(100);
  // The press and two ticks make three steps: 28 - 3 * 15 = -17.
  EXPECT_EQ(left("pas"), -17);
  p.run("ns-two");
  p.platform().advance(500);
  // Changing the page stops Timer4 without abiotoff.
  EXPECT_FALSE(p.form().Timer4.enabled());
  EXPECT_TRUE(p.messages().empty());
}

}  // namespace
}  // namespace vd
