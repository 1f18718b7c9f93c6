/*
 * Tests the single-byte code-page text helpers: lowering case, comparing and searching without
 * regard to case, splitting bytes into lines, and parsing integers. The capital and small
 * alphabets are each converted from UTF-8 once, and the lowering tests rely on each capital
 * sitting at the same position as its small form.
 */
#include "platform/cp1250_text.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/text_encoding.h"

namespace vd {
namespace {

// Position i here pairs with position i of `smalls`, so lowering the whole string must give
// `smalls` exactly.
const std::string capitals =
    utf8ToCp1250("ABCDEFGHIJKLMNOPQRSTUVWXYZŠŚŤŽŹŁĄŞŻĽŔÁÂĂÄĹĆÇČÉĘËĚÍÎĎĐŃŇÓÔŐÖŘŮÚŰÜÝŢ");
const std::string smalls =
    utf8ToCp1250("abcdefghijklmnopqrstuvwxyzšśťžźłąşżľŕáâăäĺćçčéęëěíîďđńňóôőöřůúűüýţ");

TEST(LowerCase, LowersEveryCapitalOfTheCodePageToItsSmallForm) {
  // Equal sizes keep the position-by-position pairing; unequal sizes stop the test before a
  // meaningless comparison.
  ASSERT_EQ(capitals.size(), smalls.size());
  EXPECT_EQ(lowerCase(capitals), smalls);
}

TEST(LowerCase, LeavesEveryOtherByteAlone) {
  // Every byte outside this set, including digits, punctuation and the small letters themselves,
  // must come back unchanged from lowerChar.
  const std::set<char> capitalSet(capitals.begin(), capitals.end());
  for (int b = 0; b < 256; ++b) {
    const char c = static_cast<char>(b);
    if (capitalSet.contains(c)) continue;
    EXPECT_EQ(lowerChar(c), c) << "byte " << b;
  }
}

TEST(LowerCase, ComparesWithoutRegardToCase) {
  EXPECT_TRUE(equalsIgnoreCase(utf8ToCp1250("ŽLUŤOUČKÝ Kůň"), utf8ToCp1250("žluťoučký KŮŇ")));
  // A prefix is not equal: differing lengths compare unequal.
  EXPECT_FALSE(equalsIgnoreCase("abc", "abcd"));
  EXPECT_FALSE(equalsIgnoreCase("abc", "abd"));
}

TEST(LowerCase, FindsAPartWithoutRegardToCase) {
  struct Case {
    std::string text;
    std::string part;  // in small letters
    bool found;
  };
  // The part is matched against the text as lowered; a failed match restarts at the next position,
  // and an empty part is always found, but not in empty text when the part is non-empty.
  const std::vector<Case> cases = {
      {"<PAGE pagename=a>", "<page", true},
      {"x<pa <pAgE", "<page", true},  // the second '<' starts it
      {"<pag", "<page", false},       // runs past the end
      {"</page>", "<page", false},
      {utf8ToCp1250("ZELENÁ ŠKOLA"), utf8ToCp1250("škola"), true},
      {"", "<p", false},
      {"abc", "", true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(containsIgnoringCase(c.text, c.part), c.found) << c.text << " / " << c.part;
}

struct LinesCase {
  std::string bytes;
  std::vector<std::string> lines;
};

// Cases: CR LF is one break while LF then CR is two, a break at the end adds no empty line, and
// nothing after the first NUL is read.
TEST(SplitLines, EndsLinesAtCrLfLfOrCrAndStopsAtNul) {
  const LinesCase cases[] = {
      {"a\r\nb", {"a", "b"}},
      {"a\nb\rc", {"a", "b", "c"}},
      {"a\r\n", {"a"}},
      {"", {}},
      {"a\r\n\r\nb", {"a", "", "b"}},
      {"a\n\rb", {"a", "", "b"}},
      {"\r\na", {"", "a"}},
      {std::string("a\r\nb\0c\r\nd", 9), {"a", "b"}},
  };
  for (const auto& c : cases) EXPECT_EQ(splitLines(c.bytes), c.lines) << c.bytes;
}

struct IntegerCase {
  std::string text;
  std::optional<std::int32_t> value;
};

// Accepted: leading spaces but not tabs, one sign, leading zeros, and hexadecimal after "$", "x",
// "X", "0x" or "0X" in either case; the whole text must be used and the value must fit in 32
// signed bits.
TEST(ParseInteger, ReadsDecimalAndHexadecimalNumbersWrittenInFull) {
  const IntegerCase cases[] = {
      {"12", 12},
      {"  7", 7},
      {"-5", -5},
      {"+3", 3},
      {"007", 7},
      {"$ff", 255},
      {"xff", 255},
      {"XfF", 255},
      {"0x1F", 31},
      {"0X1f", 31},
      {"-$10", -16},
      {"2147483647", 2147483647},
      {"-2147483648", -2147483647 - 1},
      {"$7fffffff", 2147483647},
      {"2147483648", std::nullopt},
      {"-2147483649", std::nullopt},
      {"$80000000", std::nullopt},
      {"99999999999999999999999", std::nullopt},
      {"", std::nullopt},
      {" ", std::nullopt},
      {"1 ", std::nullopt},
      {"1a", std::nullopt},
      {"\t1", std::nullopt},
      {"$", std::nullopt},
      {"-", std::nullopt},
      {"0x", std::nullopt},
      {"$fg", std::nullopt},
      {"+-1", std::nullopt},
      {"1,5", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(parseInteger(c.text), c.value) << '"' << c.text << '"';
}

}  // namespace
}  // namespace vd
