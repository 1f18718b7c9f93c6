/*
 * Writes a Bitmap as an 8-bit run-length-encoded BMP that uses the GIF palette. encodeRuns maps
 * each pixel to its nearest palette index and emits pairs of (count, index), row by row from the
 * bottom. encodeBmpRle8 then writes the headers and the palette as blue-green-red-zero quads, and
 * appends the runs. The runs are built first because both the file size and the image-size field
 * depend on their length.
 */
#include "tools/demo_title/gif_palette.h"
#include "tools/demo_title/picture_encoders.h"

namespace vd::demo {

namespace {

constexpr int kFileHeaderSize = 14;
constexpr int kInfoHeaderSize = 40;
// Each palette entry takes four bytes in the file: blue, green, red and a zero.
constexpr int kPaletteSize = gif_palette::size * 4;
// The run count is one byte, so a longer stretch of one index is split. For example, 300 pixels
// become runs of 255 and 45.
constexpr int kMaxRun = 255;

void put16(Bytes& out, int v) {
  out.push_back(static_cast<std::uint8_t>(v & 0xff));
  out.push_back(static_cast<std::uint8_t>((v >> 8) & 0xff));
}

void put32(Bytes& out, std::uint32_t v) {
  for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<std::uint8_t>(v >> shift));
}

// Every row as runs of one palette index, each row closed by an end-of-line mark, the picture by
// an end-of-bitmap mark.
Bytes encodeRuns(const Bitmap& picture) {
  Bytes runs;
  for (int y = picture.height() - 1; y >= 0; --y) {
    for (int x = 0; x < picture.width();) {
      const std::uint8_t index = nearestPaletteIndex(picture.colour(x, y));
      int length = 1;
      while (x + length < picture.width() && length < kMaxRun &&
             nearestPaletteIndex(picture.colour(x + length, y)) == index) {
        ++length;
      }
      // The count is at least 1, so it never starts with the zero byte that opens an escape such
      // as end-of-line.
      runs.push_back(static_cast<std::uint8_t>(length));
      runs.push_back(index);
      x += length;
    }
    runs.push_back(0);
    runs.push_back(0);
  }
  runs.push_back(0);
  runs.push_back(1);
  return runs;
}

}  // namespace

Bytes encodeBmpRle8(const Bitmap& picture) {
  const Bytes runs = encodeRuns(picture);
  // Pixels follow the file header, the info header and the palette.
  const std::uint32_t offset = kFileHeaderSize + kInfoHeaderSize + kPaletteSize;
  Bytes out;
  out.reserve(offset + runs.size());
  out.push_back('B');
  out.push_back('M');
  put32(out, offset + static_cast<std::uint32_t>(runs.size()));
  put32(out, 0);
  put32(out, offset);
  put32(out, kInfoHeaderSize);
  put32(out, static_cast<std::uint32_t>(picture.width()));
  put32(out, static_cast<std::uint32_t>(picture.height()));
  put16(out, 1);  // planes
  put16(out, 8);  // bits per pixel
  put32(out, 1);  // run-length encoded, 8 bits
  put32(out, static_cast<std::uint32_t>(runs.size()));
  put32(out, 2835);
  put32(out, 2835);
  // The number of palette colours used, and 0 important colours after it.
  put32(out, gif_palette::size);
  put32(out, 0);
  for (int i = 0; i < gif_palette::size; ++i) {
    const Colour c = paletteColour(i);
    out.push_back(static_cast<std::uint8_t>(blueOf(c)));
    out.push_back(static_cast<std::uint8_t>(greenOf(c)));
    out.push_back(static_cast<std::uint8_t>(redOf(c)));
    out.push_back(0);
  }
  out.insert(out.end(), runs.begin(), runs.end());
  return out;
}

}  // namespace vd::demo
