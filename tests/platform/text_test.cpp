/*
 * Checks how font names resolve to families, how text is measured and how a Canvas draws text into
 * a Bitmap. The free tests call resolvedFontFamily, textExtent and characterExtents directly. The
 * TextDrawing fixture binds a Canvas to an 80x30 bitmap, draws through it and inspects the pixels.
 * inkColumnsOf lists the columns that hold dark pixels, and gapsBetweenLetters turns that list
 * into the widths of the blank runs between them, which the bold spacing test compares.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/canvas.h"
#include "platform/font.h"
#include "platform/text_encoding.h"

namespace vd {
namespace {

// The sign of the height matters: the TextMeasure tests expect a positive height to be the cell
// height and a negative one the character height.
Font tahoma(int height) {
  Font f;
  f.name = "Tahoma";
  f.height = height;
  return f;
}

TEST(FontResolution, TitleFontsResolveToMetricCompatibleFamilies) {
  struct Case {
    const char* title;
    const char* family;
  };
  for (const Case& k :
       {Case{"Tahoma", "Tahoma"}, Case{"tahoma", "Tahoma"}, Case{"MS Sans Serif", "Tahoma"},
        Case{"Arial", "Liberation Sans"}, Case{"Times New Roman", "Liberation Serif"},
        Case{"Courier New", "Liberation Mono"}}) {
    // The lowercase "tahoma" case expects matching to ignore case.
    EXPECT_EQ(resolvedFontFamily(k.title), k.family) << k.title;
  }
}

TEST(FontResolution, UnknownFontFallsBackToASansSerifThatDraws) {
  const std::string family = resolvedFontFamily("Nonexistent Display Face");
  EXPECT_FALSE(family.empty());
  Font f = tahoma(-13);
  f.name = "Nonexistent Display Face";
  // A width over 10 pixels shows that the fallback family actually draws glyphs, not just that a
  // name came back.
  EXPECT_GT(textExtent(f, "Hello").width, 10);
}

TEST(TextMeasure, CharacterExtentsGrowAndEndAtTheTextWidth) {
  // Converting to CP1250 makes each Czech letter one byte, so the test expects one extent per byte
  // of text.
  const std::string text = utf8ToCp1250("Příliš žluťoučký kůň úpěl ďábelské ódy");
  for (const Font& f : {tahoma(-11), tahoma(20), Font{}}) {
    const auto extents = characterExtents(f, text);
    ASSERT_EQ(extents.size(), text.size());
    for (std::size_t i = 1; i < extents.size(); ++i) {
      // Strictly increasing extents mean every character, spaces and accented letters included,
      // advances by at least one pixel.
      EXPECT_GT(extents[i], extents[i - 1]) << i;
    }
    // The last extent equals the whole width, so each extent is the right edge of the text up to
    // and including that character.
    EXPECT_EQ(extents.back(), textExtent(f, text).width);
  }
}

TEST(TextMeasure, PositiveHeightIsTheCellHeight) {
  for (int h : {11, 13, 16, 20, 27, 40}) {
    EXPECT_EQ(textExtent(tahoma(h), "Wg").height, h) << h;
  }
}

TEST(TextMeasure, NegativeHeightIsTheCharacterHeight) {
  // The cell of a font is taller than its characters; a larger size measures wider.
  const Size small = textExtent(tahoma(-11), "Wg");
  const Size large = textExtent(tahoma(-22), "Wg");
  EXPECT_GT(small.height, 11);
  EXPECT_LT(small.height, 16);
  EXPECT_GT(large.width, small.width);
  // Height 0 is expected to measure exactly like -11.
  EXPECT_EQ(textExtent(tahoma(0), "abc"), textExtent(tahoma(-11), "abc"));
}

TEST(TextMeasure, BoldIsWider) {
  Font bold = tahoma(-16);
  bold.style.bold = true;
  EXPECT_GT(textExtent(bold, "mmmm").width, textExtent(tahoma(-16), "mmmm").width);
}

class TextDrawing : public testing::Test {
 protected:
  // A protected alias of the public static, so the free BoldText test can also call inkColumnsOf.
  static std::vector<int> inkColumns(const Bitmap& b) { return inkColumnsOf(b); }

 public:
  // The columns of the bitmap that hold dark ink.
  static std::vector<int> inkColumnsOf(const Bitmap& b) {
    std::vector<int> columns;
    for (int x = 0; x < b.width(); ++x) {
      for (int y = 0; y < b.height(); ++y) {
        // Only the red channel is read, so any colour with little red, such as black, counts as
        // ink.
        if (redOf(b.colour(x, y)) < 128) {
          columns.push_back(x);
          // Stopping at the first dark pixel lists each column once, in ascending order.
          break;
        }
      }
    }
    return columns;
  }

 protected:
  // A fresh bitmap reads as white, which every check on untouched pixels relies on.
  Bitmap b{80, 30};
  Canvas c{b};
};

TEST_F(TextDrawing, TextOutFillsItsCellWithTheBrushAndDrawsInside) {
  c.font = tahoma(-13);
  c.brush.colour = rgb(0, 0, 255);
  const Size size = c.textExtent("Ag");
  c.textOut(5, 3, "Ag");
  // With the default brush the fill covers exactly [5, 5+width) by [3, 3+height); the following
  // checks probe both inside corners and the pixels just outside.
  EXPECT_EQ(b.colour(5, 3), rgb(0, 0, 255));
  EXPECT_EQ(b.colour(5 + size.width - 1, 3 + size.height - 1), rgb(0, 0, 255));
  EXPECT_EQ(b.colour(5 + size.width, 3), colours::white);
  EXPECT_EQ(b.colour(5, 3 + size.height), colours::white);
  EXPECT_EQ(b.colour(4, 3), colours::white);
}

TEST_F(TextDrawing, ClearBrushDrawsOnlyTheCharacters) {
  c.font = tahoma(-13);
  c.brush.style = BrushStyle::clear;
  c.textOut(5, 3, "Il");
  const auto ink = inkColumns(b);
  ASSERT_FALSE(ink.empty());
  EXPECT_GE(ink.front(), 5);
  EXPECT_LT(ink.back(), 5 + c.textExtent("Il").width);
  // A clear brush leaves the cell's corner white, so only glyph pixels are painted.
  EXPECT_EQ(b.colour(5, 3), colours::white);
}

TEST_F(TextDrawing, AdvancesPlaceEveryCharacter) {
  c.font = tahoma(-13);
  // The first "l" starts at x 2 and the second at 2+30 = 32, so the ink ends between 32 and 40;
  // the final advance of 5 moves nothing that is drawn.
  c.textOutAdvances(2, 2, "ll", {30, 5});
  const auto ink = inkColumns(b);
  ASSERT_FALSE(ink.empty());
  EXPECT_LT(ink.front(), 10);
  EXPECT_GE(ink.back(), 32);
  EXPECT_LT(ink.back(), 40);
  EXPECT_EQ(b.colour(2, 2), colours::white);  // no background
}

TEST_F(TextDrawing, UnderlineRunsUnderTheWholeText) {
  c.font = tahoma(-13);
  c.font.style.underline = true;
  c.brush.style = BrushStyle::clear;
  const Size size = c.textExtent("i  i");
  c.textOut(3, 2, "i  i");
  int fullRows = 0;
  // Counts rows that are black across the whole text width; the two spaces keep the letters alone
  // from filling a row, so only the underline can.
  for (int y = 2; y < 2 + size.height; ++y) {
    bool full = true;
    for (int x = 3; x < 3 + size.width; ++x) full = full && b.colour(x, y) == colours::black;
    fullRows += full ? 1 : 0;
  }
  EXPECT_GE(fullRows, 1);
  // The pixel just right of the cell on its last row stays white, so the underline stops at the
  // text width.
  EXPECT_EQ(b.colour(3 + size.width, 2 + size.height - 1), colours::white);
}

// The widths of the blank column runs between the letters of a drawn word.
std::vector<int> gapsBetweenLetters(const std::vector<int>& inkColumns) {
  std::vector<int> gaps;
  for (std::size_t i = 1; i < inkColumns.size(); ++i) {
    // A jump of more than one column is a blank run; columns 4, 5, 9 give one gap of width 3.
    if (inkColumns[i] > inkColumns[i - 1] + 1)
      gaps.push_back(inkColumns[i] - inkColumns[i - 1] - 1);
  }
  return gaps;
}

TEST(BoldText, LettersOfBoldTahomaAreSpacedEvenly) {
  // Bold Tahoma keeps the wider advances of the bold face but draws emboldened regular outlines;
  // drawn at the left of their advances they left gaps after some letters ("sou bor").
  for (const char* word : {"soubor", "nabidka", "Odstavec"}) {
    Bitmap b{200, 40};
    Canvas c{b};
    c.font = tahoma(-20);
    c.font.style.bold = true;
    c.brush.style = BrushStyle::clear;
    c.textOut(4, 4, word);
    const auto gaps = gapsBetweenLetters(TextDrawing::inkColumnsOf(b));
    ASSERT_FALSE(gaps.empty()) << word;
    // The widest and narrowest gaps between letters may differ by at most 2 pixels.
    EXPECT_LE(
        *std::max_element(gaps.begin(), gaps.end()) - *std::min_element(gaps.begin(), gaps.end()),
        2)
        << word;
  }
}

}  // namespace
}  // namespace vd
