/*
 * Compresses a bitmap to baseline JPEG bytes in memory using libjpeg. Compressor owns the library
 * state and a memory destination buffer, and replaces libjpeg's default error exit with one that
 * throws a C++ exception. encodeJpeg sets up RGB input, writes one scanline at a time from the
 * bitmap's colours (alpha is dropped), and copies the finished buffer out before Compressor frees
 * it.
 */
#include <cstdio>  // jpeglib.h needs FILE and size_t first

#include <jpeglib.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>

#include "tools/demo_title/picture_encoders.h"

namespace vd::demo {

namespace {

// Replaces libjpeg's default error exit. It formats the library's message and throws, which
// unwinds through Compressor's destructor to release the state and buffer.
[[noreturn]] void throwJpegError(j_common_ptr info) {
  char message[JMSG_LENGTH_MAX];
  (*info->err->format_message)(info, message);
  throw std::runtime_error(std::string("JPEG: ") + message);
}

struct Compressor {
  jpeg_compress_struct info{};
  jpeg_error_mgr errors{};
  // jpeg_mem_dest allocates and grows this buffer itself, and writes its final size into size.
  unsigned char* buffer = nullptr;
  unsigned long size = 0;

  Compressor() {
    info.err = jpeg_std_error(&errors);
    errors.error_exit = throwJpegError;
    jpeg_create_compress(&info);
    jpeg_mem_dest(&info, &buffer, &size);
  }
  // Runs on success and on a thrown error alike, so neither the compressor state nor the output
  // buffer leaks.
  ~Compressor() {
    jpeg_destroy_compress(&info);
    std::free(buffer);
  }
  Compressor(const Compressor&) = delete;
  Compressor& operator=(const Compressor&) = delete;
};

}  // namespace

Bytes encodeJpeg(const Bitmap& picture, int quality) {
  Compressor c;
  c.info.image_width = static_cast<JDIMENSION>(picture.width());
  c.info.image_height = static_cast<JDIMENSION>(picture.height());
  // Three components in RGB order must match the row layout filled below, three bytes per pixel.
  c.info.input_components = 3;
  c.info.in_color_space = JCS_RGB;
  jpeg_set_defaults(&c.info);
  // Quality is passed to libjpeg unchanged, and TRUE forces baseline-compatible quantisation
  // tables.
  jpeg_set_quality(&c.info, quality, TRUE);
  // Computes optimal Huffman tables for a smaller file at the cost of an extra pass.
  c.info.optimize_coding = TRUE;
  jpeg_start_compress(&c.info, TRUE);
  std::vector<JSAMPLE> row(static_cast<std::size_t>(picture.width()) * 3);
  // next_scanline advances by one with each jpeg_write_scanlines call, so it also serves as the
  // source row index.
  while (c.info.next_scanline < c.info.image_height) {
    const int y = static_cast<int>(c.info.next_scanline);
    for (int x = 0; x < picture.width(); ++x) {
      const Colour colour = picture.colour(x, y);
      row[x * 3] = static_cast<JSAMPLE>(redOf(colour));
      row[x * 3 + 1] = static_cast<JSAMPLE>(greenOf(colour));
      row[x * 3 + 2] = static_cast<JSAMPLE>(blueOf(colour));
    }
    JSAMPROW rows[] = {row.data()};
    jpeg_write_scanlines(&c.info, rows, 1);
  }
  jpeg_finish_compress(&c.info);
  // The bytes are copied while c is still alive, because its destructor frees buffer.
  return Bytes(c.buffer, c.buffer + c.size);
}

}  // namespace vd::demo
