#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/script_runner.h"
#include "tests/support/fixture_title.h"
#include "tests/support/json.h"

// Each folder beside this file is one story: a small title, a script and the output expected
// from it, and optionally seed.txt with the random generator's seed. Lines of JSON are compared
// member by member (the expected lines name only what the story cares about); other lines must be
// equal. VERIDANE_UPDATE_SCENARIOS=1 rewrites the expected files from what the player does now.

namespace vd {
namespace {

namespace fs = std::filesystem;

const fs::path scenarioRoot = fs::path(VERIDANE_SOURCE_DIR) / "tests" / "scenarios";

std::vector<std::string> scenarioNames() {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(scenarioRoot)) {
    if (fs::exists(entry.path() / "script.txt")) names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

std::vector<std::string> linesOf(std::istream& in) {
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty()) lines.push_back(line);
  }
  return lines;
}

// Compares one output line with its expectation; empty when they agree.
std::string compareLine(const std::string& actual, const std::string& expected) {
  const auto a = testing::parseJson(actual);
  const auto e = testing::parseJson(expected);
  if (a && e) {
    std::string difference;
    return testing::jsonContains(*a, *e, difference) ? "" : difference;
  }
  return actual == expected ? "" : "expected " + expected + ", got " + actual;
}

class Scenario : public ::testing::TestWithParam<std::string> {};

TEST_P(Scenario, RunsAsExpected) {
  const fs::path dir = scenarioRoot / GetParam();
  testing::FixturePlayer player(dir / "title");
  // seed.txt fixes the random generator, as --seed does.
  if (std::ifstream seed(dir / "seed.txt"); seed) {
    std::uint32_t value = 0;
    seed >> value;
    player.platform.fixedSeed = value;
  }
  player.start();
  std::ifstream script(dir / "script.txt");
  std::ostringstream out, err;
  ASSERT_EQ(runScript(player.form, player.platform, script, out, err), 0) << err.str();

  std::istringstream outLines(out.str());
  const auto actual = linesOf(outLines);
  const fs::path expectedFile = dir / "expected.txt";
  if (std::getenv("VERIDANE_UPDATE_SCENARIOS")) {
    std::ofstream(expectedFile) << out.str();
    return;
  }
  std::ifstream expectedIn(expectedFile);
  const auto expected = linesOf(expectedIn);
  ASSERT_EQ(actual.size(), expected.size()) << "output lines:\n" << out.str();
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(compareLine(actual[i], expected[i]), "") << "output line " << i + 1;
  }
}

INSTANTIATE_TEST_SUITE_P(Stories, Scenario, ::testing::ValuesIn(scenarioNames()),
                         [](const auto& info) {
                           std::string name = info.param;
                           for (char& c : name) {
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           }
                           return name;
                         });

}  // namespace
}  // namespace vd
