/*
 * Tests the JPEG, PNG and GIF decoders on bytes built by the test encoders. JPEG colours are
 * checked within a tolerance, since the format is lossy, while PNG pixels must come back exactly,
 * alpha included. GIF frames must come out as whole-screen images composed with each frame's
 * disposal and transparency, with delays in milliseconds and the loop count read from the file.
 * Empty, foreign, truncated or oversized input must raise PlayerError.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "media/decoders.h"
#include "platform/player_error.h"
#include "tests/media/picture_encoders.h"

namespace vd {
namespace {

using testing::Bytes;

// Columns below width / 2 take the left colour and the rest take the right. For width 32 the split
// is at 16.
Bitmap twoColourHalves(int width, int height, std::uint32_t left, std::uint32_t right) {
  Bitmap b(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) b.setArgb(x, y, x < width / 2 ? left : right);
  return b;
}

::testing::AssertionResult near(std::uint32_t actual, std::uint32_t expected, int tolerance) {
  // Compares all four 8-bit channels, alpha included, and fails as soon as any differs by more
  // than tolerance. For example, 0xFFFA0306 is near 0xFFFF0000 at tolerance 8.
  for (int shift = 0; shift < 32; shift += 8) {
    const int a = (actual >> shift) & 0xFF;
    const int e = (expected >> shift) & 0xFF;
    if (std::abs(a - e) > tolerance)
      return ::testing::AssertionFailure() << std::hex << actual << " is not near " << expected;
  }
  return ::testing::AssertionSuccess();
}

TEST(DecodeJpeg, ReadsColourAndGreyPicturesOpaque) {
  const Bitmap colour =
      decodeJpeg(testing::encodeJpeg(twoColourHalves(32, 16, 0xFFFF0000, 0xFF0000FF)));
  ASSERT_EQ(colour.width(), 32);
  ASSERT_EQ(colour.height(), 16);
  // Columns 4 and 27 lie well away from the split at 16, where JPEG blurs the two colours
  // together.
  EXPECT_TRUE(near(colour.argb(4, 8), 0xFFFF0000, 8));
  EXPECT_TRUE(near(colour.argb(27, 8), 0xFF0000FF, 8));

  const Bitmap grey =
      decodeJpeg(testing::encodeJpeg(twoColourHalves(8, 8, 0xFF808080, 0xFF808080), true));
  EXPECT_TRUE(near(grey.argb(3, 3), 0xFF808080, 2));
}

TEST(DecodeJpeg, ConvertsInvertedCmykPictures) {
  // Adobe files store CMYK inverted: red is C 0, M 255, Y 255, K 0, stored as 255, 0, 0, 255.
  const Bitmap picture = decodeJpeg(testing::encodeJpegCmyk(8, 8, {255, 0, 0, 255}));
  ASSERT_EQ(picture.width(), 8);
  EXPECT_TRUE(near(picture.argb(4, 4), 0xFFFF0000, 2));
}

TEST(DecodeJpeg, RefusesBrokenData) {
  const Bytes good = testing::encodeJpeg(twoColourHalves(8, 8, 0xFFFF0000, 0xFF00FF00));
  // The cases are an empty stream, text with no JPEG markers, and the first 20 bytes of a valid
  // file.
  const std::vector<Bytes> bad = {
      Bytes{},
      Bytes{'n', 'o', 't', ' ', 'j', 'p', 'e', 'g'},
      Bytes(good.begin(), good.begin() + 20),
  };
  for (std::size_t i = 0; i < bad.size(); ++i)
    EXPECT_THROW(decodeJpeg(bad[i]), PlayerError) << "case " << i;
}

TEST(DecodePng, KeepsTheAlphaChannel) {
  // Half-transparent and fully transparent pixels are included, and the decoded bitmap must equal
  // the source exactly.
  Bitmap source(3, 1);
  source.setArgb(0, 0, 0xFFFF0000);
  source.setArgb(1, 0, 0x8000FF00);
  source.setArgb(2, 0, 0x000000FF);
  const Bitmap picture = decodePng(testing::encodePngRgba(source));
  EXPECT_EQ(picture, source);
}

TEST(DecodePng, ExpandsGreyAndPalettePictures) {
  const Bitmap grey =
      decodePng(testing::encodePngGrey(twoColourHalves(2, 1, 0xFF404040, 0xFFC0C0C0)));
  EXPECT_EQ(grey.argb(0, 0), 0xFF404040u);
  EXPECT_EQ(grey.argb(1, 0), 0xFFC0C0C0u);

  const Bitmap palette =
      decodePng(testing::encodePngPalette(3, 1, {2, 0, 1}, {0xFFFF0000, 0x00000000, 0xFF00FF00}));
  EXPECT_EQ(palette.argb(0, 0), 0xFF00FF00u);
  EXPECT_EQ(palette.argb(1, 0), 0xFFFF0000u);
  EXPECT_EQ(palette.alpha(2, 0), 0);
}

TEST(DecodePng, RefusesBrokenData) {
  Bytes corrupt = testing::encodePngRgba(twoColourHalves(4, 4, 0xFFFF0000, 0xFF00FF00));
  corrupt[corrupt.size() / 2] ^= 0xFF;  // inside the image data: its checksum no longer fits
  const std::vector<Bytes> bad = {Bytes{}, Bytes{'n', 'o', 't', ' ', 'p', 'n', 'g'}, corrupt};
  for (std::size_t i = 0; i < bad.size(); ++i)
    EXPECT_THROW(decodePng(bad[i]), PlayerError) << "case " << i;
}

// Colours of the test palette.
constexpr std::uint32_t red = 0xFF0000, green = 0x00FF00, blue = 0x0000FF, white = 0xFFFFFF;
constexpr std::uint32_t none = 0;  // a transparent pixel

// Opaque pixels become their 24-bit colour and fully transparent ones become none, so expected
// lists can use the palette constants. Partly transparent pixels are kept whole.
std::vector<std::uint32_t> pixels(const Bitmap& b) {
  std::vector<std::uint32_t> out;
  for (int y = 0; y < b.height(); ++y)
    for (int x = 0; x < b.width(); ++x) {
      const std::uint32_t p = b.argb(x, y);
      out.push_back(p >> 24 == 0 ? none : (p >> 24 == 0xFF ? p & 0xFFFFFF : p));
    }
  return out;
}

// Traced: frame 1 gives red none green / blue blue none. Frame 2 puts green at (1,0), then its
// disposal 2 clears that pixel to transparent. Frame 3 has no transparent index, so index 3 draws
// white, giving white red in row 1; disposal 3 then restores the previous screen. Frame 4
// therefore adds red at (2,1) onto red none green / blue blue none.
TEST(DecodeGif, ComposesFramesWithTheirDisposalAndTransparency) {
  testing::GifSpec spec{.width = 3, .height = 2, .palette = {red, green, blue, white}};
  spec.frames = {
      // 1: the whole screen; index 3 is transparent.
      {.width = 3,
       .height = 2,
       .indexes = {0, 3, 1, 2, 2, 3},
       .delayHundredths = 5,
       .disposal = 1,
       .transparent = 3},
      // 2: one pixel, cleared to transparent afterwards.
      {.left = 1,
       .top = 0,
       .width = 1,
       .height = 1,
       .indexes = {1},
       .delayHundredths = 0,
       .disposal = 2},
      // 3: one pixel, undone afterwards.
      {.left = 0,
       .top = 1,
       .width = 2,
       .height = 1,
       .indexes = {3, 0},
       .delayHundredths = 1,
       .disposal = 3},
      // 4: one pixel drawn onto what frame 2 left.
      {.left = 2, .top = 1, .width = 1, .height = 1, .indexes = {0}, .delayHundredths = 20},
  };
  spec.loops = 3;
  const auto gif = decodeGif(testing::encodeGif(spec));
  ASSERT_EQ(gif->width, 3);
  ASSERT_EQ(gif->height, 2);
  ASSERT_EQ(gif->frames.size(), 4u);
  EXPECT_EQ(pixels(gif->frames[0].image),
            (std::vector<std::uint32_t>{red, none, green, blue, blue, none}));
  EXPECT_EQ(pixels(gif->frames[1].image),
            (std::vector<std::uint32_t>{red, green, green, blue, blue, none}));
  EXPECT_EQ(pixels(gif->frames[2].image),
            (std::vector<std::uint32_t>{red, none, green, white, red, none}));
  EXPECT_EQ(pixels(gif->frames[3].image),
            (std::vector<std::uint32_t>{red, none, green, blue, blue, red}));
  // Delays are given in hundredths: 5 gives 50 ms and 20 gives 200 ms, while 0 and 1 are both
  // expected as 100 ms.
  EXPECT_EQ(gif->frames[0].delayMs, 50);
  EXPECT_EQ(gif->frames[1].delayMs, 100);
  EXPECT_EQ(gif->frames[2].delayMs, 100);
  EXPECT_EQ(gif->frames[3].delayMs, 200);
  EXPECT_EQ(gif->loopCount, 3);
}

TEST(DecodeGif, ReadsTheLoopCount) {
  testing::GifSpec spec{.width = 1, .height = 1, .palette = {red, green}};
  spec.frames = {{.width = 1, .height = 1, .indexes = {1}}};
  // With spec.loops unset, no loop extension is written, and the decoder is expected to report 1.
  // An explicit 0 in the file must come back as 0.
  EXPECT_EQ(decodeGif(testing::encodeGif(spec))->loopCount, 1);
  spec.loops = 0;
  EXPECT_EQ(decodeGif(testing::encodeGif(spec))->loopCount, 0);
  spec.loops = 7;
  EXPECT_EQ(decodeGif(testing::encodeGif(spec))->loopCount, 7);
}

TEST(DecodeGif, RefusesBrokenData) {
  testing::GifSpec spec{.width = 2, .height = 2, .palette = {red, green}};
  spec.frames = {{.width = 2, .height = 2, .indexes = {0, 1, 1, 0}}};
  const Bytes good = testing::encodeGif(spec);
  testing::GifSpec noFrames{.width = 2, .height = 2, .palette = {red, green}};
  // The cases are an empty stream, a bare signature, half of a valid file, and a screen descriptor
  // followed by no frames.
  const std::vector<Bytes> bad = {
      Bytes{},
      Bytes{'G', 'I', 'F', '8', '9', 'a'},
      Bytes(good.begin(), good.begin() + good.size() / 2),
      testing::encodeGif(noFrames),
  };
  for (std::size_t i = 0; i < bad.size(); ++i)
    EXPECT_THROW(decodeGif(bad[i]), PlayerError) << "case " << i;
}

TEST(DecodeGif, RefusesFramesThatTogetherExceedTheAnimationLimit) {
  // One pixel per frame in the file, a whole screen per frame in memory.
  struct Case {
    int side;
    int frames;
  };
  // Each frame is one pixel in the file but a full screen once decoded. The totals come to roughly
  // 335, 285 and 359 million pixels, and each must be refused. The .left = i placement puts every
  // frame at a different column.
  for (const Case c : {Case{8192, 5}, Case{4096, 17}, Case{1024, 342}}) {
    testing::GifSpec spec{.width = c.side, .height = c.side, .palette = {red, green}};
    for (int i = 0; i < c.frames; ++i)
      spec.frames.push_back({.left = i, .width = 1, .height = 1, .indexes = {1}});
    EXPECT_THROW(decodeGif(testing::encodeGif(spec)), PlayerError) << c.side << " " << c.frames;
  }
}

}  // namespace
}  // namespace vd
