/*
 * Checks decodeBmp against BMP files assembled field by field. bmpFile turns a BmpSpec into a file
 * header, a 12-byte core or 40-byte info header, optional colour masks, a palette and the given
 * pixel bytes. Each case lists its expected colours top row first, so one loop compares every
 * pixel whatever the stored order, depth or compression. A second test expects PlayerError for
 * each malformed or unsupported file.
 */
#include <gtest/gtest.h>

#include "media/decoders.h"
#include "platform/player_error.h"
#include "tests/media/picture_encoders.h"

namespace vd {
namespace {

using testing::Bytes;

// A BMP file written byte by byte: the headers from the fields, then the stored pixel bytes.
struct BmpSpec {
  int width = 2;
  int height = 2;  // negative: rows stored top-down
  int bitsPerPixel = 24;
  // 0 stores plain pixels, 1 and 2 are run-length 8 and 4 bits, and 3 reads the masks.
  std::uint32_t compression = 0;
  std::vector<std::uint32_t> palette{};  // 0xRRGGBB
  std::vector<std::uint32_t> masks{};    // red, green, blue
  Bytes pixels{};
  // Selects the 12-byte header, with 16-bit sizes and 3-byte palette entries.
  bool coreHeader = false;
};

// Writes little-endian, as BMP stores its fields; only the low 16 bits of v are kept.
void put16(Bytes& out, std::uint32_t v) {
  out.insert(out.end(), {std::uint8_t(v), std::uint8_t(v >> 8)});
}
void put32(Bytes& out, std::uint32_t v) {
  put16(out, v & 0xFFFF);
  put16(out, v >> 16);
}

Bytes bmpFile(const BmpSpec& spec) {
  Bytes info;
  if (spec.coreHeader) {
    put32(info, 12);
    put16(info, static_cast<std::uint32_t>(spec.width));
    put16(info, static_cast<std::uint32_t>(spec.height));
    put16(info, 1);
    put16(info, static_cast<std::uint32_t>(spec.bitsPerPixel));
  } else {
    // The 40-byte form: size, width, height, one plane, depth, compression, pixel byte count, two
    // resolution fields, colours used equal to the palette size, and 0 important colours.
    put32(info, 40);
    put32(info, static_cast<std::uint32_t>(spec.width));
    put32(info, static_cast<std::uint32_t>(spec.height));
    put16(info, 1);
    put16(info, static_cast<std::uint32_t>(spec.bitsPerPixel));
    put32(info, spec.compression);
    put32(info, static_cast<std::uint32_t>(spec.pixels.size()));
    put32(info, 2835);
    put32(info, 2835);
    put32(info, static_cast<std::uint32_t>(spec.palette.size()));
    put32(info, 0);
  }
  // Masks follow the header directly; palette entries come next, stored blue, green, red.
  for (std::uint32_t mask : spec.masks) put32(info, mask);
  for (std::uint32_t c : spec.palette) {
    info.insert(info.end(), {std::uint8_t(c), std::uint8_t(c >> 8), std::uint8_t(c >> 16)});
    if (!spec.coreHeader) info.push_back(0);
  }
  Bytes file = {'B', 'M'};
  // Size and offset both count the 14-byte file header: the default spec gives 14 + 40 + 16 = 70
  // bytes, with pixels at offset 54.
  put32(file, static_cast<std::uint32_t>(14 + info.size() + spec.pixels.size()));
  put32(file, 0);
  put32(file, static_cast<std::uint32_t>(14 + info.size()));
  file.insert(file.end(), info.begin(), info.end());
  file.insert(file.end(), spec.pixels.begin(), spec.pixels.end());
  return file;
}

constexpr std::uint32_t R = 0xFF0000, G = 0x00FF00, B = 0x0000FF, W = 0xFFFFFF, K = 0x000000;
const std::vector<std::uint32_t> rgbw = {R, G, B, W};

struct BmpCase {
  std::string name;
  BmpSpec spec;
  std::vector<std::uint32_t> expected;  // 0xRRGGBB, rows top to bottom
};

std::vector<BmpCase> bmpCases() {
  // Bottom-up files store the lowest row first and pixels as blue, green, red, so the first case
  // opens with FF 00 00, blue, and pads each 6-byte row to 8. In the 1-bit case 0x40 puts index 0
  // then 1 in its top bits, which gives black and white for the bottom row. The 4-bit case reads
  // the high nibble first, so 0x23 gives blue then white. Index 7 past a two-entry palette is
  // expected black.
  return {
      {"24 bits bottom-up",
       {.pixels = {0xFF, 0, 0, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 0xFF, 0, 0xFF, 0, 0, 0}},
       {R, G, B, W}},
      {"24 bits top-down",
       {.height = -2, .pixels = {0, 0, 0xFF, 0, 0xFF, 0, 0, 0, 0xFF, 0, 0, 0xFF, 0xFF, 0xFF, 0, 0}},
       {R, G, B, W}},
      {"32 bits",
       {.bitsPerPixel = 32,
        .pixels = {0xFF, 0, 0, 9, 0xFF, 0xFF, 0xFF, 9, 0, 0, 0xFF, 9, 0, 0xFF, 0, 9}},
       {R, G, B, W}},
      {"8 bits",
       {.bitsPerPixel = 8, .palette = rgbw, .pixels = {2, 3, 0, 0, 0, 1, 0, 0}},
       {R, G, B, W}},
      {"4 bits",
       {.bitsPerPixel = 4, .palette = rgbw, .pixels = {0x23, 0, 0, 0, 0x01, 0, 0, 0}},
       {R, G, B, W}},
      {"1 bit",
       {.bitsPerPixel = 1, .palette = {K, W}, .pixels = {0x40, 0, 0, 0, 0x80, 0, 0, 0}},
       {W, K, K, W}},
      {"8 bits, index past the palette",
       {.bitsPerPixel = 8, .palette = {R, G}, .pixels = {7, 1, 0, 0, 0, 1, 0, 0}},
       {R, G, K, G}},
      {"16 bits 5-5-5",
       {.bitsPerPixel = 16, .pixels = {0x1F, 0x00, 0xFF, 0x7F, 0x00, 0x7C, 0xE0, 0x03}},
       {R, G, B, W}},
      {"16 bits with masks 5-6-5",
       {.bitsPerPixel = 16,
        .compression = 3,
        .masks = {0xF800, 0x07E0, 0x001F},
        .pixels = {0x1F, 0x00, 0xFF, 0xFF, 0x00, 0xF8, 0xE0, 0x07}},
       {R, G, B, W}},
      {"32 bits with masks",
       {.bitsPerPixel = 32,
        .compression = 3,
        .masks = {0x000000FF, 0x0000FF00, 0x00FF0000},
        .pixels = {0, 0, 0xFF, 0, 0xFF, 0xFF, 0xFF, 0, 0xFF, 0, 0, 0, 0, 0xFF, 0, 0}},
       {R, G, B, W}},
      {"core header",
       {.pixels = {0xFF, 0, 0, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 0xFF, 0, 0xFF, 0, 0, 0},
        .coreHeader = true},
       {R, G, B, W}},
      {"core header with palette",
       {.bitsPerPixel = 8, .palette = rgbw, .pixels = {2, 3, 0, 0, 0, 1, 0, 0}, .coreHeader = true},
       {R, G, B, W}},
      // Bottom row: a run of four 1s; top row: three literal pixels, the fourth never written.
      {"run-length 8 bits",
       {.width = 4,
        .bitsPerPixel = 8,
        .compression = 1,
        .palette = rgbw,
        .pixels = {4, 1, 0, 0, 0, 3, 0, 2, 3, 0, 0, 1}},
       {R, B, W, R, G, G, G, G}},
      // Bottom row: a run alternating 1 and 2; top row: a move by one, then three literal pixels.
      {"run-length 4 bits",
       {.width = 4,
        .bitsPerPixel = 4,
        .compression = 2,
        .palette = rgbw,
        .pixels = {4, 0x12, 0, 0, 0, 2, 1, 0, 0, 3, 0x30, 0x20, 0, 1}},
       {R, W, R, B, G, B, G, B}},
  };
}

TEST(DecodeBmp, ReadsEveryStoredLayout) {
  for (const BmpCase& c : bmpCases()) {
    // The expected list fixes the height: eight colours at width 4 make two rows.
    const Bitmap picture = decodeBmp(bmpFile(c.spec));
    const int width = c.spec.width;
    ASSERT_EQ(picture.width(), width) << c.name;
    ASSERT_EQ(picture.height(), static_cast<int>(c.expected.size()) / width) << c.name;
    for (std::size_t i = 0; i < c.expected.size(); ++i) {
      const int x = static_cast<int>(i) % width;
      const int y = static_cast<int>(i) / width;
      // Every expected colour carries alpha 0xFF, so decoded pixels must be opaque.
      EXPECT_EQ(picture.argb(x, y), 0xFF000000u | c.expected[i])
          << c.name << " at " << x << "," << y;
    }
  }
}

TEST(DecodeBmp, RefusesWhatIsNoUsableBitmap) {
  // Each file is broken in one way: wrong magic, 10 pixel bytes where 16 are needed, zero width or
  // height, depth 2, run-length 8 on 24 bits, compression 4, a 100000 x 100000 size, only four
  // bytes, or no bytes at all.
  Bytes notBitmap = bmpFile({.pixels = Bytes(16, 0)});
  notBitmap[0] = 'X';
  const Bytes truncated = bmpFile({.pixels = Bytes(10, 0)});
  const std::vector<Bytes> bad = {
      notBitmap,
      truncated,
      bmpFile({.width = 0, .pixels = Bytes(16, 0)}),
      bmpFile({.height = 0, .pixels = Bytes(16, 0)}),
      bmpFile({.bitsPerPixel = 2, .pixels = Bytes(16, 0)}),
      bmpFile({.compression = 1, .pixels = Bytes(16, 0)}),
      bmpFile({.compression = 4, .pixels = Bytes(16, 0)}),
      bmpFile({.width = 100000, .height = 100000, .pixels = Bytes(16, 0)}),
      Bytes{'B', 'M', 0, 0},
      Bytes{},
  };
  for (std::size_t i = 0; i < bad.size(); ++i)
    EXPECT_THROW(decodeBmp(bad[i]), PlayerError) << "case " << i;
}

}  // namespace
}  // namespace vd
