// Every fuzz target runs over the inputs kept in the repository: its seed corpus and the inputs
// that once found a fault (tests/fuzz/regressions/TARGET/). A target stops the program with a
// report when a reader breaks a promise, so a fault that comes back fails this test.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/fuzz/fuzz_target.h"

namespace {

namespace fs = std::filesystem;

const fs::path fuzzDir = fs::path(VERIDANE_SOURCE_DIR) / "tests" / "fuzz";

std::vector<fs::path> inputsIn(const fs::path& dir) {
  std::vector<fs::path> files;
  std::error_code error;
  if (!fs::is_directory(dir, error)) return files;
  for (const auto& entry : fs::directory_iterator(dir))
    if (entry.is_regular_file()) files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  return files;
}

std::vector<std::uint8_t> bytesOf(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::string> targetNames() {
  std::vector<std::string> names;
  for (const auto& t : vd::fuzz::targets()) names.emplace_back(t.name);
  return names;
}

class CorpusReplay : public ::testing::TestWithParam<std::string> {};

TEST_P(CorpusReplay, EveryKeptInputKeepsTheReadersPromises) {
  const vd::fuzz::Target* target = vd::fuzz::findTarget(GetParam());
  ASSERT_NE(target, nullptr);
  const auto seeds = inputsIn(fuzzDir / "corpus" / GetParam());
  EXPECT_FALSE(seeds.empty()) << "every target has seeds in tests/fuzz/corpus/" << GetParam();
  auto inputs = seeds;
  const auto findings = inputsIn(fuzzDir / "regressions" / GetParam());
  inputs.insert(inputs.end(), findings.begin(), findings.end());
  for (const fs::path& input : inputs) {
    SCOPED_TRACE(input.string());
    const std::vector<std::uint8_t> bytes = bytesOf(input);
    EXPECT_NO_THROW(target->run(bytes));
  }
}

INSTANTIATE_TEST_SUITE_P(Targets, CorpusReplay, ::testing::ValuesIn(targetNames()),
                         [](const auto& info) { return info.param; });

}  // namespace
