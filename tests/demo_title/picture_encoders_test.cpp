/*
 * Round-trips small pictures through the demo title's BMP, PNG, JPEG and GIF encoders and back
 * through the player's decoders. BMP must return identical bitmaps and JPEG only close colours.
 * PNG must keep alpha exactly, and GIF keeps frames, delays, looping and transparency that is
 * either full or none. A last test checks that every colour of the GIF palette cube is found again
 * by nearest-colour lookup.
 */
#include "tools/demo_title/picture_encoders.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "media/decoders.h"
#include "tools/demo_title/gif_palette.h"

namespace vd::demo {
namespace {

// Five colours in a 5 x 3 picture: an odd width, so BMP rows need padding.
Bitmap sample() {
  Bitmap b(5, 3);
  const Colour colours[] = {rgb(255, 0, 0), rgb(0, 255, 0), rgb(0, 0, 255), rgb(12, 34, 56),
                            rgb(250, 251, 252)};
  for (int y = 0; y < 3; ++y) {
    // The index (x + y) % 5 makes each row start one colour later; for example, pixel (4,1) gets
    // colours[0].
    for (int x = 0; x < 5; ++x) b.setColour(x, y, colours[(x + y) % 5]);
  }
  return b;
}

// Largest absolute difference over red, green and blue, used as the JPEG tolerance. For example,
// (40,120,200) against (41,118,200) gives 2.
int largestChannelDifference(Colour a, Colour b) {
  return std::max({std::abs(redOf(a) - redOf(b)), std::abs(greenOf(a) - greenOf(b)),
                   std::abs(blueOf(a) - blueOf(b))});
}

TEST(PictureEncoders, BmpDecodesToTheSameColours) {
  const Bitmap picture = sample();
  const Bitmap decoded = decodeBmp(encodeBmp(picture));
  // Whole-bitmap equality: the odd width forces row padding, which must not shift any decoded
  // pixel.
  EXPECT_EQ(decoded, picture);
}

TEST(PictureEncoders, PngKeepsColoursAndAlpha) {
  Bitmap picture = sample();
  // Alpha 0, 128 and 254 cover fully clear, half and nearly opaque; each must come back unchanged.
  picture.setAlpha(0, 0, 0);
  picture.setAlpha(1, 0, 128);
  picture.setAlpha(2, 0, 254);
  const Bitmap decoded = decodePng(encodePng(picture));
  ASSERT_EQ(decoded.width(), 5);
  ASSERT_EQ(decoded.height(), 3);
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 5; ++x) {
      EXPECT_EQ(decoded.alpha(x, y), picture.alpha(x, y)) << x << "," << y;
      // Colour is only compared where the pixel is fully opaque; under any lower alpha it is not
      // checked.
      if (picture.alpha(x, y) == 255) {
        EXPECT_EQ(decoded.colour(x, y), picture.colour(x, y)) << x << "," << y;
      }
    }
  }
}

TEST(PictureEncoders, JpegDecodesToCloseColours) {
  // A flat colour keeps JPEG error small. At quality 90 the centre pixel must be within 3 per
  // channel.
  Bitmap picture(16, 16);
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 16; ++x) picture.setColour(x, y, rgb(40, 120, 200));
  }
  const Bitmap decoded = decodeJpeg(encodeJpeg(picture, 90));
  ASSERT_EQ(decoded.width(), 16);
  ASSERT_EQ(decoded.height(), 16);
  EXPECT_LE(largestChannelDifference(decoded.colour(8, 8), rgb(40, 120, 200)), 3);
}

TEST(PictureEncoders, GifKeepsCubeColoursFramesDelaysLoopAndTransparency) {
  Bitmap first(4, 4);
  Bitmap second(4, 4);
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 4; ++x) {
      // Both colours come from the palette cube, so quantising to the GIF palette cannot move
      // them.
      first.setColour(x, y, gif_palette::cube(1, 4, 2));
      second.setColour(x, y, gif_palette::cube(5, 0, 3));
    }
  }
  first.setAlpha(0, 0, 0);
  // Alpha 127 comes back fully transparent, as the check of pixel (1,0) shows, while the untouched
  // pixel (2,0) stays opaque with its cube colour.
  first.setAlpha(1, 0, 127);
  // Delays 7 and 20 decode as 70 and 200 ms, so they count hundredths of a second. Passing true
  // gives a GIF that decodes with loopCount 0.
  const auto gif = decodeGif(encodeGif({{first, 7}, {second, 20}}, true));
  ASSERT_EQ(gif->frames.size(), 2u);
  EXPECT_EQ(gif->loopCount, 0);
  EXPECT_EQ(gif->frames[0].delayMs, 70);
  EXPECT_EQ(gif->frames[1].delayMs, 200);
  const Bitmap& f0 = gif->frames[0].image;
  EXPECT_EQ(f0.alpha(0, 0), 0);
  EXPECT_EQ(f0.alpha(1, 0), 0);
  EXPECT_EQ(f0.alpha(2, 0), 255);
  EXPECT_EQ(f0.colour(2, 0), gif_palette::cube(1, 4, 2));
  EXPECT_EQ(gif->frames[1].image.colour(0, 0), gif_palette::cube(5, 0, 3));
}

TEST(PictureEncoders, GifWithoutTransparencyIsOpaqueAndDoesNotLoop) {
  Bitmap still(3, 2);
  still.setAlpha(0, 0, 0);  // ignored: no transparent index
  // Passing false writes no transparent index and decodes with loopCount 1. The alpha set above is
  // dropped, and pixel (0,0) comes back opaque and white.
  const auto gif = decodeGif(encodeGif({{still, 0}}, false));
  ASSERT_EQ(gif->frames.size(), 1u);
  EXPECT_EQ(gif->loopCount, 1);
  EXPECT_EQ(gif->frames[0].image.alpha(0, 0), 255);
  EXPECT_EQ(gif->frames[0].image.colour(0, 0), colours::white);
}

// Walks all 6 x 6 x 6 = 216 cube entries. nearestPaletteIndex followed by paletteColour must
// return each of them unchanged.
TEST(GifPalette, EveryCubeColourMapsOntoItself) {
  for (int r = 0; r < 6; ++r) {
    for (int g = 0; g < 6; ++g) {
      for (int b = 0; b < 6; ++b) {
        const Colour c = gif_palette::cube(r, g, b);
        EXPECT_EQ(paletteColour(nearestPaletteIndex(c)), c) << r << g << b;
      }
    }
  }
}

}  // namespace
}  // namespace vd::demo
