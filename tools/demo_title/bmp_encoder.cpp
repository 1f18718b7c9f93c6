/*
 * Writes a Bitmap as an uncompressed 24-bit BMP: a 14-byte file header, a 40-byte info header,
 * then the pixel rows. Each pixel is written as blue, green, red, and alpha is not stored. The
 * rows go from the bottom of the picture to the top, and each row is padded to a multiple of four
 * bytes.
 */
#include "tools/demo_title/picture_encoders.h"

namespace vd::demo {

namespace {

constexpr int kFileHeaderSize = 14;
constexpr int kInfoHeaderSize = 40;
constexpr int kPixelsPerMetre = 2835;  // 72 dots per inch

void put16(Bytes& out, int v) {
  out.push_back(static_cast<std::uint8_t>(v & 0xff));
  out.push_back(static_cast<std::uint8_t>((v >> 8) & 0xff));
}

void put32(Bytes& out, std::uint32_t v) {
  for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<std::uint8_t>(v >> shift));
}

}  // namespace

Bytes encodeBmp(const Bitmap& picture) {
  const int w = picture.width();
  const int h = picture.height();
  // Rounds the row up to a four-byte boundary. Width 5 gives 15 bytes and (15 + 3) / 4 * 4 = 16,
  // so one zero byte ends each row.
  const int rowSize = (w * 3 + 3) / 4 * 4;
  const std::uint32_t pixelBytes = static_cast<std::uint32_t>(rowSize) * h;
  Bytes out;
  out.reserve(kFileHeaderSize + kInfoHeaderSize + pixelBytes);
  out.push_back('B');
  out.push_back('M');
  put32(out, kFileHeaderSize + kInfoHeaderSize + pixelBytes);
  put32(out, 0);
  // Pixel data starts straight after the two headers, at byte 54, because there is no palette.
  put32(out, kFileHeaderSize + kInfoHeaderSize);
  put32(out, kInfoHeaderSize);
  put32(out, static_cast<std::uint32_t>(w));
  put32(out, static_cast<std::uint32_t>(h));
  put16(out, 1);   // planes
  put16(out, 24);  // bits per pixel
  put32(out, 0);   // no compression
  put32(out, pixelBytes);
  put32(out, kPixelsPerMetre);
  put32(out, kPixelsPerMetre);
  // Zero colours used and zero important colours, since a 24-bit picture has no palette.
  put32(out, 0);
  put32(out, 0);
  // A positive height in the header means bottom-up order, so the last picture row is written
  // first.
  for (int y = h - 1; y >= 0; --y) {
    for (int x = 0; x < w; ++x) {
      const Colour c = picture.colour(x, y);
      out.push_back(static_cast<std::uint8_t>(blueOf(c)));
      out.push_back(static_cast<std::uint8_t>(greenOf(c)));
      out.push_back(static_cast<std::uint8_t>(redOf(c)));
    }
    out.insert(out.end(), rowSize - w * 3, 0);
  }
  return out;
}

}  // namespace vd::demo
