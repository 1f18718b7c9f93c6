#include <gtest/gtest.h>

#include <vector>

#include "movie/colour_transform.h"
#include "movie/swf_records.h"
#include "tests/flash/movie_window.h"
#include "tools/swf/bit_writer.h"
#include "tools/swf/swf_types.h"

// Records written by hand, bit by bit, from the file format's layout: the reader must take them
// as the format means them, and the movie writer must write what the reader takes (a fault that
// the reader and the writer shared would pass every round trip).

namespace vd {
namespace {

using flash::SwfStream;
using test::near;
using namespace test::movie_colours;

flash::Bytes span(const std::vector<std::uint8_t>& bytes) {
  return flash::Bytes(bytes.data(), bytes.size());
}

// MATRIX: HasScale, [NScaleBits, ScaleX, ScaleY], HasRotate, [NRotateBits, RotateSkew0,
// RotateSkew1], NTranslateBits, TranslateX, TranslateY. RotateSkew0 takes x into y,
// RotateSkew1 takes y into x.
TEST(MovieRecords, MatricesTakeTheirTermsInTheFormatsOrder) {
  struct Case {
    const char* what;
    std::vector<std::uint8_t> bytes;
    draw::Matrix expected;  // x' = a x + c y + tx, y' = b x + d y + ty
  };
  const Case cases[] = {
      // Scales 0 and 0 in 2 bits; skews +1.0 and -1.0 in 18 bits; translation 400, 200 in 10.
      {"a quarter turn",
       {0x88, 0x32, 0x40, 0x00, 0x30, 0x00, 0x05, 0x32, 0x06, 0x40},
       {0, 1, -1, 0, 400, 200}},
      // No scale; skews 0 and 0.5 in 17 bits; no translation.
      {"a skew of x by y", {0x62, 0x00, 0x00, 0x40, 0x00, 0x00}, {1, 0, 0.5, 1, 0, 0}},
      // Scales 2.0 and 0.5 in 19 bits; no skew; translation -20, 40 in 7 bits.
      {"a scale", {0xcd, 0x00, 0x00, 0x08, 0x00, 0x01, 0xf6, 0x28}, {2, 0, 0, 0.5, -20, 40}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SwfStream in(span(c.bytes));
    EXPECT_EQ(flash::readMatrix(in), c.expected);
    EXPECT_TRUE(in.atEnd());
    // What the writer writes for the same matrix reads back the same.
    swf::BitWriter out;
    const draw::Matrix& m = c.expected;
    swf::writeMatrixInTwips(out, swf::Matrix{m.a, m.b, m.c, m.d, m.tx, m.ty});
    SwfStream written(span(out.data()));
    EXPECT_EQ(flash::readMatrix(written), c.expected);
  }
}

// CXFORM and CXFORMWITHALPHA: HasAddTerms, HasMultTerms, NBits (4), the multiply terms, then
// the add terms, red, green, blue (and alpha).
TEST(MovieRecords, ColourTransformsTakeTheirTermsInTheFormatsOrder) {
  struct Case {
    const char* what;
    std::vector<std::uint8_t> bytes;
    bool withAlpha;
    flash::ColourTransform expected;
  };
  const Case cases[] = {
      // 10 bits: 128, 256, 64, 255.
      {"multiply only",
       {0x68, 0x80, 0x40, 0x04, 0x03, 0xfc},
       true,
       {{128, 256, 64, 255}, {0, 0, 0, 0}}},
      // 9 bits: -255, 100, 0, -128.
      {"add only",
       {0xa6, 0x02, 0x64, 0x00, 0x60, 0x00},
       true,
       {{256, 256, 256, 256}, {-255, 100, 0, -128}}},
      // 11 bits: 512, 0, 256, then 10, -20, 30.
      {"both, without alpha",
       {0xed, 0x00, 0x00, 0x02, 0x00, 0x02, 0xbf, 0x60, 0x1e},
       false,
       {{512, 0, 256, 256}, {10, -20, 30, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SwfStream in(span(c.bytes));
    EXPECT_EQ(flash::readColourTransform(in, c.withAlpha), c.expected);
    EXPECT_TRUE(in.atEnd());
    swf::BitWriter out;
    swf::writeColourTransform(out, {c.expected.multiply, c.expected.add}, c.withAlpha);
    SwfStream written(span(out.data()));
    EXPECT_EQ(flash::readColourTransform(written, c.withAlpha), c.expected);
  }
}

// Each channel becomes channel * multiply / 256 + add: a half-bright channel of 255 is 127, not
// 128, and transforms inside others multiply in 256ths.
TEST(MovieRecords, ColourTransformsCountIn256ths) {
  const flash::ColourTransform half{{128, 192, 256, 128}, {0, 0, 10, 0}};
  EXPECT_EQ(half.apply({255, 255, 255, 255}), (draw::Rgba{127, 191, 255, 127}));
  EXPECT_EQ(half.apply({200, 100, 0, 255}), (draw::Rgba{100, 75, 10, 127}));
  EXPECT_EQ(half.applyArgb(0xffffffffu), 0x7f7fbfffu);
  const flash::ColourTransform tint{{256, 256, 256, 256}, {-300, 40, 300, 0}};
  EXPECT_EQ(tint.apply({255, 100, 50, 200}), (draw::Rgba{0, 140, 255, 200})) << "clamped";
  // A transform inside another: their multiplies multiply in 256ths (255 * 128 / 256 = 127),
  // and the inner add is scaled by the outer multiply.
  const flash::ColourTransform nested = half.after({{255, 256, 256, 256}, {0, 0, 0, 255}});
  EXPECT_EQ(nested.multiply[0], 127);
  EXPECT_EQ(nested.add[3], 127);
  EXPECT_EQ(nested.apply({255, 0, 0, 0}), (draw::Rgba{126, 0, 10, 127}));
}

class MovieBytes : public test::MovieWindow {};

// A DefineShape4 with one line style, written by hand. LINESTYLE2: Width (16), StartCapStyle
// (2), JoinStyle (2), HasFillFlag, NoHScaleFlag, NoVScaleFlag, PixelHintingFlag, Reserved (5),
// NoClose, EndCapStyle (2), then the colour (RGBA) when it has no fill.
TEST_F(MovieBytes, DefineShape4LineStylesHaveSixteenBitsOfFlags) {
  const std::vector<std::uint8_t> shape = {
      0x60, 0x00, 0x3e, 0x80, 0x96, 0x15, 0xe0,  // bounds: x 0..2000, y 300..700 twips (12 bits)
      0x60, 0x64, 0x38, 0x40, 0xfa, 0x0f, 0xa0,  // edge bounds: x 200..1800, y 500..500
      0x00,                                      // no fill rule flags
      0x00,                                      // no fill styles
      0x01,                                      // one line style:
      0xc8, 0x00,                                // 200 twips wide,
      0x90,  // start cap square (10), bevel join (01), no fill, scaling, no hinting
      0x02,  // reserved, closes, end cap square (10)
      0x00, 0xff, 0x00, 0xff,  // green
      0x01,                    // no fill bits, one line bit
      // Style change: line style 1, move to (200, 500) in 11 bits. A straight horizontal edge
      // of 1600 twips in 12 bits. The end.
      0x25, 0x63, 0x20, 0xfa, 0x7a, 0x19, 0x00, 0x00};
  swf::MovieBuilder movie(100, 50, 12);
  movie.main().place(movie.define(83, shape), 1);
  movie.main().showFrame();
  auto player = show(movie);
  EXPECT_EQ(player->problem(), "");
  // The line runs at y 25 from x 10 to x 90, 10 pixels wide.
  EXPECT_TRUE(near(atStage(50, 25), green));
  EXPECT_TRUE(near(atStage(50, 21), green));
  EXPECT_TRUE(near(atStage(50, 31), test::kWindowColour));
  // A square cap covers the corner that a round one leaves out.
  EXPECT_TRUE(near(atStage(6, 21), green));
}

}  // namespace
}  // namespace vd
