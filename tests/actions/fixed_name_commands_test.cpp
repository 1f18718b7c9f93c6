/*
 * Tests the commands that act on elements with fixed names: the well (studnaplus), the stickers
 * (onstit), the carousel and its descriptions (rightpopis, leftpopis, onpopis), the details
 * (onpopisd) and the layers (vrstva). One page built by fixedNamePage holds every name these
 * commands look for, and each test runs commands through the ActionPlayer that the fixture starts
 * in SetUp. visibleOf reports which of a numbered series are shown, showOnly prepares the carousel
 * before a step, and stacking reads the window's child order to check which pictures a command
 * raised.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "document/taplikace.h"
#include "platform/window.h"
#include "tests/actions/action_player.h"

namespace vd {
namespace {

using testing::ActionPlayer;

// Builds one picture line with a fixed source; the attributes go in as given, just before the
// closing bracket.
std::string picture(const std::string& attributes) {
  return "<img src=\"media/p.bmp\" " + attributes + ">\n";
}

// Builds one text line with fixed content and position, so only the given attributes differ
// between texts.
std::string text(const std::string& attributes) {
  return "<text obsah=\"popis\" pozice=\"10,600\" " + attributes + ">\n";
}

// The well stud0 to stud9 with studna, the pictures stit1 to stit10 (stit1 to stit8 are the
// carousel), their descriptions stitek1 to stitek3, the details d1 to d8 (by name1) and the two
// layers with their captions and three pieces.
std::string fixedNamePage() {
  std::string page = "<page pagename=\"one\">\n";
  page += picture("name=\"studna\" visible=\"no\"");
  for (int k = 0; k <= 9; ++k) {
    // Only stud0 starts visible, so the well starts empty and each fill step has to hide the
    // previous stage.
    page += picture("name=\"stud" + std::to_string(k) + "\"" + (k ? " visible=\"no\"" : ""));
  }
  // All of stit1 to stit10 start visible; the tests rely on stit9 and stit10 being outside the
  // carousel the commands reset.
  for (int k = 1; k <= 10; ++k) page += picture("name=\"stit" + std::to_string(k) + "\"");
  // The name1 lists are separated by a comma or a blank, and onpopis-stit1 shows both stitek1 and
  // stitek3.
  page += text("name=\"stitek1\" name1=\"stit1,stit10\"");
  page += text("name=\"stitek2\" name1=\"stit2\"");
  page += text("name=\"stitek3\" name1=\"stit3 stit1\"");
  // The details are found by their name1 values d1 to d8, not by their det names.
  for (int k = 1; k <= 8; ++k)
    page += picture("name=\"det" + std::to_string(k) + "\" name1=\"d" + std::to_string(k) + "\"");
  // The three pieces share the vrstva attribute; after vrstva-2 only piece0 and piece2 move to the
  // top, so the second number in promena decides which ones are raised.
  page += picture("name=\"piece0\" vrstva=\"x\" promena=\"15,0\"");
  page += picture("name=\"piece1\" vrstva=\"x\" promena=\"15,1\"");
  page += picture("name=\"piece2\" vrstva=\"x\" promena=\"15,2\"");
  page += picture("name=\"plain\" promena=\"15,2\"");  // no vrstva attribute: never raised
  // layer1 starts visible and layer2 hidden, as do their captions, so the vrstva tests can show
  // that each command swaps them.
  page += picture("name=\"layer1\" name1=\"vrstva1\"");
  page += picture("name=\"layer2\" name1=\"vrstva2\" visible=\"no\"");
  page += text("name=\"caption1\" name1=\"lupa1\"");
  page += text("name=\"caption2\" name1=\"lupa2\" visible=\"no\"");
  return page + "</page>\n";
}

class FixedNames : public ::testing::Test {
 protected:
  void SetUp() override { p.start(); }

  // The names among `stem`first to `stem`last that are visible, joined by spaces.
  std::string visibleOf(const std::string& stem, int first, int last) {
    std::string result;
    for (int k = first; k <= last; ++k) {
      const std::string name = stem + std::to_string(k);
      if (p.visible(name)) result += (result.empty() ? "" : " ") + name;
    }
    return result;
  }
  // Resets only stit1 to stit8; stit9 and stit10 keep whatever visibility they had.
  void showOnly(const std::vector<int>& carousel) {
    for (int k = 1; k <= 8; ++k) p.picture("stit" + std::to_string(k))->hide();
    for (int k : carousel) p.picture("stit" + std::to_string(k))->show();
  }
  // The names of the page's pictures from the bottom to the top.
  std::vector<std::string> stacking(const std::vector<std::string>& names) {
    std::vector<std::string> order;
    for (const auto& child : p.form().window.graphicChildren()) {
      for (const auto& name : names) {
        // Compares object pointers, so a child matches only the control built from that exact
        // name.
        if (child.get() == p.object(name)) order.push_back(name);
      }
    }
    return order;
  }

  ActionPlayer p{fixedNamePage()};
};

TEST_F(FixedNames, TheWellFillsStepByStepUpToNine) {
  p.run("studnaplus");
  EXPECT_EQ(visibleOf("stud", 0, 9), "stud1");
  EXPECT_EQ(p.form().document->record(p.line("studna")).get(slot::druh), 1);
  // Nine more steps after the first bring the well from stage 1 to stage 9.
  for (int i = 0; i < 9; ++i) p.run("studnaplus");
  EXPECT_EQ(visibleOf("stud", 0, 9), "stud9");
  EXPECT_TRUE(p.visible("studna"));
  EXPECT_EQ(p.form().document->record(p.line("studna")).get(slot::druh), 9);
}

TEST_F(FixedNames, AWellPresetBeyondFullStaysFull) {
  // A preset far beyond the last stage is clamped back to 9 rather than moving further or
  // wrapping.
  p.form().document->record(p.line("studna")).set(slot::druh, 2147483647);
  p.run("studnaplus");
  EXPECT_EQ(visibleOf("stud", 0, 9), "stud9");
  EXPECT_EQ(p.form().document->record(p.line("studna")).get(slot::druh), 9);
}

TEST_F(FixedNames, OnstitShowsOneOfTheFirstNineStickers) {
  // The name matches without regard to case; stit10 stays visible because only the first nine
  // stickers are reset.
  p.run("onstit-STIT4");
  EXPECT_EQ(visibleOf("stit", 1, 10), "stit4 stit10");
}

TEST_F(FixedNames, TheCarouselStepsFromTheHighestVisiblePictureAndWrapsAround) {
  const struct {
    std::vector<int> visible;
    const char* action;
    const char* shown;
  } cases[] = {
      {{}, "rightpopis-x", "stit2"},    {{}, "leftpopis-x", "stit8"},
      {{8}, "rightpopis-x", "stit1"},   {{1}, "leftpopis-x", "stit8"},
      {{2, 5}, "rightpopis-", "stit6"}, {{2, 5}, "leftpopis-x", "stit4"},
  };
  for (const auto& c : cases) {
    showOnly(c.visible);
    p.run(c.action);
    // The streamed action and visible count tell apart the cases when one of them fails.
    EXPECT_EQ(visibleOf("stit", 1, 8), c.shown) << c.action << " from " << c.visible.size();
  }
  EXPECT_TRUE(p.messages().empty());
}

TEST_F(FixedNames, ACarouselPictureComesWithTheDescriptionsThatMentionIt) {
  // stitek1 and stitek3 both list stit1 in their name1, so both appear. After the step to stit2,
  // only stitek2 matches.
  p.run("onpopis-stit1");
  EXPECT_EQ(visibleOf("stit", 1, 8), "stit1");
  EXPECT_EQ(visibleOf("stitek", 1, 3), "stitek1 stitek3");
  p.run("rightpopis-x");
  EXPECT_EQ(visibleOf("stitek", 1, 3), "stitek2");
}

TEST_F(FixedNames, TheCarouselNeedsTheItemItReplaces) {
  // With no item, the command reports one message and leaves all eight carousel pictures as they
  // were.
  p.run("leftpopis");
  EXPECT_EQ(p.messages().size(), 1u);
  EXPECT_EQ(visibleOf("stit", 1, 8), "stit1 stit2 stit3 stit4 stit5 stit6 stit7 stit8");
}

TEST_F(FixedNames, OnpopisdShowsOneDetailOfTheFirstSeven) {
  // det8 stays visible because only the first seven details are reset.
  p.run("onpopisd-d3");
  EXPECT_EQ(visibleOf("det", 1, 8), "det3 det8");
}

TEST_F(FixedNames, VrstvaShowsOneLayerAndRaisesItsPieces) {
  const std::vector<std::string> all{"piece0", "piece1", "piece2", "plain", "layer1", "layer2"};
  p.run("vrstva-2");
  EXPECT_TRUE(p.visible("layer2"));
  EXPECT_FALSE(p.visible("layer1"));
  EXPECT_TRUE(p.visible("caption2"));
  EXPECT_FALSE(p.visible("caption1"));
  // vrstva-2 raises piece0 and piece2 above everything else. piece1 and plain keep their places
  // below the layers.
  EXPECT_EQ(stacking(all),
            (std::vector<std::string>{"piece1", "plain", "layer1", "layer2", "piece0", "piece2"}));
  // Each of these arguments selects layer 1, so anything other than exactly "2", including "02",
  // counts as the first layer.
  for (const char* other : {"vrstva-1", "vrstva-x", "vrstva-02"}) {
    p.run("vrstva-2");
    p.run(other);
    EXPECT_TRUE(p.visible("layer1")) << other;
    EXPECT_FALSE(p.visible("layer2")) << other;
    EXPECT_TRUE(p.visible("caption1")) << other;
    EXPECT_FALSE(p.visible("caption2")) << other;
  }
  // After the loop, piece0 and piece1 end on top and piece2 stays under layer1, so each vrstva run
  // leaves its own raised pieces in the stacking order.
  EXPECT_EQ(stacking(all),
            (std::vector<std::string>{"plain", "layer2", "piece2", "layer1", "piece0", "piece1"}));
}

}  // namespace
}  // namespace vd
