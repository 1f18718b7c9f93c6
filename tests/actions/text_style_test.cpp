#include <gtest/gtest.h>

#include <string>

#include "actions/run_action.h"
#include "document/taplikace.h"
#include "tests/actions/action_player.h"

namespace vd {
namespace {

using testing::ActionPlayer;

constexpr Colour red = rgb(255, 0, 0);
constexpr Colour green = rgb(0, 255, 0);

// The picture is the page's first picture and the text its first label: both have object
// index 0, so a command that ignored the element kind would reach the text from the picture.
constexpr const char* stylePage =
    "<page pagename=\"one\">\n"
    "<img src=\"media/p.bmp\" name=\"pic\" pozice=\"10,100\">\n"
    "<text name=\"t\" pozice=\"10,200\" velikost=\"80,20\" obsah=\"x\" style=\"bold\" "
    "color=\"#00ff00\">\n"
    "</page>\n";

class TextStyle : public ::testing::Test {
 protected:
  void SetUp() override {
    p.start();
    ASSERT_NE(p.text("t"), nullptr);
    ASSERT_EQ(font().style, (FontStyle{.bold = true}));
    ASSERT_EQ(font().colour, green);
  }

  // Runs the action as the `onclick` of the element's line.
  void runOn(const char* name, const std::string& action) {
    const int line = p.line(name);
    setAttribute(p.form().document->attributes(line), "onclick", action);
    runAction(p.form(), "onclick", line);
  }
  const Font& font() { return p.text("t")->font(); }

  ActionPlayer p{stylePage};
};

struct StyleCase {
  const char* action;
  FontStyle style;
  Colour colour;
};

class TextStyleWords : public TextStyle, public ::testing::WithParamInterface<StyleCase> {};

TEST_P(TextStyleWords, ChangeTheOwnTextsStyleAndColour) {
  runOn("t", GetParam().action);
  EXPECT_EQ(font().style, GetParam().style);
  EXPECT_EQ(font().colour, GetParam().colour);
}

constexpr FontStyle bold{.bold = true};

INSTANTIATE_TEST_SUITE_P(
    Words, TextStyleWords,
    ::testing::Values(
        StyleCase{"texton", bold, green}, StyleCase{"texton-", bold, green},
        StyleCase{"texton-I", {.bold = true, .italic = true}, green},
        StyleCase{"texton-u-s", {.bold = true, .underline = true, .strikeout = true}, green},
        StyleCase{
            "texton-italicunderline", {.bold = true, .italic = true, .underline = true}, green},
        StyleCase{"texton-bo", bold, green},  // neither the word nor the letter
        StyleCase{"textoff-b", {}, green}, StyleCase{"textoff-Bold-i", {}, green},
        StyleCase{"texton-color#FF0000", bold, red}, StyleCase{"texton-c255", bold, red},
        StyleCase{"texton-c$0000ff", bold, red},
        StyleCase{"texton-color16711680", bold, rgb(0, 0, 255)},
        StyleCase{"texton-cursive", bold, colours::black},  // "ursive" is no number
        StyleCase{"texton-color", bold, colours::black},
        StyleCase{"texton-color#ff00", bold, colours::black},  // too short
        StyleCase{"texton-#ff0000", bold, green},              // no colour word
        StyleCase{"texton-boldcolor", bold, colours::black},   // "color" found, "olor" read
        StyleCase{"textoff-c255-italic", bold, red}));

TEST_F(TextStyle, OnlyATextLineIsChanged) {
  runOn("pic", "texton-italic-c255");
  runAction(p.form(), "texton-italic-c255", -1);
  EXPECT_EQ(font().style, bold);
  EXPECT_EQ(font().colour, green);
}

}  // namespace
}  // namespace vd
