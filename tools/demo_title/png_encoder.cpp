/*
 * Encodes a bitmap as an 8-bit RGBA PNG through libpng, writing into a byte vector instead of a
 * file. Writer owns libpng's write and info structs and frees them when it goes out of scope. The
 * error callback turns libpng errors into std::runtime_error. encodePng writes the header, then
 * each row converted from ARGB words, then the end chunk.
 */
#include <png.h>

#include <stdexcept>
#include <string>

#include "tools/demo_title/picture_encoders.h"

namespace vd::demo {

namespace {

// libpng write callback: the io pointer is the Bytes vector given to png_set_write_fn, so each
// chunk is appended to it.
void appendBytes(png_structp png, png_bytep data, png_size_t length) {
  auto* out = static_cast<Bytes*>(png_get_io_ptr(png));
  out->insert(out->end(), data, data + length);
}

[[noreturn]] void throwPngError(png_structp, png_const_charp message) {
  throw std::runtime_error(std::string("PNG: ") + message);
}

struct Writer {
  png_structp png = nullptr;
  png_infop info = nullptr;

  Writer() {
    png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, throwPngError, nullptr);
    if (png == nullptr) throw std::runtime_error("PNG: no memory");
    info = png_create_info_struct(png);
    if (info == nullptr) {
      png_destroy_write_struct(&png, nullptr);
      throw std::runtime_error("PNG: no memory");
    }
  }
  ~Writer() { png_destroy_write_struct(&png, &info); }
  Writer(const Writer&) = delete;
  Writer& operator=(const Writer&) = delete;
};

}  // namespace

Bytes encodePng(const Bitmap& picture) {
  Bytes out;
  Writer w;
  png_set_write_fn(w.png, &out, appendBytes, nullptr);
  png_set_IHDR(w.png, w.info, static_cast<png_uint_32>(picture.width()),
               static_cast<png_uint_32>(picture.height()), 8, PNG_COLOR_TYPE_RGBA,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  // Level 9 is zlib's strongest compression.
  png_set_compression_level(w.png, 9);
  png_write_info(w.png, w.info);
  std::vector<png_byte> row(static_cast<std::size_t>(picture.width()) * 4);
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      // Moves alpha from the top byte of the ARGB word to the fourth byte of each PNG pixel.
      const std::uint32_t p = picture.argb(x, y);
      row[x * 4] = static_cast<png_byte>(p >> 16);
      row[x * 4 + 1] = static_cast<png_byte>(p >> 8);
      row[x * 4 + 2] = static_cast<png_byte>(p);
      row[x * 4 + 3] = static_cast<png_byte>(p >> 24);
    }
    png_write_row(w.png, row.data());
  }
  png_write_end(w.png, nullptr);
  return out;
}

}  // namespace vd::demo
