#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "page/jst_label.h"

namespace vd {
namespace {

// Every character 10 pixels wide.
int tenPerCharacter(std::string_view text) {
  return 10 * static_cast<int>(text.size());
}

std::vector<TLineObj> breakMono(std::string_view text, int width) {
  return breakLines(text, width, tenPerCharacter);
}

struct BreakCase {
  const char* name;
  std::string text;
  int width;
  std::vector<TLineObj> lines;  // extraWidth, gapCount, lineText
};

class BreakLines : public ::testing::TestWithParam<BreakCase> {};

TEST_P(BreakLines, SplitsAndJustifiesAsExpected) {
  const BreakCase& c = GetParam();
  EXPECT_EQ(breakMono(c.text, c.width), c.lines);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BreakLines,
    ::testing::Values(
        BreakCase{"FitsOnOneLine", "abc def", 100, {{0, 0, "abc def"}}},
        BreakCase{"ThreeWrappedLines",
                  "aaa bbb ccc ddd eee",
                  85,
                  {{15, 1, "aaa bbb"}, {15, 1, "ccc ddd"}, {0, 0, "eee"}}},
        BreakCase{"TwoGapsShareTheRest", "a b c d", 65, {{15, 2, "a b c"}, {0, 0, "d"}}},
        BreakCase{"HardBreakIsNotJustified",
                  "aa bb\r\ncc dd ee",
                  65,
                  {{0, 0, "aa bb"}, {15, 1, "cc dd"}, {0, 0, "ee"}}},
        BreakCase{"LoneCarriageReturnBreaksToo", "ab\rcd", 100, {{0, 0, "ab"}, {0, 0, "cd"}}},
        // The measured text runs through the character after the scan position, so a space
        // that would stick out moves the break to the space before it.
        BreakCase{"TrailingSpaceMovesTheBreak", "cc dd ee", 55, {{35, 0, "cc"}, {0, 0, "dd ee"}}},
        BreakCase{"LongWordIsCut",
                  "abcdefghij",
                  35,
                  {{0, 0, "abc"}, {0, 0, "def"}, {0, 0, "ghi"}, {0, 0, "j"}}},
        BreakCase{"WordCutAfterAJustifiedLine",
                  "ab cdefgh",
                  45,
                  {{25, 0, "ab"}, {0, 0, "cdef"}, {0, 0, "gh"}}},
        BreakCase{"TabCountsAsSpace", "aa\tbb cc", 65, {{15, 1, "aa bb"}, {0, 0, "cc"}}},
        BreakCase{"EmptyText", "", 100, {{0, 0, ""}}},
        BreakCase{"OneCharacterWiderThanTheLine", "x", 0, {{0, 0, "x"}}},
        BreakCase{"WidthBelowOneCharacter", "abc", 5, {{0, 0, "a"}, {0, 0, "b"}, {0, 0, "c"}}},
        BreakCase{"EndingInCrLfLeavesAnEmptyLastLine", "ab\r\n", 100, {{0, 0, "ab"}, {0, 0, ""}}},
        // The last character is never scanned: a final carriage return stays in the last line.
        BreakCase{"EndingInCarriageReturn", "ab\r", 100, {{0, 0, "ab\r"}}},
        BreakCase{
            "EmptyLinesBetweenBreaks", "a\r\n\r\nb", 100, {{0, 0, "a"}, {0, 0, ""}, {0, 0, "b"}}}),
    [](const auto& info) { return std::string(info.param.name); });

// Removes what separates lines (spaces, tabs, returns, line feeds).
std::string visibleCharacters(std::string_view text) {
  std::string out;
  for (char c : text)
    if (c != ' ' && c != '\t' && c != '\r' && c != '\n') out += c;
  return out;
}

TEST(BreakLinesProperties, NoCharacterIsLostOrRepeatedAndWrappedLinesFit) {
  std::mt19937 random(1250);
  const std::string alphabet = "abcdefgh  \t\r\n";
  for (int round = 0; round < 3000; ++round) {
    std::string text(random() % 40, ' ');
    for (char& c : text) c = alphabet[random() % alphabet.size()];
    const int width = static_cast<int>(random() % 80);
    const auto lines = breakMono(text, width);
    ASSERT_FALSE(lines.empty());
    std::string joined;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      joined += lines[i].lineText;
      const std::string_view line = lines[i].lineText;
      if (i + 1 < lines.size() && line.size() > 1) {
        EXPECT_LE(tenPerCharacter(line), width) << "text \"" << text << "\" line " << i;
      }
    }
    EXPECT_EQ(visibleCharacters(joined), visibleCharacters(text)) << "text \"" << text << "\"";
  }
}

struct GapCase {
  int extraWidth;
  int gapCount;
  std::vector<int> widths;  // gapWidth(0), gapWidth(1), ...
};

class GapWidth : public ::testing::TestWithParam<GapCase> {};

TEST_P(GapWidth, SpreadsTheRemainderOverTheGaps) {
  const GapCase& c = GetParam();
  const TLineObj line{c.extraWidth, c.gapCount, "x"};
  for (int k = 0; k < static_cast<int>(c.widths.size()); ++k)
    EXPECT_EQ(line.gapWidth(k), c.widths[k]) << "gap " << k;
}

// A gap gets one pixel more where trunc(k * f) steps up, f the fractional part of E / G; gaps
// 0 to G - 1 thus receive E - 1 pixels when E is not a multiple of G.
INSTANTIATE_TEST_SUITE_P(Table, GapWidth,
                         ::testing::Values(GapCase{40, 0, {0, 0}},           //
                                           GapCase{6, 3, {2, 2, 2}},         //
                                           GapCase{7, 3, {2, 2, 2, 3}},      //
                                           GapCase{5, 2, {2, 2, 3}},         //
                                           GapCase{10, 4, {2, 2, 3, 2, 3}},  //
                                           GapCase{2, 5, {0, 0, 0, 1, 0, 1}},
                                           GapCase{0, 3, {0, 0, 0}}));

TEST(GapWidthEdges, NegativeGapIndexGivesTheBase) {
  const TLineObj line{10, 4, "x"};
  EXPECT_EQ(line.gapWidth(-3), 2);
}

}  // namespace
}  // namespace vd
