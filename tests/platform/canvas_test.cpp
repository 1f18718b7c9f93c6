#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "platform/canvas.h"

namespace vd {
namespace {

constexpr Colour red = rgb(255, 0, 0);
constexpr Colour green = rgb(0, 255, 0);

// The bitmap as rows of characters: '#' for `ink`, '.' for white, '?' for anything else.
std::string picture(const Bitmap& b, Colour ink = colours::black) {
  std::string out;
  for (int y = 0; y < b.height(); ++y) {
    for (int x = 0; x < b.width(); ++x) {
      const Colour c = b.colour(x, y);
      out += c == ink ? '#' : c == colours::white ? '.' : '?';
    }
    out += '\n';
  }
  return out;
}

TEST(CanvasPen, RectangleOutlineLeavesOutRightAndBottomEdges) {
  Bitmap b(8, 6);
  Canvas c(b);
  c.brush.style = BrushStyle::clear;
  c.rectangle(Rect{1, 1, 6, 5});
  EXPECT_EQ(picture(b),
            "........\n"
            ".#####..\n"
            ".#...#..\n"
            ".#...#..\n"
            ".#####..\n"
            "........\n");
}

TEST(CanvasPen, RectangleFillsInsideWithTheBrush) {
  Bitmap b(6, 5);
  Canvas c(b);
  c.brush = Brush{red, BrushStyle::solid};
  c.rectangle(Rect{0, 0, 5, 4});
  EXPECT_EQ(picture(b),
            "#####.\n"
            "#???#.\n"
            "#???#.\n"
            "#####.\n"
            "......\n");
  EXPECT_EQ(b.colour(2, 2), red);
}

// A frame drawn inside a picture: its outer edge lies on the picture's border for odd and even
// pen widths.
TEST(CanvasPen, WidePenOutlineIsCentredOnThePath) {
  struct Case {
    int width;
    Rect rect;
  };
  for (const Case& k : {Case{3, Rect{1, 1, 7, 6}}, Case{2, Rect{1, 1, 8, 7}}}) {
    SCOPED_TRACE(k.width);
    Bitmap b(8, 7);
    Canvas c(b);
    c.pen.width = k.width;
    c.brush.style = BrushStyle::clear;
    c.rectangle(k.rect);
    for (int x = 0; x < 8; ++x) {
      EXPECT_EQ(b.colour(x, 0), colours::black) << x;
      EXPECT_EQ(b.colour(x, 6), colours::black) << x;
    }
    for (int y = 0; y < 7; ++y) {
      EXPECT_EQ(b.colour(0, y), colours::black) << y;
      EXPECT_EQ(b.colour(7, y), colours::black) << y;
    }
    EXPECT_EQ(b.colour(k.width, 3), colours::white);
    EXPECT_EQ(b.colour(7 - k.width, 3), colours::white);
  }
}

TEST(CanvasPen, LineLeavesOutItsEndPoint) {
  Bitmap b(7, 5);
  Canvas c(b);
  c.moveTo(1, 1);
  c.lineTo(5, 1);
  c.lineTo(5, 4);
  c.moveTo(0, 4);
  c.lineTo(3, 1);  // diagonal
  EXPECT_EQ(picture(b),
            ".......\n"
            ".#####.\n"
            "..#..#.\n"
            ".#...#.\n"
            "#......\n");
}

TEST(CanvasPen, XorPenDrawnTwiceRestoresThePicture) {
  Bitmap b(6, 6);
  Canvas c(b);
  c.fillRect(Rect{0, 0, 6, 6});
  c.pen = Pen{green, 3, PenMode::xorPen};
  const Bitmap before = b;
  for (int pass = 0; pass < 2; ++pass) {
    c.moveTo(1, 1);
    c.lineTo(4, 4);
    c.lineTo(4, 1);
    if (pass == 0) {
      EXPECT_EQ(b.colour(1, 1), rgb(255, 0, 255));
    }
  }
  EXPECT_EQ(b, before);
}

TEST(CanvasPen, WideLineHasRoundEnds) {
  Bitmap b(9, 7);
  Canvas c(b);
  c.pen.width = 5;
  c.moveTo(4, 3);
  c.lineTo(4, 3);
  EXPECT_EQ(picture(b),
            ".........\n"
            "...###...\n"
            "..#####..\n"
            "..#####..\n"
            "..#####..\n"
            "...###...\n"
            ".........\n");
}

TEST(CanvasPictures, CopyRectCopiesColoursAndAlphaUnchanged) {
  Bitmap source(3, 2);
  source.setArgb(1, 0, 0x80112233u);
  source.setArgb(2, 1, 0x00445566u);
  Bitmap target(4, 3);
  Canvas(target).copyRect(Rect{1, 1, 3, 3}, source, Rect{1, 0, 3, 2});
  EXPECT_EQ(target.argb(1, 1), 0x80112233u);
  EXPECT_EQ(target.argb(2, 2), 0x00445566u);
  EXPECT_EQ(target.argb(0, 0), 0xffffffffu);
  EXPECT_EQ(target.argb(3, 2), 0xffffffffu);
}

TEST(CanvasPictures, CopyRectStretchesWhenTheSizesDiffer) {
  Bitmap source(2, 2);
  source.setColour(0, 0, red);
  source.setColour(1, 1, green);
  Bitmap target(4, 4);
  Canvas(target).copyRect(Rect{0, 0, 4, 4}, source, Rect{0, 0, 2, 2});
  EXPECT_EQ(picture(target, red),
            "##..\n"
            "##..\n"
            "..??\n"
            "..??\n");
  EXPECT_EQ(target.colour(3, 3), green);
}

// Copying part of a picture onto an overlapping part of itself reads the picture as it was.
TEST(CanvasPictures, CopyRectWithinOnePictureReadsTheOriginal) {
  Bitmap b(5, 1);
  for (int x = 0; x < 5; ++x) b.setColour(x, 0, rgb(x, 0, 0));
  Canvas(b).copyRect(Rect{1, 0, 5, 1}, b, Rect{0, 0, 4, 1});
  for (int x = 1; x < 5; ++x) EXPECT_EQ(b.colour(x, 0), rgb(x - 1, 0, 0)) << x;
}

TEST(CanvasPictures, TransparentDrawLeavesOutTheKeyColour) {
  Bitmap sticker(2, 2);
  sticker.setColour(0, 0, red);
  sticker.setColour(1, 1, green);
  Bitmap target(3, 3);
  Canvas c(target);
  c.brush.colour = colours::black;
  c.fillRect(Rect{0, 0, 3, 3});
  c.drawTransparent(1, 1, sticker, colours::white);
  EXPECT_EQ(target.colour(1, 1), red);
  EXPECT_EQ(target.colour(2, 2), green);
  EXPECT_EQ(target.colour(2, 1), colours::black);
  EXPECT_EQ(target.colour(1, 2), colours::black);
}

TEST(CanvasPictures, DrawBlendsByAlpha) {
  Bitmap png(3, 1);
  png.setArgb(0, 0, argbOf(red, 255));
  png.setArgb(1, 0, argbOf(red, 128));
  png.setArgb(2, 0, argbOf(red, 0));
  Bitmap target(3, 1);
  Canvas(target).draw(0, 0, png);
  EXPECT_EQ(target.argb(0, 0), 0xffff0000u);
  EXPECT_EQ(target.argb(1, 0), 0xffff7f7fu);
  EXPECT_EQ(target.argb(2, 0), 0xffffffffu);
}

TEST(CanvasPictures, OpaqueDrawIgnoresAlpha) {
  Bitmap picture1(1, 1);
  picture1.setArgb(0, 0, 0x00123456u);
  Bitmap target(1, 1);
  Canvas(target).drawOpaque(0, 0, picture1);
  EXPECT_EQ(target.argb(0, 0), 0xff123456u);
}

// Bitmaps given a size start white and share those pixels until written; writing one leaves every
// other white, whether the shared white had to grow for it or it is larger than a window.
TEST(BitmapSize, NewBitmapsAreWhiteAndWritingOneLeavesTheOthersWhite) {
  const std::vector<Size> sizes = {{3, 2}, {1, 1}, {40, 30}, {1024, 768}, {1025, 768}, {2, 3}};
  const auto allWhite = [](const Bitmap& b) {
    return std::all_of(b.data(), b.data() + static_cast<std::ptrdiff_t>(b.width()) * b.height(),
                       [](std::uint32_t p) { return p == 0xffffffffu; });
  };
  std::vector<Bitmap> written;
  for (const Size s : sizes) {
    written.emplace_back(s.width, s.height);
    written.back().setArgb(0, 0, argbOf(red, 255));
    written.back().setArgb(s.width - 1, s.height - 1, argbOf(green, 255));
  }
  for (const Size s : sizes) EXPECT_TRUE(allWhite(Bitmap(s.width, s.height))) << s.width;
  for (Bitmap& b : written) {
    EXPECT_EQ(b.colour(0, 0), b.width() * b.height() == 1 ? green : red);
    EXPECT_EQ(b.colour(b.width() - 1, b.height() - 1), green);
    if (b.width() > 2) {
      EXPECT_EQ(b.argb(1, 0), 0xffffffffu);
    }
    b.setSize(b.width(), b.height());
    EXPECT_TRUE(allWhite(b));
  }
}

// An opaque picture over a whole target without pixels of its own lends it its pixels; a target
// with its own pixels keeps them and gets a copy. Writing the target later leaves the picture
// alone.
TEST(CanvasPictures, AWholeOpaquePictureIsSharedOnlyWithATargetWithoutPixelsOfItsOwn) {
  Bitmap opaque(2, 2);
  for (int i = 0; i < 4; ++i) opaque.setArgb(i % 2, i / 2, argbOf(red, 255));
  opaque.markOpaque();
  Bitmap shared = opaque;  // e.g. a picture whose bitmap is a cached picture's
  Bitmap own(2, 2);
  own.setArgb(0, 0, argbOf(green, 255));  // written: the pixels are its own
  const std::uint32_t* ownPixels = std::as_const(own).data();
  Canvas(shared).draw(0, 0, opaque);
  Canvas(own).draw(0, 0, opaque);
  EXPECT_EQ(std::as_const(shared).data(), std::as_const(opaque).data());
  EXPECT_EQ(std::as_const(own).data(), ownPixels);
  EXPECT_EQ(own, opaque);
  shared.setArgb(0, 0, argbOf(green, 255));
  own.setArgb(0, 0, argbOf(green, 255));
  EXPECT_EQ(opaque.colour(0, 0), red);
}

TEST(CanvasClip, DrawingStaysInsideTheClipAndCountsFromTheOrigin) {
  Bitmap b(6, 6);
  Canvas c(b, Point{2, 1}, Rect{2, 1, 5, 4});
  c.brush.colour = colours::black;
  c.fillRect(Rect{-5, -5, 20, 20});
  c.setPixel(-1, 0, red);  // left of the clip
  EXPECT_EQ(picture(b),
            "......\n"
            "..###.\n"
            "..###.\n"
            "..###.\n"
            "......\n"
            "......\n");
  EXPECT_EQ(c.pixel(0, 0), colours::black);
  EXPECT_EQ(c.pixel(-2, -1), colours::white);
}

// A rectangle that shares rows with the clip but lies beside it fills nothing.
TEST(CanvasFill, ARectangleBesideTheClipFillsNothing) {
  Bitmap b(8, 4);
  Canvas c(b, Point{}, Rect{4, 0, 8, 4});
  c.brush = Brush{red, BrushStyle::solid};
  c.fillRect(Rect{0, 1, 2, 3});
  c.fillRect(Rect{6, 5, 8, 9});
  EXPECT_EQ(picture(b, red),
            "........\n"
            "........\n"
            "........\n"
            "........\n");
}

}  // namespace
}  // namespace vd
