/*
 * Checks how the attributes of a text or textjst line set the label's font, alignment, layout,
 * position, size and caption. Each parameterised suite wraps one attribute string in a one-line
 * "<text obsah="x" ...>" page and compares one label property with the expected value. The cases
 * fix the parser's exact rules: which comparisons depend on case, which letter counts, which of
 * two attributes wins, and how $ numbers and invalid input are read. Later tests cover sizing,
 * file captions, a missing file, and setupTextLabel putting back a line's formatting.
 */
#include <gtest/gtest.h>

#include <string>

#include "page/jst_label.h"
#include "page/text_formatting.h"
#include "tests/text/text_page.h"

namespace vd {
namespace {

using testing::TextPage;

constexpr Colour red = rgb(255, 0, 0);

// One attribute text on a "<text" line and what the label should show for it.
template <class Value>
struct AttributeCase {
  const char* attributes;
  Value expected;
};

template <class Value>
void PrintTo(const AttributeCase<Value>& c, std::ostream* os) {
  *os << c.attributes;
}

using StyleCase = AttributeCase<FontStyle>;
class TextStyle : public TextPage, public ::testing::WithParamInterface<StyleCase> {};

TEST_P(TextStyle, StyleWordsAndDashedLettersSetTheFontStyle) {
  showWithoutErrors(std::string("<text obsah=\"x\" ") + GetParam().attributes + ">");
  EXPECT_EQ(label(1).font().style, GetParam().expected);
}

// Letters between dashes each count ("b-i", "bold-s"), and "bold" still counts inside "xboldx". An
// undashed "bi" gives only bold. Upper case is accepted ("-I", "Underline"), and an unknown word
// gives no style.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextStyle,
    ::testing::Values(StyleCase{"style=\"b-i\"", {.bold = true, .italic = true}},
                      StyleCase{"style=\"bi\"", {.bold = true}},
                      StyleCase{"style=\"Underline\"", {.underline = true}},
                      StyleCase{"style=\"bold-s\"", {.bold = true, .strikeout = true}},
                      StyleCase{"style=\"xboldx\"", {.bold = true}},
                      StyleCase{"style=\"-I\"", {.italic = true}},
                      StyleCase{"style=\"plain\"", {}}));

using AlignCase = AttributeCase<Alignment>;
class TextAlignment : public TextPage, public ::testing::WithParamInterface<AlignCase> {};

TEST_P(TextAlignment, TheFirstLetterOfAlignCounts) {
  showWithoutErrors(std::string("<text obsah=\"x\" ") + GetParam().attributes + ">");
  EXPECT_EQ(label(1).alignment(), GetParam().expected);
}

// Only a lower-case first letter is checked: "r" and "right" give right, "Right" falls back to
// left, and "center" gives centre.
INSTANTIATE_TEST_SUITE_P(Cases, TextAlignment,
                         ::testing::Values(AlignCase{"align=\"right\"", Alignment::right},
                                           AlignCase{"align=\"r\"", Alignment::right},
                                           AlignCase{"align=\"Right\"", Alignment::left},
                                           AlignCase{"align=\"center\"", Alignment::centre},
                                           AlignCase{"align=\"left\"", Alignment::left},
                                           AlignCase{"", Alignment::left}));

using LayoutCase = AttributeCase<Layout>;
class TextLayout : public TextPage, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(TextLayout, TheFirstLetterOfValignCounts) {
  showWithoutErrors(std::string("<text obsah=\"x\" ") + GetParam().attributes + ">");
  EXPECT_EQ(label(1).layout(), GetParam().expected);
}

// As with align, "Bottom" with a capital falls back to top.
INSTANTIATE_TEST_SUITE_P(Cases, TextLayout,
                         ::testing::Values(LayoutCase{"valign=\"bottom\"", Layout::bottom},
                                           LayoutCase{"valign=\"middle\"", Layout::middle},
                                           LayoutCase{"valign=\"Bottom\"", Layout::top},
                                           LayoutCase{"", Layout::top}));

using HeightCase = AttributeCase<int>;
class TextFontHeight : public TextPage, public ::testing::WithParamInterface<HeightCase> {};

TEST_P(TextFontHeight, HeightThenSizeSetTheFontHeight) {
  showWithoutErrors(std::string("<text obsah=\"x\" ") + GetParam().attributes + ">");
  EXPECT_EQ(label(1).font().height, GetParam().expected);
}

// size wins over height in either order. "$10" is read as hex 16, and a non-number such as "big"
// gives 0.
INSTANTIATE_TEST_SUITE_P(Cases, TextFontHeight,
                         ::testing::Values(HeightCase{"", -11},  // the window's font height
                                           HeightCase{"height=\"20\"", 20},
                                           HeightCase{"height=\"20\" size=\"-14\"", -14},
                                           HeightCase{"size=\"-14\" height=\"20\"", -14},
                                           HeightCase{"height=\"$10\"", 16},
                                           HeightCase{"size=\"big\"", 0}));

using ColourCase = AttributeCase<Colour>;
class TextColour : public TextPage, public ::testing::WithParamInterface<ColourCase> {};

TEST_P(TextColour, ColorSetsTheFontColourAndInvalidGivesBlack) {
  showWithoutErrors(std::string("<text obsah=\"x\" ") + GetParam().attributes + ">");
  EXPECT_EQ(label(1).font().colour, GetParam().expected);
}

// A short "#ff00" and a colour name both fall back to black.
INSTANTIATE_TEST_SUITE_P(Cases, TextColour,
                         ::testing::Values(ColourCase{"color=\"#ff0000\"", red},
                                           ColourCase{"color=\"255\"", red},
                                           ColourCase{"color=\"$0000ff\"", red},
                                           ColourCase{"color=\"#ff00\"", colours::black},
                                           ColourCase{"color=\"red\"", colours::black}));

TEST_F(TextPage, ATextLabelWithoutSizeGrowsWithItsTextAndDoesNotWrap) {
  showWithoutErrors("<text obsah=\"x\" pozice=\"10,20\" posun=\"5,6\" namefont=\"Arial\">");
  LabelControl& l = label(1);
  // posun is added to pozice: 10 + 5 = 15 and 20 + 6 = 26.
  EXPECT_EQ(l.left(), 15);
  EXPECT_EQ(l.top(), 26);
  EXPECT_TRUE(l.autoSize());
  EXPECT_FALSE(l.wordWrap());
  EXPECT_TRUE(l.transparent());
  EXPECT_EQ(l.font().name, "Arial");
  // namefont changes only the name; the charset stays 238.
  EXPECT_EQ(l.font().charset, 238);
}

TEST_F(TextPage, ATextLabelWithSizeKeepsItAndWraps) {
  showWithoutErrors("<text obsah=\"x\" pozice=\"10,20\" velikost=\"100,50\">");
  LabelControl& l = label(1);
  // Right and bottom are 10 + 100 and 20 + 50.
  EXPECT_EQ(l.bounds(), (Rect{10, 20, 110, 70}));
  EXPECT_FALSE(l.autoSize());
  EXPECT_TRUE(l.wordWrap());
}

TEST_F(TextPage, AJustifiedLabelIgnoresShiftAndAlignAndKeepsWrapping) {
  showWithoutErrors(
      "<textjst obsah=\"x\" pozice=\"10,20\" posun=\"5,6\" velikost=\"100,50\" align=\"right\" "
      "style=\"-b\">");
  TJstLabel* l = form().page->justifiedLabel(objectIndex(1));
  ASSERT_NE(l, nullptr);
  EXPECT_EQ(l->bounds(), (Rect{10, 20, 110, 70}));
  // textjst ignores posun and align, since the bounds keep 10,20, but it still applies style.
  EXPECT_EQ(l->alignment(), Alignment::left);
  EXPECT_FALSE(l->autoSize());
  EXPECT_TRUE(l->wordWrap());
  EXPECT_TRUE(l->transparent());
  EXPECT_TRUE(l->font().style.bold);
}

TEST_F(TextPage, TextFromAFileHasALineBreakAfterEveryLineAndWinsOverObsah) {
  title.writeFile("media/tri.txt", "jedna\r\ndva\ntri");
  showWithoutErrors(
      "<text obsah=\"x\" src=\"media\\tri.txt\">\n"
      "<textjst obsah=\"x\" src=\"media/tri.txt\" velikost=\"100,50\">\n"
      "<text obsah=\"pouze obsah\">");
  // Every line read from the file gets \r\n added, so a bare \n is turned into \r\n and a final
  // break appears. src wins over obsah.
  EXPECT_EQ(label(1).caption(), "jedna\r\ndva\r\ntri\r\n");
  EXPECT_EQ(form().page->justifiedLabel(objectIndex(2))->caption(), "jedna\r\ndva\r\ntri\r\n");
  EXPECT_EQ(label(3).caption(), "pouze obsah");
}

TEST_F(TextPage, AMissingTextFileStopsThePageBuild) {
  show("<text src=\"media/chybi.txt\">\n<text obsah=\"dal\">");
  EXPECT_EQ(player.platform.messages.size(), 1u);
  EXPECT_EQ(objectIndex(2), 0);  // never built
}

TEST_F(TextPage, SetupAgainGivesBackTheFormattingOfTheLine) {
  showWithoutErrors("<text obsah=\"puvodni\" style=\"bold\" color=\"#ff0000\" pozice=\"5,5\">");
  LabelControl& l = label(1);
  l.setCaption("jiny");
  l.setFont(Font{"Arial", 30, {}, colours::black, 238});
  l.setBounds(300, 300, 10, 10);
  setupTextLabel(form(), l, 1);
  EXPECT_EQ(l.caption(), "puvodni");
  EXPECT_TRUE(l.font().style.bold);
  EXPECT_EQ(l.font().colour, red);
  EXPECT_EQ(l.left(), 5);
}

}  // namespace
}  // namespace vd
