/*
 * Tests deferral of page switches and the repeat timer. A switch requested by an event is held
 * until the next tick of Timer1, whose interval is 1; meanwhile the window is disabled and shows
 * the hourglass. On the tick the action is reread from the element's attribute and run, and the
 * window becomes usable again. Timer4 repeats an element's down action every 50 ms, and a failing
 * repeat is reported once and stops. The headless platform's clock is moved on with advance.
 */
#include <gtest/gtest.h>

#include "actions/action_call.h"
#include "actions/deferral.h"
#include "document/taplikace.h"
#include "platform/window.h"
#include "tests/actions/action_player.h"

namespace vd {
namespace {

using testing::ActionPlayer;

// Page "Two" is reached by "ns-TWO" and "ns-two", so the tests expect page names to match
// regardless of case; "bad" runs panelon without its argument.
constexpr const char* pages =
    "<page pagename=\"one\">\n"
    "<img src=\"media/p.bmp\" name=\"go\" pozice=\"10,100\" onclick=\"ns-TWO\">\n"
    "<img src=\"media/p.bmp\" name=\"a\" pozice=\"40,100\">\n"
    "<img src=\"media/p.bmp\" name=\"rep\" pozice=\"70,100\" ondown=\"onoffobr-a\">\n"
    "<img src=\"media/p.bmp\" name=\"bad\" pozice=\"100,100\" ondown=\"panelon\">\n"
    "</page>\n"
    "<page pagename=\"Two\">\n"
    "<img src=\"media/p.bmp\" name=\"b\" pozice=\"10,100\">\n"
    "</page>\n"
    "<page pagename=\"three\">\n"
    "</page>\n";

class Deferral : public ::testing::Test {
 protected:
  void SetUp() override { p.start(); }

  TForm1& form() { return p.form(); }
  int currentPage() { return form().document->currentPage; }
  // The state expected once a held action has run or failed: Timer1 off, window enabled, standard
  // cursors.
  void expectIdleAndUsable() {
    EXPECT_FALSE(form().Timer1.enabled());
    EXPECT_TRUE(form().window.enabled());
    EXPECT_EQ(form().window.cursor, Cursor::standard);
    EXPECT_EQ(p.platform().applicationCursor(), Cursor::standard);
  }

  ActionPlayer p{pages};
};

TEST_F(Deferral, APageSwitchHappensOnTheTickAfterTheClick) {
  p.click("go");
  // Pages count from 1, so the click leaves page one showing until the tick.
  EXPECT_EQ(currentPage(), 1);
  EXPECT_TRUE(form().Timer1.enabled());
  EXPECT_EQ(form().Timer1.interval(), 1);
  EXPECT_FALSE(form().window.enabled());
  EXPECT_EQ(form().window.cursor, Cursor::hourglass);
  // The held action is kept as the attribute name and line, not as the text, which is what lets
  // the next test change the text before the tick.
  EXPECT_EQ(form().deferredAction, "onclick");
  EXPECT_EQ(form().deferredLine, p.line("go"));

  p.platform().advance(1);
  EXPECT_EQ(currentPage(), 2);
  EXPECT_NE(p.object("b"), nullptr);
  expectIdleAndUsable();
}

TEST_F(Deferral, TheTickRereadsTheAttribute) {
  p.click("go");
  setAttribute(form().document->attributes(p.line("go")), "onclick", "ns-three");
  p.platform().advance(1);
  EXPECT_EQ(currentPage(), 3);
}

TEST_F(Deferral, AnActionBeforeTheTickTakesTheSecondPassAtOnce) {
  // The first switch is held; the second arrives while it is held, so it runs at once and reaches
  // page 3.
  p.run("ns-two");
  p.run("ns-three");
  EXPECT_EQ(currentPage(), 3);
  EXPECT_TRUE(form().window.enabled());
  p.platform().advance(1);  // the held action runs all the same
  EXPECT_EQ(currentPage(), 2);
  expectIdleAndUsable();
}

TEST_F(Deferral, OnlyTheLastActionHeldRunsOnTheTick) {
  // Held directly with an own line of -1 and the command split into its words.
  ActionCall first{form(), "ns-two", -1, "ns-two", {"ns", "two"}};
  ActionCall second{form(), "ns-three", -1, "ns-three", {"ns", "three"}};
  deferAction(first);
  deferAction(second);
  // Five ms covers the tick; only the second held action runs, so page 3 is shown.
  p.platform().advance(5);
  EXPECT_EQ(currentPage(), 3);
  expectIdleAndUsable();
}

TEST_F(Deferral, APageSwitchWithoutPageNameFailsOnTheTickOnly) {
  p.run("ns");
  // No error before the tick, because only the tick runs the command.
  EXPECT_TRUE(p.messages().empty());
  EXPECT_TRUE(form().Timer1.enabled());

  p.platform().advance(1);
  ASSERT_EQ(p.messages().size(), 1u);
  EXPECT_NE(p.messages()[0].find("\"ns\""), std::string::npos) << p.messages()[0];
  expectIdleAndUsable();
  p.platform().advance(100);
  // After one failed tick nothing is held, so later ticks report nothing.
  EXPECT_EQ(p.messages().size(), 1u);  // not repeated

  p.click("go");
  // A fresh click still defers and switches normally after the failure.
  p.platform().advance(1);
  EXPECT_EQ(currentPage(), 2);
}

TEST_F(Deferral, AnUnknownPageLeavesThePageAndEnablesTheWindow) {
  p.run("ns-nowhere");
  p.platform().advance(1);
  EXPECT_EQ(currentPage(), 1);
  EXPECT_TRUE(p.visible("a"));
  expectIdleAndUsable();
}

TEST_F(Deferral, TheRepeatTickRunsTheDownActionEvery50ms) {
  // Timer4's tag holds the line whose ondown is repeated; here it toggles "a".
  form().Timer4.tag = p.line("rep");
  form().Timer4.setInterval(50);
  form().Timer4.setEnabled(true);
  p.platform().advance(49);
  // At 49 ms no tick has happened yet, so "a" is still visible.
  EXPECT_TRUE(p.visible("a"));
  p.platform().advance(1);
  EXPECT_FALSE(p.visible("a"));
  // The second tick at 100 ms toggles "a" back and the timer stays on.
  p.platform().advance(50);
  EXPECT_TRUE(p.visible("a"));
  EXPECT_TRUE(form().Timer4.enabled());
}

TEST_F(Deferral, AFailingRepeatIsReportedOnceAndStops) {
  form().Timer4.tag = p.line("bad");
  form().Timer4.setInterval(50);
  form().Timer4.setEnabled(true);
  // 500 ms allows ten ticks, yet only the first failure is reported and the timer is off.
  p.platform().advance(500);
  EXPECT_EQ(p.messages().size(), 1u);
  EXPECT_FALSE(form().Timer4.enabled());
}

}  // namespace
}  // namespace vd
