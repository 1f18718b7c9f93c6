/*
 * Tests how mouse input on page elements runs the actions in their attributes. Some tests record
 * which actions ran through the stacking order of u, c and d, since each action raises one of
 * them; others check which of x, y and z got hidden. They cover the order of down, click and up, a
 * release outside the element, the right button, the kept press point, movable elements that start
 * a drag instead of their down action, moveAll applied to elements built later, enter and leave
 * for texts only, move actions, and hints and cursors read from the line. showPage rebuilds a page
 * so that later settings take effect.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "page/form.h"
#include "page/page_switching.h"
#include "platform/text_encoding.h"
#include "platform/window.h"
#include "tests/actions/action_player.h"

namespace vd {
namespace {

using testing::ActionPlayer;

// u, c and d start in that stacking order; "all" raises each from one of its events.
// x, y and z are hidden by the events of "buttons" and others.
constexpr const char* eventsPage =
    "<page pagename=\"one\">\n"
    "<img src=\"media/p.bmp\" name=\"u\" pozice=\"10,100\">\n"
    "<img src=\"media/p.bmp\" name=\"c\" pozice=\"40,100\">\n"
    "<img src=\"media/p.bmp\" name=\"d\" pozice=\"70,100\">\n"
    "<img src=\"media/p.bmp\" name=\"all\" pozice=\"200,100\" velikost=\"40,40\" "
    "ondown=\"onobrtop-d\" onclick=\"onobrtop-c\" onup=\"onobrtop-u\">\n"
    "<img src=\"media/p.bmp\" name=\"x\" pozice=\"10,200\">\n"
    "<img src=\"media/p.bmp\" name=\"y\" pozice=\"40,200\">\n"
    "<img src=\"media/p.bmp\" name=\"z\" pozice=\"70,200\">\n"
    "<img src=\"media/p.bmp\" name=\"buttons\" pozice=\"200,200\" ondown=\"offobr-x\" "
    "onup=\"offobr-y\" onclick=\"offobr-z\">\n"
    "<img src=\"media/p.bmp\" name=\"mover\" pozice=\"300,200\" ondown=\"offobr-x\" "
    "presouvani=\"On\">\n"
    "<img src=\"media/p.bmp\" name=\"hover\" pozice=\"400,200\" onover=\"offobr-x\" "
    "onout=\"offobr-y\">\n"
    "<text name=\"label\" pozice=\"500,200\" velikost=\"60,20\" obsah=\"Ahoj\" "
    "onover=\"offobr-x\" onout=\"offobr-y\">\n"
    "<img src=\"media/p.bmp\" name=\"moving\" pozice=\"600,200\" onmove=\"offobr-z\">\n"
    "<img src=\"media/p.bmp\" name=\"tip\" pozice=\"10,300\" hint=\"staytop\" cursor=\"HAND\">\n"
    "<img src=\"media/p.bmp\" name=\"tip2\" pozice=\"40,300\" hint=\"StayTop\" cursor=\"arrow\">\n"
    "</page>\n"
    "<page pagename=\"two\">\n"
    "<img src=\"media/p.bmp\" name=\"x\" pozice=\"10,200\">\n"
    "<img src=\"media/p.bmp\" name=\"plain\" pozice=\"300,200\" ondown=\"offobr-x\">\n"
    "</page>\n";

class EventBinding : public ::testing::Test {
 protected:
  void SetUp() override { p.start(); }

  // The place of the object among the window's graphic controls (higher lies on top).
  long stackPlace(const char* name) {
    const auto& children = p.form().window.graphicChildren();
    const Control* object = p.object(name);
    const auto it = std::find_if(children.begin(), children.end(),
                                 [&](const auto& child) { return child.get() == object; });
    return it - children.begin();
  }

  // Names of u, c and d from the bottom to the top of the stack.
  std::string stackOrder() {
    // Sorting the three letters by stack place gives them from bottom to top.
    std::string order = "ucd";
    std::sort(order.begin(), order.end(), [&](char a, char b) {
      return stackPlace(std::string(1, a).c_str()) < stackPlace(std::string(1, b).c_str());
    });
    return order;
  }

  Window& window() { return p.form().window; }

  ActionPlayer p{eventsPage};
};

TEST_F(EventBinding, APressAndReleaseRunDownClickAndUpInThatOrder) {
  // Down raises d, click raises c, up raises u, so the order ends as d, c, u from the bottom.
  ASSERT_EQ(stackOrder(), "ucd");
  p.click("all");
  EXPECT_EQ(stackOrder(), "dcu");
}

TEST_F(EventBinding, AReleaseOutsideTheObjectGivesNoClick) {
  // The press raises d, which is already on top, so the order is unchanged.
  window().mouseDown(p.at("all"), MouseButton::left);
  window().mouseUp(Point{900, 700}, MouseButton::left);
  // u ends on top and c stays below d: the up action ran after a release outside the element, but
  // the click action did not.
  EXPECT_EQ(stackOrder(), "cdu");
}

TEST_F(EventBinding, TheRightButtonRunsDownAndUpButNoClick) {
  // Down hides x and up hides y, while z stays visible because the right button gives no click.
  p.click("buttons", MouseButton::right);
  EXPECT_FALSE(p.visible("x"));
  EXPECT_FALSE(p.visible("y"));
  EXPECT_TRUE(p.visible("z"));
}

TEST_F(EventBinding, ThePressPointOfARoutedDownIsKept) {
  // Point (3, 4) in the object's own coordinates is stored as the press point, and the down action
  // still runs.
  window().mouseDown(p.at("buttons", 3, 4), MouseButton::left);
  EXPECT_EQ(p.form().clickX, 3);
  EXPECT_EQ(p.form().clickY, 4);
  EXPECT_FALSE(p.visible("x"));
}

TEST_F(EventBinding, AMovableElementStartsADragInsteadOfItsDownAction) {
  // presouvani="On" makes the press grab the element at (5, 6), so neither the down action nor the
  // press point is set.
  window().mouseDown(p.at("mover", 5, 6), MouseButton::left);
  EXPECT_TRUE(p.visible("x"));
  EXPECT_EQ(p.form().grabPoint, (Point{5, 6}));
  EXPECT_EQ(p.form().clickX, 0);
}

TEST_F(EventBinding, AfterMoveAllEveryElementBuiltLaterIsMovable) {
  showPage(p.form(), "two", 0);
  p.click("plain");
  EXPECT_FALSE(p.visible("x"));  // routed while moveAll is 0

  // moveAll is read when elements are built, so the page is rebuilt after setting it.
  p.form().moveAll = 1;
  showPage(p.form(), "two", 0);
  p.click("plain");
  // plain now starts a drag instead of running its down action, so x stays visible.
  EXPECT_TRUE(p.visible("x"));
}

TEST_F(EventBinding, OnlyTextsRunTheirActionsOnEnterAndLeave) {
  // The image "hover" has onover and onout, but entering and leaving it runs neither.
  window().mouseMove(p.at("hover"));
  window().mouseMove(Point{900, 700});
  EXPECT_TRUE(p.visible("x"));
  EXPECT_TRUE(p.visible("y"));

  ASSERT_NE(p.text("label"), nullptr);
  window().mouseMove(p.at("label"));
  // Entering the text runs its onover, which hides x; its onout waits for the leave.
  EXPECT_FALSE(p.visible("x"));
  EXPECT_TRUE(p.visible("y"));
  window().mouseMove(Point{900, 700});
  EXPECT_FALSE(p.visible("y"));
}

TEST_F(EventBinding, MovingOverAnObjectRunsItsMoveAction) {
  // Moving over the element runs its onmove, which hides z.
  window().mouseMove(p.at("moving"));
  EXPECT_FALSE(p.visible("z"));
}

TEST_F(EventBinding, TooltipsAndCursorsComeFromTheLine) {
  Control* tip = p.object("tip");
  ASSERT_NE(tip, nullptr);
  // The exact hint "staytop" is replaced by a CP1250 text that shows the current stay-on-top
  // state, and the hint is switched on.
  EXPECT_EQ(tip->hint, utf8ToCp1250("Okno vždy navrchu [ne]"));
  EXPECT_TRUE(tip->showHint);
  EXPECT_EQ(tip->cursor, Cursor::hand);
  EXPECT_EQ(p.object("tip2")->hint, "StayTop");  // only the exact word is replaced
  // cursor="arrow" gives the standard cursor, while "HAND" gives the hand.
  EXPECT_EQ(p.object("tip2")->cursor, Cursor::standard);
  EXPECT_FALSE(p.object("x")->showHint);

  // The hint text is made when the page is built, so the page is rebuilt after stayOnTop changes.
  window().stayOnTop = true;
  showPage(p.form(), "one", 0);
  EXPECT_EQ(p.object("tip")->hint, utf8ToCp1250("Okno vždy navrchu [ano]"));
}

}  // namespace
}  // namespace vd
