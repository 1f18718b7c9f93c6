#include <gtest/gtest.h>

#include "platform/window.h"
#include "tests/actions/action_player.h"

namespace vd {
namespace {

using testing::ActionPlayer;

// Dragging the window by its bar on a 1280 x 1024 desktop, where the window starts at 128, 128.
// Mouse positions are in window coordinates, as the window reports them while it moves.
class WindowMoving : public ::testing::Test {
 protected:
  void SetUp() override {
    p.start();
    p.platform().screen = Size{1280, 1024};
    p.form().window.setBounds(128, 128, 1024, 768);
  }
  Window& window() { return p.form().window; }
  Point place() { return Point{window().left(), window().top()}; }
  // Presses the bar at (500, 5) and moves the pointer to `to`.
  void dragBar(Point to, MouseButton button = MouseButton::left) {
    window().mouseDown(Point{500, 5}, button);
    window().mouseMove(to);
    window().mouseUp(to, button);
  }

  ActionPlayer p{"<page pagename=\"one\">\n</page>\n"};
};

TEST_F(WindowMoving, TheWindowFollowsThePressPoint) {
  dragBar(Point{540, 25});
  EXPECT_EQ(place(), (Point{168, 148}));
  dragBar(Point{490, 0});
  EXPECT_EQ(place(), (Point{158, 143}));
}

TEST_F(WindowMoving, TheRightButtonDoesNotMoveIt) {
  dragBar(Point{540, 25}, MouseButton::right);
  EXPECT_EQ(place(), (Point{128, 128}));
}

TEST_F(WindowMoving, TheBarStaysOnTheDesktopWithItsHeightAndAGripOfItsWidth) {
  // The bar is 974 x 15 at the window's top-left; 60 pixels of its width stay reachable.
  const struct {
    Point to;
    Point place;
  } cases[] = {
      {{-3000, -900}, {-914, 0}},
      {{5000, 5000}, {1220, 1009}},
      {{500, -200}, {128, 0}},
  };
  for (const auto& c : cases) {
    window().setBounds(128, 128, 1024, 768);
    dragBar(c.to);
    EXPECT_EQ(place(), c.place) << c.to.x << "," << c.to.y;
  }
}

TEST_F(WindowMoving, WhereTheProgramMayNotPlaceItsWindowTheWindowSystemMovesIt) {
  p.platform().mayPlaceWindows = false;
  dragBar(Point{540, 25});
  EXPECT_EQ(p.platform().systemMovesStarted, 1);
  EXPECT_EQ(place(), (Point{128, 128}));
}

}  // namespace
}  // namespace vd
