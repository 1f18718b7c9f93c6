#include <gtest/gtest.h>

#include "app/command_line.h"

namespace vd {
namespace {

TEST(CommandLine, ReadsTheTitleAndTheRenderDirectory) {
  const auto parsed = parseCommandLine({"--title", "t", "--render-pages", "out"});
  ASSERT_TRUE(parsed.options);
  EXPECT_EQ(parsed.options->titleDir, "t");
  EXPECT_EQ(parsed.options->renderPages, "out");
  EXPECT_FALSE(parseCommandLine({}).options->titleDir);
}

TEST(CommandLine, RefusesWhatItDoesNotKnow) {
  for (const auto& args :
       std::vector<std::vector<std::string>>{{"--titel", "t"}, {"--title"}, {"x"}}) {
    const auto parsed = parseCommandLine(args);
    EXPECT_FALSE(parsed.options);
    EXPECT_FALSE(parsed.error.empty());
  }
}

}  // namespace
}  // namespace vd
