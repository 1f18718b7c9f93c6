/*
 * Builds the bodies of the bitmap tags from a Picture's ARGB pixels. Lossless forms prefix a
 * format byte and the 16-bit width and height, then zlib-pack the pixels: 32-bit ARGB, an indexed
 * colour table with rows padded to four bytes, or 15-bit pixels. The JPEG forms run libjpeg into
 * memory, either as one complete stream or as a tables stream and an abbreviated image made by two
 * passes. DefineBitsJPEG3 adds a zlib-packed alpha plane after a length-prefixed JPEG.
 */
#include "tools/swf/bitmap_writer.h"

#include <cstdio>
#include <map>
#include <memory>
#include <stdexcept>

#include <jpeglib.h>
#include <zlib.h>

namespace vd::swf {
namespace {

std::uint8_t alphaOf(std::uint32_t argb) {
  return static_cast<std::uint8_t>(argb >> 24);
}

// Red, green and blue multiplied by alpha, as DefineBitsLossless2 stores them.
std::uint32_t premultiplied(std::uint32_t argb) {
  const std::uint32_t a = argb >> 24;
  // Each channel is rounded to the nearest value: red 200 at alpha 128 gives (25600 + 127) / 255 =
  // 100.
  const auto channel = [&](int shift) { return ((argb >> shift & 0xff) * a + 127) / 255; };
  return a << 24 | channel(16) << 16 | channel(8) << 8 | channel(0);
}

void appendPixel(Bytes& out, std::uint32_t argb, bool withAlpha) {
  const std::uint32_t p = withAlpha ? premultiplied(argb) : argb;
  // Pixels are stored as A, R, G, B. Without alpha, the first byte is 0xff and the colours stay
  // unmultiplied.
  out.push_back(withAlpha ? alphaOf(p) : 0xff);
  out.push_back(static_cast<std::uint8_t>(p >> 16));
  out.push_back(static_cast<std::uint8_t>(p >> 8));
  out.push_back(static_cast<std::uint8_t>(p));
}

Bytes header(int format, const Picture& p) {
  BitWriter out;
  out.u8(static_cast<unsigned>(format));
  out.u16(static_cast<unsigned>(p.width));
  out.u16(static_cast<unsigned>(p.height));
  return out.data();
}

Bytes concat(Bytes a, const Bytes& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Compresses with libjpeg into memory; `tablesOnly` writes the tables stream, `abbreviated` the
// image without its tables.
Bytes compressJpeg(const Picture& p, int quality, bool tablesOnly, bool abbreviated) {
  jpeg_compress_struct info{};
  jpeg_error_mgr errors{};
  info.err = jpeg_std_error(&errors);
  jpeg_create_compress(&info);
  // jpeg_mem_dest allocates this buffer with malloc while compressing, so it is freed with
  // std::free after the copy below.
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&info, &buffer, &size);
  info.image_width = static_cast<JDIMENSION>(p.width);
  info.image_height = static_cast<JDIMENSION>(p.height);
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, quality, TRUE);
  // The tables stream carries only the quantization and Huffman tables. The abbreviated image
  // suppresses them and passes FALSE so that jpeg_start_compress does not write them.
  if (tablesOnly) {
    jpeg_write_tables(&info);
  } else {
    if (abbreviated) jpeg_suppress_tables(&info, TRUE);
    jpeg_start_compress(&info, abbreviated ? FALSE : TRUE);
    std::vector<JSAMPLE> row(static_cast<std::size_t>(p.width) * 3);
    while (info.next_scanline < info.image_height) {
      for (int x = 0; x < p.width; ++x) {
        // Only red, green and blue are taken; the alpha byte is dropped.
        const std::uint32_t c = p.at(x, static_cast<int>(info.next_scanline));
        row[x * 3] = static_cast<JSAMPLE>(c >> 16);
        row[x * 3 + 1] = static_cast<JSAMPLE>(c >> 8);
        row[x * 3 + 2] = static_cast<JSAMPLE>(c);
      }
      JSAMPROW rows[] = {row.data()};
      jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
  }
  Bytes out(buffer, buffer + size);
  jpeg_destroy_compress(&info);
  std::free(buffer);
  return out;
}

}  // namespace

Bytes zlibPacked(const Bytes& plain) {
  // compressBound gives the worst-case size, and the buffer is cut to the real size afterwards.
  Bytes out(compressBound(static_cast<uLong>(plain.size())));
  uLongf size = static_cast<uLongf>(out.size());
  if (compress2(out.data(), &size, plain.data(), static_cast<uLong>(plain.size()),
                Z_BEST_COMPRESSION) != Z_OK) {
    throw std::runtime_error("zlib compression failed");
  }
  out.resize(size);
  return out;
}

Bytes losslessBody(const Picture& p, bool withAlpha) {
  Bytes pixels;
  for (std::uint32_t c : p.argb) appendPixel(pixels, c, withAlpha);
  return concat(header(5, p), zlibPacked(pixels));
}

Bytes colourMappedBody(const Picture& p, bool withAlpha) {
  std::map<std::uint32_t, std::uint8_t> index;
  Bytes table;
  for (std::uint32_t c : p.argb) {
    // Indices follow the order in which colours first appear, and a 257th distinct colour throws.
    if (index.contains(c)) continue;
    if (index.size() == 256) throw std::invalid_argument("more than 256 colours");
    index.emplace(c, static_cast<std::uint8_t>(index.size()));
    const std::uint32_t stored = withAlpha ? premultiplied(c) : c;
    table.push_back(static_cast<std::uint8_t>(stored >> 16));
    table.push_back(static_cast<std::uint8_t>(stored >> 8));
    table.push_back(static_cast<std::uint8_t>(stored));
    if (withAlpha) table.push_back(alphaOf(stored));
  }
  // Each row of indices is padded to a multiple of four bytes: a width of 5 gives 8.
  const std::size_t stride = (static_cast<std::size_t>(p.width) + 3) & ~std::size_t{3};
  Bytes data = table;
  for (int y = 0; y < p.height; ++y) {
    Bytes row(stride, 0);
    for (int x = 0; x < p.width; ++x) row[x] = index.at(p.at(x, y));
    data.insert(data.end(), row.begin(), row.end());
  }
  Bytes out = header(3, p);
  // The table size is stored minus one: 256 colours store 255.
  out.push_back(static_cast<std::uint8_t>(index.size() - 1));
  return concat(out, zlibPacked(data));
}

Bytes fifteenBitBody(const Picture& p) {
  // Two bytes per pixel, padded to four: a width of 3 gives 6 bytes, stored as 8.
  const std::size_t stride = (static_cast<std::size_t>(p.width) * 2 + 3) & ~std::size_t{3};
  Bytes data;
  for (int y = 0; y < p.height; ++y) {
    Bytes row(stride, 0);
    for (int x = 0; x < p.width; ++x) {
      const std::uint32_t c = p.at(x, y);
      // Each channel keeps its top five bits, and the value is stored high byte first. Pure red
      // 0xff0000 becomes 0x7c00, stored as 0x7c, 0x00.
      const unsigned v = (c >> 19 & 31) << 10 | (c >> 11 & 31) << 5 | (c >> 3 & 31);
      row[x * 2u] = static_cast<std::uint8_t>(v >> 8);
      row[x * 2u + 1] = static_cast<std::uint8_t>(v);
    }
    data.insert(data.end(), row.begin(), row.end());
  }
  return concat(header(4, p), zlibPacked(data));
}

Bytes encodeJpeg(const Picture& p, int quality) {
  return compressJpeg(p, quality, false, false);
}

SplitJpeg encodeSplitJpeg(const Picture& p, int quality) {
  // Both passes use the same quality, so the image decodes with the separately written tables.
  return {compressJpeg(p, quality, true, false), compressJpeg(p, quality, false, true)};
}

Bytes jpegWithAlphaBody(const Picture& p, int quality) {
  const Bytes jpeg = encodeJpeg(p, quality);
  BitWriter out;
  // The JPEG's length comes first so a reader can find where the alpha plane starts. Alpha is one
  // byte per pixel, not premultiplied.
  out.u32(static_cast<std::uint32_t>(jpeg.size()));
  out.bytes(jpeg);
  Bytes alpha;
  for (std::uint32_t c : p.argb) alpha.push_back(alphaOf(c));
  out.bytes(zlibPacked(alpha));
  return out.data();
}

}  // namespace vd::swf
