/*
 * Drives mouse input through a headless Window and checks which control receives each event, in
 * what order and in which coordinates. InputTest creates controls with window.create, sets their
 * bounds and, through record, hooks each mouse callback to append a line to log. The tests call
 * window.mouseDown, mouseMove and mouseUp, then compare the string from events(), which joins and
 * clears the log and drops enter and leave unless asked for them. Some tests replace a recorded
 * handler to make it throw, destroy its own control or call repressMouse.
 */
#include <gtest/gtest.h>

#include <climits>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/window.h"

namespace vd {
namespace {

std::string buttonName(MouseButton b) {
  // Any button other than left or right is printed as "M".
  return b == MouseButton::left ? "L" : b == MouseButton::right ? "R" : "M";
}

std::string held(ShiftState s) {
  // Held buttons are listed in a fixed L, R, M order; none gives an empty string, hence the double
  // space in "move  70,70".
  return std::string(s.left ? "L" : "") + (s.right ? "R" : "") + (s.middle ? "M" : "");
}

// A window whose controls write every event they get into a log.
class InputTest : public testing::Test {
 protected:
  InputTest() { window.setBounds(0, 0, 200, 200); }

  // Defaults to a graphic PictureControl; passing Panel gives a windowed control.
  template <class T = PictureControl>
  std::shared_ptr<T> control(const std::string& name, Rect r, Container* parent = nullptr) {
    auto c = window.create<T>(parent);
    // Rect holds left, top, right and bottom, so Rect{10, 10, 50, 50} becomes a 40x40 control at
    // 10,10.
    c->setBounds(r.left, r.top, r.width(), r.height());
    record(*c, name);
    return c;
  }

  void record(Control& c, const std::string& name) {
    const auto at = [](int x, int y) { return " " + std::to_string(x) + "," + std::to_string(y); };
    // The name is captured by copy, so the handlers still work after control() returns.
    c.onMouseDown = [=, this](Control&, MouseButton b, ShiftState, int x, int y) {
      log.push_back(name + " down " + buttonName(b) + at(x, y));
    };
    c.onMouseUp = [=, this](Control&, MouseButton b, ShiftState, int x, int y) {
      log.push_back(name + " up " + buttonName(b) + at(x, y));
    };
    c.onMouseMove = [=, this](Control&, ShiftState s, int x, int y) {
      log.push_back(name + " move " + held(s) + at(x, y));
    };
    c.onClick = [=, this](Control&) { log.push_back(name + " click"); };
    c.onMouseEnter = [=, this](Control&) { log.push_back(name + " enter"); };
    c.onMouseLeave = [=, this](Control&) { log.push_back(name + " leave"); };
  }

  // The events logged since the last call, without enter and leave unless `hover`.
  std::string events(bool hover = false) {
    std::string out;
    for (const auto& e : log) {
      const bool isHover = e.ends_with(" enter") || e.ends_with(" leave");
      if (isHover && !hover) continue;
      out += (out.empty() ? "" : "; ") + e;
    }
    // Clearing makes each call report only what happened since the previous call.
    log.clear();
    return out;
  }

  void click(Point p, MouseButton b = MouseButton::left) {
    window.mouseDown(p, b);
    window.mouseUp(p, b);
  }

  HeadlessPlatform platform;
  Window window{platform};
  std::vector<std::string> log;
};

TEST_F(InputTest, LeftPressAndReleaseGiveDownClickUp) {
  control("a", Rect{10, 10, 50, 50});
  click(Point{15, 17});
  // The left button's click comes between the down and up handlers; 15,17 minus the origin 10,10
  // gives 5,7.
  EXPECT_EQ(events(), "a down L 5,7; a click; a up L 5,7");
}

// A pointer far outside the window (as a script may place it) reaches a control at a place
// bounded like the controls' own coordinates, never overflowing on the way.
TEST_F(InputTest, APointerFarOutsideTheWindowIsBounded) {
  control("a", Rect{100, 100, 110, 110});
  window.mouseDown(Point{105, 105}, MouseButton::left);
  window.mouseMove(Point{INT_MIN, INT_MAX});
  window.mouseUp(Point{INT_MAX, INT_MIN}, MouseButton::left);
  // The expected values match a window-space bound of plus or minus 1<<28 (268435456) less the
  // control's origin 100, so the low value is -268435556 and the high one 268435356.
  const std::string low = std::to_string(-(1 << 28) - 100);
  const std::string high = std::to_string((1 << 28) - 100);
  EXPECT_EQ(events(),
            "a down L 5,5; a move L " + low + "," + high + "; a up L " + high + "," + low);
}

TEST_F(InputTest, OtherButtonsGiveNoClick) {
  control("a", Rect{10, 10, 50, 50});
  click(Point{15, 17}, MouseButton::right);
  click(Point{15, 17}, MouseButton::middle);
  // Neither the right nor the middle button produces a click.
  EXPECT_EQ(events(), "a down R 5,7; a up R 5,7; a down M 5,7; a up M 5,7");
}

TEST_F(InputTest, WindowedControlsLieAboveGraphicOnes) {
  control<Panel>("panel", Rect{50, 50, 150, 150});
  // At 60,60 the panel wins although the picture was created later; 190,190 hits no control, so
  // nothing is logged for it.
  control("picture", Rect{0, 0, 100, 100});  // created later, still below the panel
  click(Point{60, 60});
  click(Point{10, 10});
  click(Point{190, 190});
  EXPECT_EQ(events(),
            "panel down L 10,10; panel click; panel up L 10,10; "
            "picture down L 10,10; picture click; picture up L 10,10");
}

TEST_F(InputTest, BringToFrontReordersOnlyWithinItsKind) {
  auto panel = control<Panel>("panel", Rect{0, 0, 20, 20});
  auto a = control("a", Rect{0, 0, 50, 50});
  control("b", Rect{0, 0, 50, 50});
  a->bringToFront();
  window.mouseDown(Point{30, 30}, MouseButton::left);
  window.mouseUp(Point{30, 30}, MouseButton::left);
  window.mouseDown(Point{5, 5}, MouseButton::left);
  // 30,30 lies only in the pictures, where a is now above b; 5,5 lies in the panel, still above
  // both. The last press has no release, so no click yet.
  EXPECT_EQ(events(), "a down L 30,30; a click; a up L 30,30; panel down L 5,5");
}

TEST_F(InputTest, ControlsInsideAPanelGetTheirOwnCoordinates) {
  auto panel = control<Panel>("panel", Rect{100, 100, 180, 180});
  control("inner", Rect{10, 20, 30, 40}, panel.get());
  // 115,125 minus the panel origin 100,100 and the inner origin 10,20 gives 5,5; 105,105 misses
  // inner and reaches the panel at 5,5.
  click(Point{115, 125});
  click(Point{105, 105});
  EXPECT_EQ(events(),
            "inner down L 5,5; inner click; inner up L 5,5; "
            "panel down L 5,5; panel click; panel up L 5,5");
}

TEST_F(InputTest, SetParentMovesAControlOnTopOfItsKindInTheNewContainer) {
  auto panel = control<Panel>("panel", Rect{100, 100, 180, 180});
  control("old", Rect{0, 0, 40, 40}, panel.get());
  auto moved = control("moved", Rect{10, 10, 30, 30});
  moved->setParent(*panel);
  EXPECT_EQ(moved->parent(), panel.get());
  // The moved control becomes the last, topmost, of the panel's graphic children, leaving the
  // window none.
  EXPECT_EQ(panel->graphicChildren().back().get(), moved.get());
  EXPECT_EQ(window.graphicChildren().size(), 0u);
  // The bounds stay relative to the new parent, so 10,10 inside the panel at 100,100 gives
  // 110,110.
  EXPECT_EQ((moved->windowOrigin()), (Point{110, 110}));
  click(Point{115, 115});
  EXPECT_EQ(events(), "moved down L 5,5; moved click; moved up L 5,5");
}

TEST_F(InputTest, DisabledAndHiddenControlsLetThePressThrough) {
  control("photo", Rect{0, 0, 100, 100});
  auto cover = control("cover", Rect{0, 0, 100, 100});
  auto panel = control<Panel>("panel", Rect{50, 50, 100, 100});
  control("inPanel", Rect{0, 0, 50, 50}, panel.get());
  // A disabled control, and a disabled panel together with its child, let the press reach photo
  // beneath; hiding them does the same.
  cover->setEnabled(false);
  panel->setEnabled(false);
  click(Point{10, 10});
  click(Point{60, 60});
  cover->setEnabled(true);
  cover->hide();
  panel->setEnabled(true);
  panel->hide();
  click(Point{60, 60});
  window.mouseMove(Point{70, 70});
  EXPECT_EQ(events(),
            "photo down L 10,10; photo click; photo up L 10,10; "
            "photo down L 60,60; photo click; photo up L 60,60; "
            "photo down L 60,60; photo click; photo up L 60,60; photo move  70,70");
}

TEST_F(InputTest, ThePressedControlCapturesMovesAndReleaseEvenOutside) {
  control("a", Rect{10, 10, 30, 30});
  control("b", Rect{100, 100, 150, 150});
  window.mouseDown(Point{15, 15}, MouseButton::left);
  // The pressed control keeps getting moves and the release, in its own coordinates: 120 minus 10
  // gives 110.
  window.mouseMove(Point{120, 130});
  window.mouseUp(Point{120, 130}, MouseButton::left);
  // After the release the capture is over, so the next move reaches b at 121-100 = 21.
  window.mouseMove(Point{121, 130});
  EXPECT_EQ(events(), "a down L 5,5; a move L 110,120; a up L 110,120; b move  21,30");
  window.mouseDown(Point{15, 15}, MouseButton::left);
  window.mouseMove(Point{120, 130});
  // A click fires only when the release lands back inside the pressed control.
  window.mouseUp(Point{16, 16}, MouseButton::left);  // back inside: a click
  EXPECT_EQ(events(), "a down L 5,5; a move L 110,120; a click; a up L 6,6");
}

TEST_F(InputTest, ReleasingAnotherButtonDuringADragKeepsTheCapture) {
  control("a", Rect{10, 10, 30, 30});
  control("b", Rect{100, 100, 150, 150});
  window.mouseDown(Point{15, 15}, MouseButton::left);
  window.mouseMove(Point{120, 130});
  // A second button pressed during the drag also goes to the captured control, and the capture
  // survives its release.
  window.mouseDown(Point{120, 130}, MouseButton::right);
  window.mouseUp(Point{120, 130}, MouseButton::right);
  window.mouseMove(Point{125, 135});
  window.mouseUp(Point{125, 135}, MouseButton::left);
  EXPECT_EQ(events(),
            "a down L 5,5; a move L 110,120; a down R 110,120; a up R 110,120; "
            "a move L 115,125; a up L 115,125");
}

TEST_F(InputTest, MovesCarryTheButtonsHeld) {
  control("a", Rect{0, 0, 100, 100});
  window.mouseMove(Point{1, 1});
  window.mouseDown(Point{1, 1}, MouseButton::right);
  window.mouseMove(Point{2, 2});
  window.mouseDown(Point{2, 2}, MouseButton::left);
  // Both buttons are down here, so the move reports "LR".
  window.mouseMove(Point{3, 3});
  window.mouseUp(Point{3, 3}, MouseButton::right);
  window.mouseMove(Point{4, 4});
  EXPECT_EQ(events(),
            "a move  1,1; a down R 1,1; a move R 2,2; a down L 2,2; a move LR 3,3; a up R 3,3; "
            "a move L 4,4");
}

TEST_F(InputTest, EnterAndLeaveFireOnceEach) {
  control("a", Rect{0, 0, 50, 50});
  control("b", Rect{50, 0, 100, 50});
  // 150 lies outside both controls, so b gets its leave there.
  for (int x : {10, 20, 30, 60, 70, 150}) window.mouseMove(Point{x, 10});
  window.mouseMove(Point{10, 10});
  // mouseLeft sends the leave to the control under the pointer.
  window.mouseLeft();
  std::vector<std::string> hover;
  for (const auto& e : log) {
    if (e.find(" move") == std::string::npos) hover.push_back(e);
  }
  EXPECT_EQ(hover, (std::vector<std::string>{"a enter", "a leave", "b enter", "b leave", "a enter",
                                             "a leave"}));
}

TEST_F(InputTest, DisabledWindowIgnoresAllInput) {
  control("a", Rect{0, 0, 50, 50});
  window.setEnabled(false);
  window.mouseMove(Point{10, 10});
  window.mouseDown(Point{10, 10}, MouseButton::left);
  window.mouseMove(Point{11, 11});
  window.mouseUp(Point{11, 11}, MouseButton::left);
  // While disabled, not even enter is delivered.
  EXPECT_EQ(events(true), "");
  window.setEnabled(true);
  click(Point{12, 12});
  // Enter comes first because the press itself brings the pointer onto a.
  EXPECT_EQ(events(true), "a enter; a down L 12,12; a click; a up L 12,12");
}

TEST_F(InputTest, AControlDestroyedByItsOwnHandlerGetsNothingMore) {
  auto a = control("a", Rect{0, 0, 50, 50});
  control("b", Rect{0, 0, 50, 50});
  // controlAt gives the topmost control at the point, here b, created after a.
  auto b = window.controlAt(Point{1, 1});
  b->onMouseDown = [this](Control& self, MouseButton, ShiftState, int, int) {
    window.destroy(self);
    self.tag = 7;  // still alive while its handler runs
    log.push_back("b destroyed itself");
  };
  window.mouseDown(Point{1, 1}, MouseButton::left);
  window.mouseMove(Point{2, 2});
  window.mouseUp(Point{2, 2}, MouseButton::left);
  // b's recording handler was replaced, so no "b down"; the move and release then reach a, the
  // control now under the pointer, with no click since a was not pressed.
  EXPECT_EQ(events(), "b destroyed itself; a move L 2,2; a up L 2,2");
  EXPECT_EQ(window.graphicChildren().size(), 1u);
}

TEST_F(InputTest, DestroyingAPanelRemovesWhatLiesInside) {
  auto panel = control<Panel>("panel", Rect{0, 0, 100, 100});
  auto inner = control("inner", Rect{0, 0, 50, 50}, panel.get());
  window.mouseDown(Point{5, 5}, MouseButton::left);
  // Destroying the panel during the press detaches inner, so the release reaches nobody.
  window.destroy(*panel);
  window.mouseUp(Point{5, 5}, MouseButton::left);
  EXPECT_EQ(inner->window(), nullptr);
  // With no control at the point, controlAt returns the window itself.
  EXPECT_EQ(window.controlAt(Point{5, 5}), &window);
  EXPECT_EQ(events(), "inner down L 5,5");
}

TEST_F(InputTest, ErrorsInAHandlerReachTheErrorHandlerAndInputGoesOn) {
  std::vector<std::string> errors;
  platform.onError = [&](const std::exception& e) { errors.push_back(e.what()); };
  auto a = control("a", Rect{0, 0, 50, 50});
  a->onMouseDown = [](Control&, MouseButton, ShiftState, int, int) {
    throw std::runtime_error("broken");
  };
  click(Point{5, 5});
  EXPECT_EQ(errors, std::vector<std::string>{"broken"});
  // The exception goes to platform.onError and the click and release still arrive; the down line
  // is missing only because the throwing handler replaced the recording one.
  EXPECT_EQ(events(), "a click; a up L 5,5");
}

TEST_F(InputTest, RepressDeliversAFreshPressToTheControlNowUnderThePointer) {
  auto original = control("original", Rect{10, 10, 60, 60});
  auto twin = control("twin", Rect{0, 0, 100, 100});
  twin->hide();
  original->bringToFront();
  original->onMouseDown = [&](Control&, MouseButton, ShiftState, int, int) {
    log.push_back("original down");
    original->hide();
    twin->show();
    // Called from inside the down handler; the fresh press happens only when posted work runs.
    window.repressMouse();
  };
  window.mouseDown(Point{20, 20}, MouseButton::left);
  EXPECT_EQ(events(), "original down");
  platform.runPosted();
  window.mouseMove(Point{30, 30});
  window.mouseUp(Point{30, 30}, MouseButton::left);
  // The repress first releases original at its old place, 20-10 = 10, then presses twin in its own
  // coordinates; twin then holds the capture and gets the click.
  EXPECT_EQ(events(),
            "original up L 10,10; twin down L 20,20; twin move L 30,30; twin click; "
            "twin up L 30,30");
}

TEST_F(InputTest, RepressAfterTheButtonWasLetGoDoesNothing) {
  auto a = control("a", Rect{0, 0, 50, 50});
  window.mouseDown(Point{5, 5}, MouseButton::left);
  // The release arrives before the posted work runs, so the repress finds no held button and does
  // nothing.
  window.repressMouse();
  window.mouseUp(Point{5, 5}, MouseButton::left);
  platform.runPosted();
  window.mouseMove(Point{6, 6});
  EXPECT_EQ(events(), "a down L 5,5; a click; a up L 5,5; a move  6,6");
}

TEST_F(InputTest, CursorAndHintComeFromTheControlUnderThePointer) {
  auto panel = control<Panel>("panel", Rect{0, 0, 100, 100});
  auto inner = control("inner", Rect{0, 0, 50, 50}, panel.get());
  panel->cursor = Cursor::hand;
  inner->hint = "tip";
  window.mouseMove(Point{10, 10});
  // inner sets no cursor, so the cursor of the panel it lies in is used.
  EXPECT_EQ(window.effectiveCursor(), Cursor::hand);  // from the panel it lies in
  EXPECT_EQ(window.hintAtPointer(), "");              // hint display off
  inner->showHint = true;
  EXPECT_EQ(window.hintAtPointer(), "tip");
  platform.setApplicationCursor(Cursor::hourglass);
  // An application cursor overrides the control's cursor.
  EXPECT_EQ(window.effectiveCursor(), Cursor::hourglass);
  platform.setApplicationCursor(Cursor::standard);
  window.mouseMove(Point{150, 150});
  EXPECT_EQ(window.effectiveCursor(), Cursor::standard);
}

}  // namespace
}  // namespace vd
