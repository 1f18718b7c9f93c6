#include <gtest/gtest.h>

#include <string>

#include "actions/run_action.h"
#include "tests/actions/action_player.h"

namespace vd {
namespace {

using testing::ActionPlayer;

// Three pictures whose names differ only by a trailing blank and by being empty.
constexpr const char* namesPage =
    "<page pagename=\"one\">\n"
    "<img src=\"media/p.bmp\" name=\"a\" pozice=\"10,30\">\n"
    "<img src=\"media/p.bmp\" name=\"a \" pozice=\"40,30\">\n"
    "<img src=\"media/p.bmp\" name=\"\" pozice=\"70,30\">\n"
    "<img src=\"media/p.bmp\" name=\"broken\" pozice=\"100,30\" onclick=\"panelon\">\n"
    "<img src=\"media/p.bmp\" name=\"hider\" pozice=\"130,30\" onclick=\"offobr-a\">\n"
    "</page>\n";

struct SplitCase {
  const char* action;
  bool aHidden;
  bool aBlankHidden;  // the picture named "a" with a trailing blank
  bool emptyHidden;   // the picture whose name is empty
};

class ActionSplitting : public ::testing::TestWithParam<SplitCase> {};

TEST_P(ActionSplitting, HidesExactlyTheElementsItsItemsName) {
  const SplitCase& c = GetParam();
  ActionPlayer p(namesPage);
  p.start();
  for (const char* name : {"a", "a ", ""}) ASSERT_TRUE(p.visible(name)) << '"' << name << '"';
  p.run(c.action);
  EXPECT_EQ(!p.visible("a"), c.aHidden);
  EXPECT_EQ(!p.visible("a "), c.aBlankHidden);
  EXPECT_EQ(!p.visible(""), c.emptyHidden);
  EXPECT_TRUE(p.messages().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Items, ActionSplitting,
    ::testing::Values(SplitCase{"offobr-a", true, false, false},
                      SplitCase{"offobr-a ", false, true, false},  // blanks stay in items
                      SplitCase{"offobr-", false, false, true},    // empty last item
                      SplitCase{"offobr--a", true, false, true},   // empty item between
                      SplitCase{"offobr-a-", true, false, true},   // trailing "-"
                      SplitCase{"offobr-A", true, false, false},   // names ignore case
                      SplitCase{"offobr", false, false, false},    // no names
                      SplitCase{"OFFOBR-a", false, false, false},  // words are case-sensitive
                      SplitCase{"Offobr-a", false, false, false},
                      SplitCase{" offobr-a", false, false, false},  // the word keeps its blank
                      SplitCase{"zmiz-a", false, false, false},     // unknown word
                      SplitCase{"-", false, false, false}, SplitCase{"", false, false, false}));

TEST(ActionText, ComesFromTheOwnLinesAttributeOrIsTheNameItself) {
  ActionPlayer p(namesPage);
  p.start();
  TForm1& form = p.form();
  runAction(form, "onclick", p.line("a"));  // a line without onclick
  runAction(form, "onclick", 100000);       // beyond the document
  runAction(form, "onclick", -1);           // the action "onclick" is no command
  EXPECT_TRUE(p.visible("a"));
  runAction(form, "onclick", p.line("hider"));
  EXPECT_FALSE(p.visible("a"));
  runAction(form, "onobr-a", -1);
  EXPECT_TRUE(p.visible("a"));
}

TEST(ActionErrors, AMissingArgumentIsReportedAndThePlayerGoesOn) {
  ActionPlayer p(namesPage);
  p.start();
  p.click("broken");
  ASSERT_EQ(p.messages().size(), 1u);
  EXPECT_NE(p.messages()[0].find("\"panelon\""), std::string::npos) << p.messages()[0];
  EXPECT_TRUE(p.form().window.enabled());
  p.click("hider");
  EXPECT_FALSE(p.visible("a"));
  EXPECT_EQ(p.messages().size(), 1u);
}

}  // namespace
}  // namespace vd
