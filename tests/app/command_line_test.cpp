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

TEST(CommandLine, ReadsTheScramblingConstants) {
  const auto parsed = parseCommandLine({"--scrambling", "4096,1,255", "--title", "t"});
  ASSERT_TRUE(parsed.options);
  EXPECT_EQ(parsed.options->scrambling, (ScramblingConstants{4096, 1, 255}));
  EXPECT_FALSE(parseCommandLine({}).options->scrambling);
  for (const char* wrong : {"0,7,255", "64,7", "64,7,256", "a,b,c"})
    EXPECT_FALSE(parseCommandLine({"--scrambling", wrong}).options) << wrong;
}

TEST(CommandLine, ReadsThePictureCacheBound) {
  EXPECT_EQ(parseCommandLine({"--picture-cache", "64"}).options->pictureCacheMb, 64u);
  EXPECT_FALSE(parseCommandLine({}).options->pictureCacheMb);
  for (const char* wrong : {"-1", "many", ""})
    EXPECT_FALSE(parseCommandLine({"--picture-cache", wrong}).options) << wrong;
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
