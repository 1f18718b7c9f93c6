/*
 * Tests the label control inside a headless window: auto-sizing to its caption, word wrap, where
 * alignment and layout put the ink, opaque and transparent backgrounds, the embossed look when
 * disabled, and the drawing and sizing hooks a subclass can replace. The fixture makes a 200 x 100
 * navy window holding one label in 11-high Tahoma. Each test changes the label, then reads its
 * bounds or renders the whole window to a bitmap and inspects pixels.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/window.h"

namespace vd {
namespace {

constexpr Colour navy = rgb(0, 0, 128);

Font tahoma(int height, bool bold = false) {
  Font f;
  f.name = "Tahoma";
  f.height = height;
  f.style.bold = bold;
  return f;
}

class LabelTest : public testing::Test {
 protected:
  LabelTest() {
    window.setBounds(0, 0, 200, 100);
    window.colour = navy;
    label = window.create<LabelControl>();
    label->setFont(tahoma(-11));
  }

  // One line's height as the label sizes it; the tests measure heights in these units.
  int cell() const { return textExtent(label->font(), "Wg").height; }

  // The window's pixels inside the label that differ from `background`.
  Rect inkBounds(Colour background) {
    Bitmap b;
    window.render(b);
    // Starts inverted so the first differing pixel sets all four sides; with no ink it comes back
    // unchanged, left beyond right.
    Rect ink{1000, 1000, -1, -1};
    for (int y = label->top(); y < label->top() + label->height(); ++y) {
      for (int x = label->left(); x < label->left() + label->width(); ++x) {
        if (b.colour(x, y) == background) continue;
        // Right and bottom are exclusive, hence x + 1 and y + 1.
        ink = Rect{std::min(ink.left, x), std::min(ink.top, y), std::max(ink.right, x + 1),
                   std::max(ink.bottom, y + 1)};
      }
    }
    return ink;
  }

  HeadlessPlatform platform;
  Window window{platform};
  std::shared_ptr<LabelControl> label;
};

TEST_F(LabelTest, AutoSizeFitsWidthAndHeightToTheText) {
  label->setCaption("Hello");
  EXPECT_EQ(label->width(), textExtent(label->font(), "Hello").width);
  EXPECT_EQ(label->height(), cell());
  label->setCaption("a\r\nlonger line\r\n");  // a break at the end adds no line
  EXPECT_EQ(label->width(), textExtent(label->font(), "longer line").width);
  EXPECT_EQ(label->height(), 2 * cell());
  label->setFont(tahoma(-22));
  EXPECT_EQ(label->height(), 2 * textExtent(tahoma(-22), "Wg").height);
}

TEST_F(LabelTest, EmptyCaptionKeepsTheHeightOfOneLine) {
  label->setCaption("");
  EXPECT_EQ(label->height(), cell());
}

TEST_F(LabelTest, WordWrapBreaksAtSpacesAndSizesOnlyTheHeight) {
  // Two pixels over "aaa bbb" fits those words but not "ccc", which must go to a second line.
  const int width = textExtent(label->font(), "aaa bbb").width + 2;
  label->setWidth(width);
  label->setWordWrap(true);
  label->setCaption("aaa bbb ccc");
  EXPECT_EQ(label->width(), width);
  EXPECT_EQ(label->height(), 2 * cell());
  // The hard break and wrapping together give "aaa", "bbb ccc" and "ddd": three lines.
  label->setCaption("aaa\r\nbbb ccc ddd");
  EXPECT_EQ(label->height(), 3 * cell());
  // A word wider than the label is not split: it takes one line and "aaa" another.
  label->setCaption("abcdefghijklmnopqrstuvwxyz aaa");  // a word wider than the label
  EXPECT_EQ(label->height(), 2 * cell());
}

TEST_F(LabelTest, RightAlignedAutoSizeKeepsTheRightEdge) {
  label->setAlignment(Alignment::right);
  // The right edge is at 150; shrinking to fit "Hi" moves the left edge so that edge stays put.
  label->setBounds(100, 10, 50, 10);
  label->setCaption("Hi");
  EXPECT_EQ(label->left() + label->width(), 150);
  EXPECT_EQ(label->width(), textExtent(label->font(), "Hi").width);
}

TEST_F(LabelTest, AlignmentAndLayoutPlaceTheText) {
  struct Case {
    Alignment alignment;
    Layout layout;
    int minLeft, maxRight;  // of the ink, inside the 120 x 60 label at (10, 10)
    int minTop, maxBottom;
  };
  // With auto-size off the bounds stay 120 x 60, and with a transparent background any pixel that
  // is not navy is ink.
  label->setAutoSize(false);
  label->setTransparent(true);
  label->setBounds(10, 10, 120, 60);
  label->setCaption("H");
  const int c = cell();
  const int w = textExtent(label->font(), "H").width;
  for (const Case& k : {Case{Alignment::left, Layout::top, 10, 10 + w, 10, 10 + c},
                        Case{Alignment::right, Layout::bottom, 130 - w, 130, 70 - c, 70},
                        Case{Alignment::centre, Layout::middle, 10 + (120 - w) / 2,
                             10 + (120 - w) / 2 + w, 10 + (60 - c) / 2, 10 + (60 - c) / 2 + c}}) {
    label->setAlignment(k.alignment);
    label->setLayout(k.layout);
    const Rect ink = inkBounds(navy);
    EXPECT_GE(ink.left, k.minLeft);
    EXPECT_LE(ink.right, k.maxRight);
    EXPECT_GE(ink.top, k.minTop);
    EXPECT_LE(ink.bottom, k.maxBottom);
  }
}

TEST_F(LabelTest, OpaqueLabelPaintsItsColourTransparentOneDoesNot) {
  label->setCaption("x");
  label->colour = rgb(0, 200, 0);
  Bitmap b;
  window.render(b);
  // The label's top-left pixel is taken as background the caption does not reach.
  EXPECT_EQ(b.colour(label->left(), label->top()), rgb(0, 200, 0));
  label->setTransparent(true);
  window.render(b);
  EXPECT_EQ(b.colour(label->left(), label->top()), navy);
}

TEST_F(LabelTest, DisabledLabelIsEmbossed) {
  label->setFont(tahoma(-24, true));
  label->setTransparent(true);
  label->setCaption("HIL");
  label->setEnabled(false);
  Bitmap b;
  window.render(b);
  // Counts over the whole window: any pure black would mean the caption was drawn normally.
  int highlight = 0, shadow = 0, black = 0;
  for (int y = 0; y < b.height(); ++y) {
    for (int x = 0; x < b.width(); ++x) {
      const Colour c = b.colour(x, y);
      highlight += c == colours::buttonHighlight;
      shadow += c == colours::buttonShadow;
      black += c == colours::black;
    }
  }
  EXPECT_GT(highlight, 0);
  EXPECT_GT(shadow, 0);
  EXPECT_EQ(black, 0);
}

// A label that lays out its text its own way gets the client rectangle after the background is
// painted, and hears of every change that may change its size.
class OwnLayoutLabel : public LabelControl {
 public:
  // Counts calls to adjustBounds; the override does no sizing, so the width set below stays.
  int adjustments = 0;
  Rect drawnRect;
  // Pixel (0, 0) of the canvas as doDrawText sees it, showing whether the background was painted
  // first.
  Colour backgroundSeen = 0;

 protected:
  void doDrawText(Canvas& canvas, Rect rect) override {
    drawnRect = rect;
    backgroundSeen = canvas.pixel(0, 0);
  }
  void adjustBounds() override { ++adjustments; }
};

TEST_F(LabelTest, SubclassHooksReplaceDrawingAndSizing) {
  auto own = window.create<OwnLayoutLabel>();
  own->setBounds(5, 5, 40, 30);
  own->colour = rgb(1, 2, 3);
  own->setCaption("abc");
  own->setFont(tahoma(-14));
  own->setWordWrap(true);
  own->setAutoSize(false);
  // Four of the changes above reach adjustBounds.
  EXPECT_EQ(own->adjustments, 4);
  EXPECT_EQ(own->width(), 40);
  own->setLayout(Layout::bottom);
  Bitmap b;
  window.render(b);
  EXPECT_EQ(own->backgroundSeen, rgb(1, 2, 3));
  // The rectangle is in the label's own coordinates, spanning its full 40 width.
  EXPECT_EQ(own->drawnRect.left, 0);
  EXPECT_EQ(own->drawnRect.right, 40);
}

}  // namespace
}  // namespace vd
