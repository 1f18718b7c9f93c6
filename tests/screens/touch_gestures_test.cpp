/*
 * Drives TouchGestures with one finger and checks the mouse events a picture control gets: tap,
 * drag, a held finger as right click, extra fingers and cancel. The fixture's control logs each
 * event as text. events() joins and clears the log, so each check sees only what came after the
 * previous one. Time moves only through the headless platform, whose scheduler TouchGestures is
 * given, so hold timing is exact.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/touch_gestures.h"
#include "platform/window.h"

namespace vd {
namespace {

// One finger on a window shown twice enlarged: screen points are twice the page points. A
// control at page pixels 10,10 to 110,110 writes what it gets into a log.
class TouchTest : public ::testing::Test {
 protected:
  TouchTest() {
    window.setBounds(0, 0, 400, 300);
    auto c = window.create<PictureControl>();
    c->setBounds(10, 10, 100, 100);
    // Logged coordinates are relative to the control: screen 60 is page 30, which is 20 inside a
    // control that starts at 10.
    const auto at = [](int x, int y) { return " " + std::to_string(x) + "," + std::to_string(y); };
    c->onMouseDown = [=, this](Control&, MouseButton b, ShiftState, int x, int y) {
      log.push_back((b == MouseButton::left ? "down L" : "down R") + at(x, y));
    };
    c->onMouseUp = [=, this](Control&, MouseButton b, ShiftState, int x, int y) {
      log.push_back((b == MouseButton::left ? "up L" : "up R") + at(x, y));
    };
    // A move with the left button held is logged as a drag.
    c->onMouseMove = [=, this](Control&, ShiftState s, int x, int y) {
      log.push_back((s.left ? "drag" : "move") + at(x, y));
    };
    c->onClick = [this](Control&) { log.push_back("click"); };
    control = c;
  }

  static Point page(double x, double y) { return Point{int(x) / 2, int(y) / 2}; }
  void begin(double x, double y) { touch.begin(x, y, page(x, y)); }
  void move(double x, double y) { touch.move(x, y, page(x, y)); }
  void end(double x, double y) { touch.end(page(x, y)); }

  std::string events() {
    std::string out;
    for (const auto& e : log) out += (out.empty() ? "" : "; ") + e;
    log.clear();
    return out;
  }

  // Members start in declaration order, so the window gets its platform, and the gestures get the
  // window and scheduler, only after these exist.
  HeadlessPlatform platform;
  Window window{platform};
  std::shared_ptr<PictureControl> control;
  TouchGestures touch{window, platform.scheduler()};
  std::vector<std::string> log;
};

// The finger ends 7,8 or -8,-6 screen pixels away, yet down, click and up all come at 20,20, where
// it went down.
TEST_F(TouchTest, ATapIsALeftClickWhereTheFingerWentDownEvenWhenItShakes) {
  const struct {
    const char* what;
    double endX, endY;
  } taps[] = {{"still", 60, 60}, {"shaking a little", 67, 68}, {"shaking the other way", 52, 54}};
  for (const auto& t : taps) {
    begin(60, 60);
    move(t.endX, t.endY);
    end(t.endX, t.endY);
    EXPECT_EQ(events(), "move 20,20; down L 20,20; click; up L 20,20") << t.what;
    EXPECT_FALSE(touch.touching());
  }
}

// Released inside the pressed control, a drag also clicks it, as the mouse does.
TEST_F(TouchTest, AFingerThatMovesFurtherDragsFromWhereItWentDown) {
  begin(60, 60);
  move(70, 60);  // 10 screen pixels: still a tap
  move(73, 60);
  move(100, 90);
  end(120, 90);
  // Leaving the tap range sends the down at the starting point, then the drag. Lifting at 120,90
  // (page 50,35 in the control) adds a drag there before the up.
  EXPECT_EQ(events(),
            "move 20,20; down L 20,20; drag 26,20; drag 40,35; drag 50,35; click; up L 50,35");
  // Lifted where it last moved: no extra move before the release.
  begin(60, 60);
  move(100, 60);
  end(100, 60);
  EXPECT_EQ(events(), "move 20,20; down L 20,20; drag 40,20; click; up L 40,20");
}

TEST_F(TouchTest, ARestingFingerIsARightClickAndTheRestOfItsTouchDoesNothing) {
  begin(60, 60);
  // One millisecond short of holdMs gives only the hover move; at holdMs itself the right press
  // and release come together.
  platform.advance(TouchGestures::holdMs - 1);
  EXPECT_EQ(events(), "move 20,20");
  platform.advance(1);
  EXPECT_EQ(events(), "down R 20,20; up R 20,20");
  move(200, 200);
  end(200, 200);
  platform.advance(5000);
  EXPECT_EQ(events(), "");
  EXPECT_FALSE(touch.touching());
}

// Moving at 300 ms, or lifting then, stops the hold timer: the extra 1000 ms bring no right click.
TEST_F(TouchTest, AFingerThatMovesOrLiftsInTimeIsNoRightClick) {
  begin(60, 60);
  platform.advance(300);
  move(100, 60);
  platform.advance(1000);
  end(100, 60);
  EXPECT_EQ(events(), "move 20,20; down L 20,20; drag 40,20; click; up L 40,20");
  begin(60, 60);
  platform.advance(300);
  end(60, 60);
  platform.advance(1000);
  begin(60, 60);
  platform.advance(300);
  end(60, 60);
  EXPECT_EQ(events(),
            "move 20,20; down L 20,20; click; up L 20,20; "
            "move 20,20; down L 20,20; click; up L 20,20");
}

// The second finger at 150,150 is ignored. Cancelling a drag releases at the last drag point,
// 40,40, and frees the capture.
TEST_F(TouchTest, FurtherFingersAreIgnoredAndACancelledDragEndsWhereItWas) {
  begin(60, 60);
  begin(150, 150);
  move(100, 100);
  touch.cancel();
  EXPECT_EQ(events(), "move 20,20; down L 20,20; drag 40,40; up L 40,40");
  EXPECT_EQ(window.captured(), nullptr);
  begin(60, 60);
  touch.cancel();
  platform.advance(5000);
  EXPECT_EQ(events(), "move 20,20") << "a cancelled tap neither clicks nor becomes a right click";
}

}  // namespace
}  // namespace vd
