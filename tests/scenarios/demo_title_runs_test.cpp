/*
 * Runs a fixed script against the bundled demo title twice and checks both runs print exactly the
 * same output. runWalk builds a FixturePlayer on the title folder of the source tree, starts it,
 * feeds the script to runScript and returns what it wrote, expecting exit status 0. Lines starting
 * with "{" are the dumps; each must parse as JSON, and there must be four, one per dump command in
 * the script.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "app/script_runner.h"
#include "tests/support/fixture_title.h"
#include "tests/support/json.h"

namespace vd {
namespace {

// Presses, drags and releases pictures of the bundled demo title, lets time pass and dumps.
constexpr const char* walk =
    "dump\n"
    "click @m3\n"
    "wait 100\n"
    "drag 720 156 330 200 20\n"
    "down 890 330\n"
    "move 600 400\n"
    "up 300 560\n"
    "wait 1000\n"
    "dump\n"
    "page zobrazeni\n"
    "click @anim1\n"
    "wait 700\n"
    "pixel 500 300\n"
    "dump\n"
    "page flash\n"
    "wait 5000\n"
    "dump\n";

std::string runWalk() {
  testing::FixturePlayer player(std::filesystem::path(VERIDANE_SOURCE_DIR) / "title");
  player.start();
  std::istringstream script(walk);
  std::ostringstream out, err;
  // The error stream is shown if the script fails.
  EXPECT_EQ(runScript(player.form, player.platform, script, out, err), 0) << err.str();
  return out.str();
}

TEST(DemoTitle, AScriptedWalkGivesTheSameOutputOnEveryRun) {
  const std::string first = runWalk();
  EXPECT_EQ(runWalk(), first);
  std::istringstream lines(first);
  int dumps = 0;
  for (std::string line; std::getline(lines, line);) {
    if (line.front() != '{') continue;
    ++dumps;
    EXPECT_TRUE(testing::parseJson(line)) << line;
  }
  // Four matches the four dump commands in the script.
  EXPECT_EQ(dumps, 4);
}

}  // namespace
}  // namespace vd
