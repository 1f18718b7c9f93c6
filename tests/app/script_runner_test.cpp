/*
 * Runs text scripts through runScript against a started one-page player. It records the mouse
 * events that a full-window PictureControl receives, so the drag command's event sequence can be
 * compared as strings.
 */
#include "app/script_runner.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "platform/window.h"
#include "tests/support/fixture_title.h"

namespace vd {
namespace {

using testing::FixturePlayer;
using testing::FixtureTitle;

// The mouse events that a control spanning the whole window receives while a script runs.
std::vector<std::string> eventsOfScript(const std::string& script) {
  FixtureTitle title;
  title.writeDocument("<page pagename=\"a\">\n</page>\n");
  FixturePlayer player(title.dir());
  player.start();
  std::vector<std::string> events;
  auto pad = player.form.window.create<PictureControl>();
  pad->setBounds(0, 0, 1024, 768);
  const auto at = [](int x, int y) { return std::to_string(x) + "," + std::to_string(y); };
  pad->onMouseDown = [&](Control&, MouseButton, ShiftState, int x, int y) {
    events.push_back("down " + at(x, y));
  };
  pad->onMouseMove = [&](Control&, ShiftState s, int x, int y) {
    // Moves count only while the left button is held, so a move without a press is not recorded.
    if (s.left) events.push_back("move " + at(x, y));
  };
  pad->onMouseUp = [&](Control&, MouseButton, ShiftState, int x, int y) {
    events.push_back("up " + at(x, y));
  };
  std::istringstream in(script);
  std::ostringstream out, err;
  EXPECT_EQ(runScript(player.form, player.platform, in, out, err), 0) << err.str();
  return events;
}

TEST(ScriptDrag, MovesInEqualStepsAndEndsOnTheEndPoint) {
  // Three steps from 10,20 to 103,57. Each step adds 93 / 3 = 31 to x. For y the second step gives
  // 20 + 37 * 2 / 3 = 44, which matches truncating division. The last move lands exactly on the
  // end point.
  EXPECT_EQ(eventsOfScript("drag 10 20 103 57 3\n"),
            (std::vector<std::string>{"down 10,20", "move 41,32", "move 72,44", "move 103,57",
                                      "up 103,57"}));
  EXPECT_EQ(eventsOfScript("drag 500 500 400 450\n").back(), "up 400,450");
  // Without a step count the drag yields 12 events, that is ten moves between the press and the
  // release.
  EXPECT_EQ(eventsOfScript("drag 500 500 400 450\n").size(), 12u);
}

}  // namespace
}  // namespace vd
