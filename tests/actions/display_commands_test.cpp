/*
 * Tests the by-name display commands against one page that holds pictures, texts, a panel, a flash
 * movie and a line that builds nothing. Show, hide and toggle must reach every element of a name,
 * match names whole and only by the name attribute, and leave panels, movies and unbuilt lines
 * alone. Variants raise to the top or disable, the gif and text families hide the rest of the
 * family, and ukaz brings the status label forward. Helpers turn visibility into strings of 0 and
 * 1 so that one expectation covers several elements.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "page/tstrana.h"
#include "platform/window.h"
#include "tests/actions/action_player.h"

namespace vd {
namespace {

using testing::ActionPlayer;

std::string picture(const std::string& attributes) {
  // Every picture uses the fixture's red picture, so only the attributes differ.
  return "<img src=\"media/p.bmp\" " + attributes + ">\n";
}

// One page with every kind of element the by-name commands meet, the families gif1 to gif10
// (gif3 hidden) and text1 to text3.
std::string displayPage() {
  std::string page = "<page pagename=\"one\">\n";
  page += picture("name=\"a\" pozice=\"10,100\"");
  page += picture("name=\"h\" pozice=\"40,100\" visible=\"no\"");
  // Two lines share the name "twin" to show that a command reaches both.
  page += picture("name=\"twin\" pozice=\"70,100\"");
  page += picture("name=\"twin\" pozice=\"100,100\"");
  page += picture("name=\"stit1\" pozice=\"130,100\"");
  // "other" carries stit1 only as name1, which the commands must not treat as its name.
  page += picture("name=\"other\" name1=\"stit1\" pozice=\"160,100\"");
  page += "<text name=\"t\" pozice=\"10,200\" velikost=\"50,20\" obsah=\"t\">\n";
  page += "<textjst name=\"j\" pozice=\"80,200\" velikost=\"50,20\" obsah=\"j\">\n";
  page += "<panel name=\"pan\" pozice=\"500,500\" velikost=\"50,50\" visible=\"yes\">\n";
  page += "<flash name=\"film\" src=\"media/none.swf\" pozice=\"600,500\" velikost=\"50,50\">\n";
  page += "<nic name=\"ghost\">\n";  // builds nothing
  for (int k = 1; k <= 10; ++k) {
    const std::string n = std::to_string(k);
    // gif k sits at x = 20 k on row 300; for example gif10 is at (200, 300), and only gif3 starts
    // hidden.
    page += picture("name=\"gif" + n + "\" pozice=\"" + std::to_string(20 * k) + ",300\"" +
                    (k == 3 ? " visible=\"no\"" : ""));
  }
  for (int k = 1; k <= 3; ++k) {
    // text k sits at x = 60 k on row 400, so text1..text3 are at 60, 120 and 180.
    page += "<text name=\"text" + std::to_string(k) + "\" pozice=\"" + std::to_string(60 * k) +
            ",400\" velikost=\"50,20\" obsah=\"x\">\n";
  }
  return page + "</page>\n";
}

class DisplayCommands : public ::testing::Test {
 protected:
  void SetUp() override { p.start(); }

  // Whether each of the named elements is visible, as a string of 0 and 1.
  std::string shown(const std::vector<std::string>& names) {
    std::string result;
    for (const auto& name : names) result += p.visible(name) ? '1' : '0';
    return result;
  }
  std::string gifs() {
    std::vector<std::string> names;
    for (int k = 1; k <= 10; ++k) names.push_back("gif" + std::to_string(k));
    return shown(names);
  }
  // Whether the object lies on top of every graphic control of the window.
  bool onTop(const std::string& name) {
    // The last graphic child is drawn last and so lies on top.
    return p.form().window.graphicChildren().back().get() == p.object(name);
  }
  // Both objects of the lines named "twin".
  std::string twins() {
    std::string result;
    // Pictures 2 and 3 are the two twin lines (after a and h); object(name) would find only the
    // first of them.
    for (int index : {2, 3}) {
      const Control* c = p.form().page->picture(index);
      result += c->visible() ? '1' : '0';
    }
    return result;
  }

  ActionPlayer p{displayPage()};
};

TEST_F(DisplayCommands, ShowHideAndToggleReachEveryElementOfTheName) {
  p.run("onoffobr-a-a");
  EXPECT_TRUE(p.visible("a"));  // toggled twice
  p.run("onoffobr-a");
  EXPECT_FALSE(p.visible("a"));
  // onobr shows both named pictures; a was already visible after the double toggle.
  p.run("onobr-a-h");
  EXPECT_EQ(shown({"a", "h"}), "11");
  p.run("offobr-twin");
  EXPECT_EQ(twins(), "00");
  // text and textjst elements are hidden by offobr as well.
  p.run("offobr-t-j");
  EXPECT_EQ(shown({"t", "j"}), "00");
  EXPECT_TRUE(p.messages().empty());
}

TEST_F(DisplayCommands, NamesMatchWholeAndOnlyAsName) {
  // "stit" is only a prefix of stit1, so nothing is hidden.
  p.run("offobr-stit");
  EXPECT_TRUE(p.visible("stit1"));
  p.run("offobr-stit1");
  EXPECT_FALSE(p.visible("stit1"));
  EXPECT_TRUE(p.visible("other"));  // its name1 is stit1
}

TEST_F(DisplayCommands, PanelsFlashMoviesAndUnbuiltLinesAreLeftAlone) {
  ASSERT_NE(p.object("pan"), nullptr);
  ASSERT_NE(p.object("film"), nullptr);
  ASSERT_TRUE(p.visible("pan"));
  ASSERT_TRUE(p.visible("film"));
  // Each of the four commands leaves the panel and the movie visible and reports nothing for the
  // unbuilt "ghost".
  for (const char* action : {"offobr-pan-film-ghost", "onoffobr-pan-film-ghost",
                             "onoffobrenab-pan-film-ghost", "onoffgif-pan-film-ghost"}) {
    p.run(action);
    EXPECT_EQ(shown({"pan", "film"}), "11") << action;
  }
  EXPECT_TRUE(p.messages().empty());
}

TEST_F(DisplayCommands, ToggleToFrontShowsAHiddenPictureOnTopAndHidesAVisibleOne) {
  p.run("onoffobrtop-h");
  EXPECT_TRUE(p.visible("h"));
  EXPECT_TRUE(onTop("h"));
  // The second toggle finds h visible and hides it.
  p.run("onoffobrtop-h");
  EXPECT_FALSE(p.visible("h"));
  p.run("onobrtop-a");
  EXPECT_TRUE(p.visible("a"));
  EXPECT_TRUE(onTop("a"));
}

TEST_F(DisplayCommands, ToggleAndDisableDisablesOnlyPictures) {
  // The picture is hidden, disabled and raised; the text is hidden but keeps its enabled state.
  p.run("onoffobrenab-a-t");
  EXPECT_FALSE(p.visible("a"));
  EXPECT_FALSE(p.object("a")->enabled());
  EXPECT_TRUE(onTop("a"));
  EXPECT_FALSE(p.visible("t"));
  EXPECT_TRUE(p.object("t")->enabled());
}

struct GifCase {
  const char* action;
  const char* gifs;  // visibility of gif1 to gif10 afterwards
};

class GifFamily : public DisplayCommands, public ::testing::WithParamInterface<GifCase> {};

TEST_P(GifFamily, OnlyTheNamedAnimationsMayStayVisible) {
  // At the start all gifs are visible except gif3.
  ASSERT_EQ(gifs(), "1101111111");
  p.run(GetParam().action);
  EXPECT_EQ(gifs(), GetParam().gifs);
}

// Each named gif is toggled from its earlier state and every other gif is hidden: gif3 goes from
// hidden to shown, gif5 and gif10 from shown to hidden, gif3 named twice ends hidden, and with no
// name all are hidden.
INSTANTIATE_TEST_SUITE_P(Arguments, GifFamily,
                         ::testing::Values(GifCase{"onoffgif-gif3", "0010000000"},
                                           GifCase{"onoffgif-GIF3",
                                                   "0000000000"},  // named, but not written so
                                           GifCase{"onoffgif-gif3-gif5", "0010000000"},
                                           GifCase{"onoffgif-gif10", "0000000000"},
                                           GifCase{"onoffgif-gif3-gif3", "0000000000"},
                                           GifCase{"onoffgif", "0000000000"}));

TEST_F(DisplayCommands, TextFamilyIsHiddenBeforeTheNamedElementsAreShown) {
  p.run("onobrtext");
  // Without names the family text1..text3 is hidden while t, outside the family, stays visible.
  EXPECT_EQ(shown({"text1", "text2", "text3", "t"}), "0001");
  p.run("onobrtext-text2-h");
  // text2 and h are shown after the family is hidden.
  EXPECT_EQ(shown({"text1", "text2", "text3", "h"}), "0101");
}

TEST_F(DisplayCommands, TheStatusLabelComesForward) {
  ASSERT_FALSE(p.form().Label1->visible());
  p.run("ukaz");
  // ukaz shows the status label and puts it on top of every graphic control.
  EXPECT_TRUE(p.form().Label1->visible());
  EXPECT_EQ(p.form().window.graphicChildren().back().get(), p.form().Label1.get());
}

}  // namespace
}  // namespace vd
