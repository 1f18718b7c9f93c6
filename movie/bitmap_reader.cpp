/*
 * Decodes the bitmap tags into premultiplied ARGB images. JPEG data goes through decodeJpeg, and
 * an optional zlib alpha plane is merged into the result. Lossless data is inflated to exactly the
 * byte count its format and dimensions need, then unpacked row by row. Each picture's size is
 * checked against the movie limits and charged to the read budget. Damaged or oversized data is
 * thrown as SwfDamage or SwfLimit.
 */
#include "movie/bitmap_reader.h"

#include <algorithm>
#include <vector>

#include "movie/jpeg_image.h"
#include "movie/swf_body.h"

namespace vd::flash {
namespace {

void checkSize(long long width, long long height, ReadBudget& budget) {
  if (width > limits::maxBitmapSide || height > limits::maxBitmapSide ||
      width * height > limits::maxBitmapPixels) {
    throw SwfLimit("a bitmap is too large");
  }
  budget.addPixels(width * height);
}

bool startsWith(Bytes data, std::initializer_list<std::uint8_t> signature) {
  return data.size() >= signature.size() &&
         std::equal(signature.begin(), signature.end(), data.begin());
}

// Movies of version 8 may hold PNG and GIF pictures in the JPEG tags; these are not drawn.
bool otherFormat(Bytes data) {
  return startsWith(data, {0x89, 'P', 'N', 'G'}) || startsWith(data, {'G', 'I', 'F', '8'});
}

draw::Image decoded(Bytes tables, Bytes data, ReadBudget& budget) {
  // An empty image rather than an error, so the tag is read but nothing is drawn.
  if (otherFormat(data)) return {};
  draw::Image image;
  switch (decodeJpeg(tables, data, image)) {
    case JpegResult::decoded:
      break;
    case JpegResult::damaged:
      throw SwfDamage("a JPEG picture is damaged");
    case JpegResult::tooLarge:
      throw SwfLimit("a bitmap is too large");
  }
  // The dimensions are known only from the decoded picture, so the limits and budget are applied
  // here.
  checkSize(image.width, image.height, budget);
  return image;
}

// Exactly `size` bytes unpacked from zlib data; damage when there are fewer.
std::vector<std::uint8_t> inflated(Bytes packed, std::size_t size) {
  std::vector<std::uint8_t> out = unpackSwfBody(SwfCompression::zlib, packed, size);
  if (out.size() < size) throw SwfDamage("packed bitmap data ends early");
  return out;
}

unsigned premultipliedClamped(unsigned a, unsigned r, unsigned g, unsigned b) {
  // Each colour channel is clamped to alpha, so a pixel never has a colour above its alpha; alpha
  // 0x80 with red 0xff gives red 0x80.
  return a << 24 | std::min(r, a) << 16 | std::min(g, a) << 8 | std::min(b, a);
}

// A colour-mapped bitmap: a colour table, then one index per pixel, rows padded to 4 bytes.
draw::Image colourMapped(const std::vector<std::uint8_t>& data, int width, int height, int colours,
                         bool withAlpha) {
  const int entry = withAlpha ? 4 : 3;
  // Indexes beyond the colour table read the default entry: transparent with alpha, opaque black
  // without.
  std::vector<unsigned> table(256, withAlpha ? 0u : 0xff000000u);
  for (int i = 0; i < colours; ++i) {
    const std::uint8_t* c = &data[static_cast<std::size_t>(i * entry)];
    table[i] = withAlpha ? premultipliedClamped(c[3], c[0], c[1], c[2])
                         : 0xff000000u | c[0] << 16 | c[1] << 8 | c[2];
  }
  draw::Image image(width, height);
  // Rows are padded to 4 bytes: width 5 gives a stride of 8.
  const std::size_t stride = (static_cast<std::size_t>(width) + 3) & ~std::size_t{3};
  const std::uint8_t* pixels = data.data() + static_cast<std::size_t>(colours) * entry;
  for (int y = 0; y < height; ++y) {
    std::uint32_t* out = image.row(y);
    for (int x = 0; x < width; ++x) out[x] = table[pixels[y * stride + x]];
  }
  return image;
}

// 15-bit pixels: big-endian, a reserved bit, then five bits each of red, green and blue.
draw::Image fifteenBit(const std::vector<std::uint8_t>& data, int width, int height) {
  draw::Image image(width, height);
  const std::size_t stride = (static_cast<std::size_t>(width) * 2 + 3) & ~std::size_t{3};
  // Widens five bits to eight by repeating the top bits: 31 becomes 255 and 16 becomes 132.
  const auto wide = [](unsigned five) { return five << 3 | five >> 2; };
  for (int y = 0; y < height; ++y) {
    std::uint32_t* out = image.row(y);
    for (int x = 0; x < width; ++x) {
      const std::uint8_t* p = &data[y * stride + x * 2u];
      const unsigned v = p[0] << 8 | p[1];
      out[x] = 0xff000000u | wide(v >> 10 & 31) << 16 | wide(v >> 5 & 31) << 8 | wide(v & 31);
    }
  }
  return image;
}

// 32-bit pixels: a reserved byte (alpha, premultiplied, in DefineBitsLossless2), red, green, blue.
draw::Image thirtyTwoBit(const std::vector<std::uint8_t>& data, int width, int height,
                         bool withAlpha) {
  draw::Image image(width, height);
  for (int y = 0; y < height; ++y) {
    std::uint32_t* out = image.row(y);
    for (int x = 0; x < width; ++x) {
      // Four-byte pixels make every row a multiple of 4 bytes already, so no padding is skipped.
      const std::uint8_t* p = &data[(static_cast<std::size_t>(y) * width + x) * 4];
      // With alpha the colours are taken as already premultiplied; only the clamp is applied.
      out[x] = withAlpha ? premultipliedClamped(p[0], p[1], p[2], p[3])
                         : 0xff000000u | p[1] << 16 | p[2] << 8 | p[3];
    }
  }
  return image;
}

}  // namespace

draw::Image readJpegBitmap(SwfStream& in, Bytes tables, ReadBudget& budget) {
  return decoded(tables, in.rest(), budget);
}

draw::Image readJpegAlphaBitmap(SwfStream& in, ReadBudget& budget) {
  const std::uint32_t jpegSize = in.u32();
  draw::Image image = decoded({}, in.bytes(jpegSize), budget);
  // The plane holds one byte per pixel and is asked for in exactly that count; pixels past a short
  // plane stay opaque.
  const std::vector<std::uint8_t> alpha =
      unpackSwfBody(SwfCompression::zlib, in.rest(), image.pixels.size());
  for (std::size_t i = 0; i < image.pixels.size(); ++i) {
    const std::uint32_t a = i < alpha.size() ? alpha[i] : 255;  // missing alpha is opaque
    // The decoded alpha is replaced by the plane's before draw::premultiplied is applied.
    image.pixels[i] = draw::premultiplied((image.pixels[i] & 0x00ffffffu) | a << 24);
  }
  return image;
}

draw::Image readLosslessBitmap(SwfStream& in, bool withAlpha, ReadBudget& budget) {
  const int format = in.u8();
  const int width = in.u16();
  const int height = in.u16();
  // Format 3 is colour-mapped and carries a byte holding the table size less one, so 0 means one
  // colour.
  const int colours = format == 3 ? in.u8() + 1 : 0;
  checkSize(width, height, budget);
  // The limits apply before the zero test; a zero side gives an empty picture without reading the
  // pixel data.
  if (width == 0 || height == 0) return {};
  const std::size_t w = static_cast<std::size_t>(width), h = static_cast<std::size_t>(height);
  switch (format) {
    case 3: {
      const std::size_t table = static_cast<std::size_t>(colours) * (withAlpha ? 4 : 3);
      // Inflates the table plus the padded rows: 200 colours without alpha, width 10 and height 2
      // need 600 + 12*2 = 624 bytes.
      return colourMapped(inflated(in.rest(), table + ((w + 3) & ~std::size_t{3}) * h), width,
                          height, colours, withAlpha);
    }
    case 4:
      // Format 4 has no alpha form and falls through to the unknown-format error.
      if (withAlpha) break;
      return fifteenBit(inflated(in.rest(), ((w * 2 + 3) & ~std::size_t{3}) * h), width, height);
    case 5:
      return thirtyTwoBit(inflated(in.rest(), w * h * 4), width, height, withAlpha);
    default:
      break;
  }
  throw SwfDamage("unknown lossless bitmap format");
}

}  // namespace vd::flash
