/*
 * Renders a justified label on a white 400×300 headless window and checks the result by its
 * pixels. The fixture places a transparent label 240 pixels wide at (20,10) with a black 16-pixel
 * Tahoma font in charset 238. Tests compare the lines from breakLines with the dark pixels found
 * in each line's band of "Wg" height. A pixel counts as ink when its red, green and blue add up to
 * less than 384, about half of white's 765. Other tests cover automatic sizing, layout, the
 * disabled look and where a widened line's remainder pixel goes.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "page/jst_label.h"
#include "platform/platform.h"
#include "platform/text_encoding.h"
#include "platform/window.h"

namespace vd {
namespace {

constexpr int labelLeft = 20;
constexpr int labelTop = 10;
constexpr int labelWidth = 240;

// Long enough to wrap into at least three lines at 240 pixels. It is stored in code page 1250 so
// its accented letters are single bytes.
const std::string paragraph = utf8ToCp1250(
    "Les tvoří několik pater: mechové, bylinné, keřové a stromové. Každé patro obývají jiné "
    "rostliny i živočichové, kteří v něm nacházejí potravu.");

// Ranges from 0 for black to 765 for white.
int brightness(Colour c) {
  return redOf(c) + greenOf(c) + blueOf(c);
}

// A justified label on a window, rendered into a bitmap.
class JustifiedLabel : public ::testing::Test {
 protected:
  JustifiedLabel() : window(platform) {
    window.setBounds(0, 0, 400, 300);
    window.colour = colours::white;
    label = window.create<TJstLabel>();
    label->setFont(Font{"Tahoma", -16, {}, colours::black, 238});
    label->setTransparent(true);
    label->setBounds(labelLeft, labelTop, labelWidth, 200);
  }

  int lineHeight() const { return textExtent(label->font(), "Wg").height; }

  Bitmap render() {
    Bitmap frame;
    window.render(frame);
    return frame;
  }

  // The rightmost window column holding a dark pixel in the band of line k, or -1.
  int rightmostInk(const Bitmap& frame, int k) const {
    const int h = lineHeight();
    int rightmost = -1;
    for (int y = labelTop + k * h; y < labelTop + (k + 1) * h; ++y)
      for (int x = labelLeft; x < labelLeft + labelWidth; ++x)
        if (brightness(frame.colour(x, y)) < 384) rightmost = std::max(rightmost, x);
    return rightmost;
  }

  // 20 + 240 - 1 = 259.
  static constexpr int rightEdge = labelLeft + labelWidth - 1;  // the label's last column

  HeadlessPlatform platform;
  Window window;
  std::shared_ptr<TJstLabel> label;
};

TEST_F(JustifiedLabel, StartsWithWordWrapOnAndAutomaticSizingOff) {
  EXPECT_TRUE(label->wordWrap());
  EXPECT_FALSE(label->autoSize());
}

TEST_F(JustifiedLabel, WrappedLinesReachTheRightEdgeAndTheLastDoesNot) {
  label->setCaption(paragraph);
  const auto lines = label->breakLines(paragraph, labelWidth);
  ASSERT_GE(lines.size(), 3u);
  // With fewer than 4 extra pixels, the 3-pixel tolerance below could pass even if no widening
  // happened.
  ASSERT_GE(lines[0].extraWidth, 4) << "the first line must need widening for this test";
  const Bitmap frame = render();
  for (std::size_t k = 0; k + 1 < lines.size(); ++k)
    EXPECT_GE(rightmostInk(frame, static_cast<int>(k)), rightEdge - 3) << "line " << k;
  const int last = static_cast<int>(lines.size()) - 1;
  // The last line is not widened, so its ink has to stop well short of the edge.
  EXPECT_LT(rightmostInk(frame, last), rightEdge - 20);
}

TEST_F(JustifiedLabel, ALineEndingInALineBreakIsLeftAlignedAndTheNextWrappedLineJustified) {
  const std::string caption = utf8ToCp1250("Krátký řádek") + "\r\n" + paragraph;
  label->setCaption(caption);
  const auto lines = label->breakLines(caption, labelWidth);
  ASSERT_GE(lines.size(), 3u);
  // A line ended by a hard break has no gaps to widen, so its ink stays within its natural text
  // width.
  EXPECT_EQ(lines[0].gapCount, 0);
  const Bitmap frame = render();
  EXPECT_LT(rightmostInk(frame, 0), labelLeft + textExtent(label->font(), lines[0].lineText).width);
  EXPECT_GE(rightmostInk(frame, 1), rightEdge - 3);
}

TEST_F(JustifiedLabel, ACaptionThatFitsIsNotStretched) {
  label->setCaption(utf8ToCp1250("Jen pár slov"));
  const Bitmap frame = render();
  EXPECT_GT(rightmostInk(frame, 0), labelLeft);
  EXPECT_LT(rightmostInk(frame, 0), labelLeft + 120);
}

TEST_F(JustifiedLabel, LinesStartAtTheTopWhateverTheLayout) {
  label->setCaption(paragraph);
  label->setLayout(Layout::bottom);
  // With bottom layout the first line's band at the top still holds a full-width line.
  EXPECT_GE(rightmostInk(render(), 0), rightEdge - 3);
}

TEST_F(JustifiedLabel, ADisabledLabelIsEmbossedInHighlightAndShadow) {
  window.colour = colours::silver;
  label->setCaption(paragraph);
  label->setEnabled(false);
  const Bitmap frame = render();
  int darkest = 3 * 255, brightest = 0;
  for (int y = labelTop; y < labelTop + 200; ++y) {
    for (int x = labelLeft; x < labelLeft + labelWidth; ++x) {
      darkest = std::min(darkest, brightness(frame.colour(x, y)));
      brightest = std::max(brightest, brightness(frame.colour(x, y)));
    }
  }
  // Disabled text is drawn only in shadow and highlight on silver, so the extremes must equal
  // those two colours exactly.
  EXPECT_EQ(darkest, brightness(colours::buttonShadow));
  EXPECT_EQ(brightest, brightness(colours::buttonHighlight));
}

TEST_F(JustifiedLabel, AutomaticSizingGivesOneWgHeightPerLine) {
  label->setAutoSize(true);
  label->setCaption("a\r\nb\r\nc\r\nd\r\ne");
  // Five hard-broken lines give five "Wg" heights, and the width stays at 240.
  EXPECT_EQ(label->height(), 5 * lineHeight());
  EXPECT_EQ(label->width(), labelWidth);

  label->setCaption(paragraph);
  const auto lines = label->breakLines(paragraph, labelWidth);
  EXPECT_GE(lines.size(), 3u);
  EXPECT_EQ(label->height(), static_cast<int>(lines.size()) * lineHeight());
  EXPECT_EQ(label->width(), labelWidth);
}

TEST_F(JustifiedLabel, WithoutAutomaticSizingTheHeightStays) {
  label->setCaption("a\r\nb\r\nc\r\nd\r\ne");
  EXPECT_EQ(label->height(), 200);
}

TEST_F(JustifiedLabel, ALineExactlyAsWideAsTheLabelStaysOneLine) {
  const std::string text = "Les a louka";
  // The label is exactly as wide as the measured text. A break test that rejected equality would
  // give two lines here.
  label->setBounds(labelLeft, labelTop, textExtent(label->font(), text).width, 200);
  label->setCaption(text);
  label->setAutoSize(true);
  EXPECT_EQ(label->height(), lineHeight());
}

// The starting columns of the ink runs in the band of line 0.
std::vector<int> inkStarts(const Bitmap& frame, int top, int height) {
  std::vector<int> starts;
  bool inInk = false;
  for (int x = labelLeft; x < labelLeft + labelWidth; ++x) {
    bool ink = false;
    for (int y = top; y < top + height; ++y) ink = ink || brightness(frame.colour(x, y)) < 384;
    // A start is recorded wherever ink follows an ink-free column, so each "l" between widened
    // spaces adds one start.
    if (ink && !inInk) starts.push_back(x);
    inInk = ink;
  }
  return starts;
}

TEST_F(JustifiedLabel, TheRemainderPixelGoesToTheFirstGapOfTheLine) {
  // Four letters and three gaps; the width leaves E = 3k + 2 extra pixels, so each gap gets k
  // pixels and, counted from the end of the line, the third gap (the first one) one more.
  const Font& font = label->font();
  const int natural = textExtent(font, "l l l l").width;
  const int space = textExtent(font, " ").width;
  // The long W word cannot fit beside the four letters, so "l l l l" forms a wrapped, justified
  // first line. With a 4-pixel space, k = 2 and the width is natural + 8.
  const int k = (space + 2) / 3;
  const int width = natural + 3 * k + 2;
  label->setBounds(labelLeft, labelTop, width, 200);
  label->setCaption("l l l l Wwwwwwwwwwwwwwwwwwwww");
  const auto starts = inkStarts(render(), labelTop, lineHeight());
  ASSERT_GE(starts.size(), 4u);
  const auto extents = characterExtents(font, "l l l l");
  const int shifts[] = {0, k + 1, 2 * k + 1, 3 * k + 1};
  for (int i = 1; i < 4; ++i) {
    // Index 2i - 1 is the space before letter i, so its extent is that letter's unwidened start.
    // shifts[i] adds the widening of the gaps before it.
    EXPECT_EQ(starts[i] - starts[0], extents[2 * i - 1] + shifts[i]) << "letter " << i;
  }
}

}  // namespace
}  // namespace vd
