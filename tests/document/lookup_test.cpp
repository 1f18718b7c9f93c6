/*
 * Tests the lookup of element lines within one page of a loaded document and the reading of
 * comma-separated number lists. A page is chosen by name, or by number when the name is empty.
 * findElementLine returns the first line of that page whose raw text contains the search text,
 * ignoring case. findElementLineFrom continues from a given line, and both give -1 for no match.
 * readNumberList reads up to ten integers and picks the l: or p: part by the side it is given.
 */
#include "document/lookup.h"

#include <gtest/gtest.h>

#include "tests/document/document_fixture.h"

namespace vd {
namespace {

class ElementLookup : public ::testing::Test {
 protected:
  void SetUp() override {
    doc = &loaded.load({
        R"(<page pagename="Les">)",           // 0
        R"(<img name="stit1" src="a.gif">)",  // 1
        R"(<img NAME="Stit2" src="b.gif">)",  // 2
        R"(<img name="stit1" src="c.gif">)",  // 3
        "</page>",                            // 4
        R"(<page pagename="Voda">)",          // 5
        R"(<img name="ŽÁBA">)",               // 6
        R"(<img name="les">)",                // 7
        "</page>",                            // 8
    });
  }
  testing::LoadedDocument loaded;
  Taplikace* doc = nullptr;
};

TEST_F(ElementLookup, ComparesWithoutRegardToCase) {
  EXPECT_EQ(findElementLine(*doc, searchText("NAME", "STIT2"), "", 1), 2);
  EXPECT_EQ(findElementLine(*doc, searchText("name", "stit2"), "", 1), 2);
  // The lower-case search in code page 1250 matches the upper-case name, so case folding covers
  // accented letters too.
  EXPECT_EQ(findElementLine(*doc, utf8ToCp1250(R"(name="žába")"), "voda", 0), 6);
}

TEST_F(ElementLookup, VisitsEveryMatchOfAPageInOrder) {
  const std::string search = searchText("name", "stit1");
  const int first = findElementLine(*doc, search, "", 1);
  EXPECT_EQ(first, 1);
  // Resuming one line after the previous hit walks the matches in line order, and -1 marks the
  // end.
  const int second = findElementLineFrom(*doc, search, "", 1, first + 1);
  EXPECT_EQ(second, 3);
  EXPECT_EQ(findElementLineFrom(*doc, search, "", 1, second + 1), -1);
}

TEST_F(ElementLookup, SearchesOnlyThePageItIsGiven) {
  EXPECT_EQ(findElementLine(*doc, searchText("name", "stit1"), "voda", 0), -1);
  EXPECT_EQ(findElementLine(*doc, searchText("name", "stit1"), "", 2), -1);
  EXPECT_EQ(findElementLineFrom(*doc, searchText("name", "les"), "", 2, 9), -1);
}

TEST_F(ElementLookup, FindsNothingOnAnUnknownOrEmptyPageName) {
  EXPECT_EQ(findElementLine(*doc, "<img", "hory", 0), -1);
  EXPECT_EQ(findElementLine(*doc, "<img", "", 0), -1);
  // Page 0 with no name, or a page number beyond the table, matches nothing.
  EXPECT_EQ(findElementLine(*doc, "<img", "", 1001), -1);
}

TEST_F(ElementLookup, MatchesAnywhereInTheRawLine) {
  // The page line of "Les" holds pagename="Les", which contains name="les".
  EXPECT_EQ(findElementLine(*doc, searchText("name", "les"), "LES", 0), 0);
  // A search that stops before the closing quote finds a whole family of names.
  EXPECT_EQ(findElementLineFrom(*doc, R"(name="stit)", "les", 0, 2), 2);
}

struct NumbersCase {
  std::string text;
  int count;
  std::vector<std::int32_t> values;
};

TEST(ReadNumberList, ReadsCommaSeparatedIntegers) {
  // A blank before a comma spoils that number to 0, while a blank after it is skipped. $ and x
  // mark hexadecimal, unreadable parts read 0, and at most ten values are kept. After an l: part,
  // p: gives the right side, while a text starting with p: reads its first value as 0. A text with
  // only an l: part gives the right side one zero.
  const NumbersCase cases[] = {
      {"10,20", 2, {10, 20}},
      {"10, 20", 2, {10, 20}},
      {"10 ,20", 2, {0, 20}},
      {"", 1, {0}},
      {"$ff,-5,+3,x10", 4, {255, -5, 3, 16}},
      {"a,7,", 3, {0, 7, 0}},
      {"1,2,3,4,5,6,7,8,9,10,11,12", 10, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
      {"l:1,2p:3,4", 2, {3, 4}},
      {"L:1,2P:$A,4", 2, {10, 4}},
      {"p:3,4", 2, {0, 4}},
      {"l:1,2", 1, {0}},
  };
  for (const auto& c : cases) {
    const NumberList list = readNumberList("vpravo", c.text);
    EXPECT_EQ(list.count, c.count) << c.text;
    // Values past count, up to index 9, must read 0.
    for (int k = 0; k < 10; ++k) {
      const std::int32_t expected = k < static_cast<int>(c.values.size()) ? c.values[k] : 0;
      EXPECT_EQ(list[k], expected) << c.text << " value " << k;
    }
  }
}

TEST(ReadNumberList, ReadsTheLeftVariantForTheLeftSide) {
  const NumberList list = readNumberList("vlevo", "l:1,2p:3,4");
  EXPECT_EQ(list.count, 2);
  EXPECT_EQ(list[0], 1);
  EXPECT_EQ(list[1], 2);
  // Indexing outside 0 to 9 returns 0 rather than failing.
  EXPECT_EQ(list[10], 0);
  EXPECT_EQ(list[-1], 0);
}

}  // namespace
}  // namespace vd
