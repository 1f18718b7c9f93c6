/*
 * Pins down how one markup line becomes an attribute list and how that list is read and edited.
 * parseLine yields the lower-cased tag as the first item and each attribute as name=value with the
 * quotes removed. Names are lower-cased and values keep their case. getAttribute and setAttribute
 * look items up by name without regard to case, and splitText cuts text at a separator.
 */
#include "document/attribute_list.h"

#include <gtest/gtest.h>

#include "platform/text_encoding.h"

namespace vd {
namespace {

// One input line and the list parseLine must return for it.
struct ParseCase {
  std::string line;
  AttributeList items;
};

TEST(ParseLine, FollowsTheLineSyntax) {
  // Only a line whose first non-blank character is < is parsed. A leading tab, leading text or an
  // empty line gives a single empty item. An unclosed quote drops the value's last character, a
  // blank after = loses the attribute, and a blank before = stays in the name. An unquoted value
  // runs on to the next quoted one.
  const ParseCase cases[] = {
      {R"(   <IMG SRC="Obr.GIF" Name="Stit1" pozice="10,20">)",
       {"<img", "src=Obr.GIF", "name=Stit1", "pozice=10,20"}},
      {R"(<page pagename="Les">)", {"<page", "pagename=Les"}},
      {"</page>", {"</page"}},
      {"<page>", {"<page"}},
      {"<page> more text", {"<page"}},
      {R"(<img src="abc)", {"<img", "src=ab"}},
      {R"(<img src ="x">)", {"<img", "src =x"}},
      {R"(<img src= "x">)", {"<img"}},
      {"\t<img src=\"x\">", {""}},
      {R"(text <img src="x">)", {""}},
      {"", {""}},
      {"<", {""}},
      {"<>", {"<"}},
      {R"(<img a=1 b="2">)", {"<img", "a=1 b=2"}},
      {R"(<img src="a" SRC="b">)", {"<img", "src=a", "src=b"}},
      {R"(<a href="x=y&z=1">)", {"<a", "href=x=y&z=1"}},
      {R"(<img    src="x"   name="y"  > trailing "text")", {"<img", "src=x", "name=y"}},
      {R"(<img src="x"name="y">)", {"<img", "src=x", "name=y"}},
      {R"(<img src="">)", {"<img", "src="}},
      {R"(<a=b>)", {"<a=b"}},
      {utf8ToCp1250(R"(<ŠKOLA ŠÍŘKA="Čáp">)"), {utf8ToCp1250("<škola"), utf8ToCp1250("šířka=Čáp")}},
  };
  for (const auto& c : cases) EXPECT_EQ(parseLine(c.line), c.items) << c.line;
}

TEST(GetAttribute, FindsTheFirstItemOfThatNameWithoutRegardToCase) {
  const AttributeList list = parseLine(R"(<img src="a" SRC="b" Pozice="1,2" href="x=y">)");
  EXPECT_EQ(getAttribute(list, "src"), "a");
  EXPECT_EQ(getAttribute(list, "POZICE"), "1,2");
  EXPECT_EQ(getAttribute(list, "href"), "x=y");
  EXPECT_EQ(getAttribute(list, "name"), "");
  // The tag item holds no = sign here, so it is never returned as an attribute.
  EXPECT_EQ(getAttribute(list, "<img"), "");
}

TEST(GetAttribute, MissesNamesWrittenWithABlankOrRunTogether) {
  EXPECT_EQ(getAttribute(parseLine(R"(<img src ="x">)"), "src"), "");
  EXPECT_EQ(getAttribute(parseLine(R"(<img src= "x">)"), "src"), "");
  const AttributeList runTogether = parseLine(R"(<img a=1 b="2">)");
  // Because the unquoted value runs on, a reads as "1 b=2" and b is not an item at all.
  EXPECT_EQ(getAttribute(runTogether, "a"), "1 b=2");
  EXPECT_EQ(getAttribute(runTogether, "b"), "");
}

TEST(GetAttribute, MatchesTheTagOnlyWhenItHoldsAnEqualsSign) {
  // The tag item does count as a name once it holds =, as in <a=b.
  EXPECT_EQ(getAttribute(parseLine("<a=b>"), "<a"), "b");
}

TEST(SetAttribute, ReplacesAppendsAndRemoves) {
  AttributeList list = parseLine(R"(<img onclick="a" name="x" ONCLICK="b">)");
  // Setting replaces the first match in place and takes the spelling of the given name; a later
  // duplicate stays.
  setAttribute(list, "OnClick", "c");
  EXPECT_EQ(list, (AttributeList{"<img", "OnClick=c", "name=x", "onclick=b"}));
  EXPECT_EQ(getAttribute(list, "onclick"), "c");

  // A name not yet present is appended after the last item.
  setAttribute(list, "ondown", "d");
  EXPECT_EQ(list.back(), "ondown=d");

  // An empty value removes only the first match, so the duplicate onclick=b surfaces. A removal
  // with no match leaves the list as it is.
  setAttribute(list, "onclick", "");
  EXPECT_EQ(getAttribute(list, "onclick"), "b");
  setAttribute(list, "onclick", "");
  EXPECT_EQ(getAttribute(list, "onclick"), "");
  setAttribute(list, "onclick", "");
  EXPECT_EQ(list, (AttributeList{"<img", "name=x", "ondown=d"}));
}

struct SplitCase {
  std::string separator;
  std::string text;
  std::vector<std::string> pieces;
};

TEST(SplitText, CutsAtEverySeparator) {
  // Empty text gives one empty piece, and a trailing separator gives a trailing empty piece.
  // Matching is case-sensitive, since "A" does not cut at "a", and an empty separator leaves the
  // text whole.
  const SplitCase cases[] = {
      {"-", "onobr-stit1-stit2", {"onobr", "stit1", "stit2"}},
      {",", "", {""}},
      {",", "one,,two,", {"one", "", "two", ""}},
      {",", "single", {"single"}},
      {"ab", "xabyab", {"x", "y", ""}},
      {"A", "aAb", {"a", "b"}},
      {"", "abc", {"abc"}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(splitText(c.separator, c.text), c.pieces) << c.separator << " in " << c.text;
}

}  // namespace
}  // namespace vd
