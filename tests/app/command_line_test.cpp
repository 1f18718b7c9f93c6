/*
 * Checks parseCommandLine, which turns an argument list into either options or a non-empty error
 * string, together with usageText and versionText. Each test feeds literal argument vectors and
 * checks one group of options: title and render directory, mute, scrambling constants, scale and
 * full screen, picture cache size, unknown input, and the precedence of help and version.
 */
#include <gtest/gtest.h>

#include "app/command_line.h"

namespace vd {
namespace {

TEST(CommandLine, ReadsTheTitleAndTheRenderDirectory) {
  const auto parsed = parseCommandLine({"--title", "t", "--render-pages", "out"});
  ASSERT_TRUE(parsed.options);
  EXPECT_EQ(parsed.options->titleDir, "t");
  EXPECT_EQ(parsed.options->renderPages, "out");
  // With no arguments parsing still succeeds, and each optional setting such as titleDir is left
  // empty.
  EXPECT_FALSE(parseCommandLine({}).options->titleDir);
}

TEST(CommandLine, MuteIsAFlagForLiveAndHeadlessRuns) {
  EXPECT_FALSE(parseCommandLine({}).options->mute);
  EXPECT_TRUE(parseCommandLine({"--mute"}).options->mute);
  const auto headless = parseCommandLine({"--headless", "--mute", "--script", "-"});
  ASSERT_TRUE(headless.options);
  EXPECT_TRUE(headless.options->mute);
  // A word after the flag is not taken as its value; the stray word makes the whole parse fail.
  EXPECT_FALSE(parseCommandLine({"--mute", "yes"}).options) << "it takes no value";
}

TEST(CommandLine, ReadsTheScramblingConstants) {
  const auto parsed = parseCommandLine({"--scrambling", "4096,1,255", "--title", "t"});
  ASSERT_TRUE(parsed.options);
  EXPECT_EQ(parsed.options->scrambling, (ScramblingConstants{4096, 1, 255}));
  EXPECT_FALSE(parseCommandLine({}).options->scrambling);
  // Refused cases: a first value of zero, only two values, a third value of 256 where 255 is
  // accepted above, and values that are not numbers.
  for (const char* wrong : {"0,7,255", "64,7", "64,7,256", "a,b,c"})
    EXPECT_FALSE(parseCommandLine({"--scrambling", wrong}).options) << wrong;
}

TEST(CommandLine, ReadsHowTheWindowShowsThePage) {
  EXPECT_EQ(parseCommandLine({}).options->screen.scale, 0);
  EXPECT_FALSE(parseCommandLine({}).options->screen.fullScreen);
  const struct {
    const char* value;
    int scale;
  } scales[] = {{"fit", 0}, {"1", 1}, {"2", 2}, {"3", 3}};
  for (const auto& s : scales) {
    const auto parsed = parseCommandLine({"--scale", s.value, "--fullscreen"});
    ASSERT_TRUE(parsed.options) << s.value;
    EXPECT_EQ(parsed.options->screen.scale, s.scale);
    EXPECT_TRUE(parsed.options->screen.fullScreen);
  }
  // Only the lowercase word fit and the digits 1 to 3 are accepted. A literal 0 is refused even
  // though fit is stored as scale 0.
  for (const char* wrong : {"0", "4", "-1", "1.5", "Fit", ""})
    EXPECT_FALSE(parseCommandLine({"--scale", wrong}).options) << wrong;
  // Full screen is refused together with --headless.
  EXPECT_FALSE(parseCommandLine({"--headless", "--fullscreen"}).options);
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
    // Covers a misspelt option, an option missing its value and a bare positional word; each must
    // come with an error text.
    EXPECT_FALSE(parsed.error.empty());
  }
}

TEST(CommandLine, HelpAndVersionAreReadBeforeAnyOtherRule) {
  // --script without --headless is refused, but asking for help or the version always works.
  for (const auto& args : std::vector<std::vector<std::string>>{
           {"--help"}, {"--script", "x", "--help"}, {"--version", "--json"}}) {
    // The second case alone would fail as --script without --headless, yet help still wins.
    const auto parsed = parseCommandLine(args);
    ASSERT_TRUE(parsed.options) << parsed.error;
    EXPECT_TRUE(parsed.options->help || parsed.options->version);
  }
  EXPECT_FALSE(parseCommandLine({}).options->help);
  EXPECT_FALSE(parseCommandLine({"--help", "yes"}).options) << "it takes no value";
}

TEST(CommandLine, UsageIsCzechAndVersionNamesTheProgram) {
  const std::string usage = usageText();
  EXPECT_EQ(usage.rfind("Použití: veridane", 0), 0u) << usage;
  for (const char* option : {"--title", "--check", "--help", "--version", "--picture-cache"})
    EXPECT_NE(usage.find(option), std::string::npos) << option;
  EXPECT_EQ(parseCommandLine({"--titel"}).error, "neznámý argument: --titel");
  EXPECT_TRUE(versionText().starts_with("veridane ")) << versionText();
  EXPECT_TRUE(versionText().ends_with("\n"));
}

}  // namespace
}  // namespace vd
