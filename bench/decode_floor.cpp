/*
 * Decodes picture bytes as directly as the image libraries allow; the player's own decoding is
 * measured against this floor. decodeFloor picks a decoder from the first two bytes: libjpeg,
 * libpng's simplified API, giflib, or a hand loop for uncompressed BMP. Each decoder fills a
 * buffer of 32-bit pixels and returns how many pixels it produced. It returns 0 when the bytes
 * cannot be decoded.
 */
#include "bench/decode_floor.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <vector>

// jpeglib.h needs <cstdio> first.
#include <gif_lib.h>
#include <jpeglib.h>
#include <png.h>

namespace bench {
namespace {

// The library's error manager must be the first member, so that the err pointer libjpeg hands back
// can be cast to the whole struct to reach the jump buffer.
struct JpegErrors {
  jpeg_error_mgr library;
  std::jmp_buf jump;
};

long long decodeJpeg(std::span<const std::uint8_t> bytes) {
  jpeg_decompress_struct info{};
  JpegErrors errors{};
  info.err = jpeg_std_error(&errors.library);
  // libjpeg's default error_exit ends the process. This handler jumps back instead: setjmp returns
  // 1, decoding is skipped and the decompressor is still destroyed.
  errors.library.error_exit = [](j_common_ptr c) {
    std::longjmp(reinterpret_cast<JpegErrors*>(c->err)->jump, 1);
  };
  // Warnings are silenced.
  errors.library.emit_message = [](j_common_ptr, int) {};
  std::vector<std::uint32_t> pixels;
  long long made = 0;
  if (setjmp(errors.jump) == 0) {
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&info, TRUE);
    // BGRA output makes each decoded row line up with the buffer, one uint32 per pixel.
    info.out_color_space = JCS_EXT_BGRA;
    jpeg_start_decompress(&info);
    pixels.resize(static_cast<std::size_t>(info.output_width) * info.output_height);
    while (info.output_scanline < info.output_height) {
      // Rows are read one at a time, straight into their place in the buffer.
      JSAMPROW row =
          reinterpret_cast<JSAMPROW>(pixels.data() + info.output_scanline * info.output_width);
      jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    made = static_cast<long long>(pixels.size());
  }
  // This runs both after success and after a jump, so the decompressor is released either way.
  jpeg_destroy_decompress(&info);
  return made;
}

long long decodePng(std::span<const std::uint8_t> bytes) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return 0;
  image.format = PNG_FORMAT_BGRA;
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(image.width) * image.height);
  // A row stride of 0 lets the library use the packed width; a failed read counts as 0 pixels.
  const bool ok = png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr);
  png_image_free(&image);
  return ok ? static_cast<long long>(pixels.size()) : 0;
}

struct Input {
  std::span<const std::uint8_t> bytes;
  std::size_t at = 0;
};

// Every frame through the library, each drawn over the one before (no disposal: the floor).
long long decodeGif(std::span<const std::uint8_t> bytes) {
  Input input{bytes};
  int error = 0;
  GifFileType* gif = DGifOpen(
      &input,
      [](GifFileType* g, GifByteType* out, int n) {
        auto& in = *static_cast<Input*>(g->UserData);
        // The read callback hands over at most what is left, so a short input gives short reads
        // instead of copying past the end.
        const std::size_t k = std::min<std::size_t>(n, in.bytes.size() - in.at);
        std::memcpy(out, in.bytes.data() + in.at, k);
        in.at += k;
        return static_cast<int>(k);
      },
      &error);
  if (!gif) return 0;
  long long made = 0;
  if (DGifSlurp(gif) == GIF_OK) {
    // There is one canvas of the logical screen's size. Each frame is drawn onto it at its offset,
    // clipped at the right and bottom edges.
    std::vector<std::uint32_t> screen(static_cast<std::size_t>(gif->SWidth) * gif->SHeight);
    for (int i = 0; i < gif->ImageCount; ++i) {
      const SavedImage& image = gif->SavedImages[i];
      const GifImageDesc& d = image.ImageDesc;
      // A frame's own colour map is used before the global one; with neither, the palette stays
      // all zero.
      const ColorMapObject* map = d.ColorMap ? d.ColorMap : gif->SColorMap;
      std::uint32_t palette[256] = {};
      for (int c = 0; map && c < map->ColorCount; ++c)
        palette[c] = 0xff000000u | map->Colors[c].Red << 16 | map->Colors[c].Green << 8 |
                     map->Colors[c].Blue;
      for (int y = 0; y < d.Height && d.Top + y < gif->SHeight; ++y)
        for (int x = 0; x < d.Width && d.Left + x < gif->SWidth; ++x)
          screen[static_cast<std::size_t>(d.Top + y) * gif->SWidth + d.Left + x] =
              palette[image.RasterBits[static_cast<std::size_t>(y) * d.Width + x]];
      // Every frame counts the whole screen, so a 100×100 GIF with 3 frames returns 30,000.
      made += static_cast<long long>(screen.size());
    }
  }
  DGifCloseFile(gif, &error);
  return made;
}

// An uncompressed BMP of 24 or 32 bits: its rows copied into 32-bit pixels.
long long decodeBmp(std::span<const std::uint8_t> bytes) {
  // Input shorter than the fixed headers read below gives 0.
  if (bytes.size() < 54) return 0;
  const auto u32 = [&](std::size_t at) {
    return static_cast<std::uint32_t>(bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 |
                                      bytes[at + 3] << 24);
  };
  const std::uint32_t offset = u32(10);
  const int width = static_cast<int>(u32(18));
  // A negative height marks a top-down file; only the size matters here, so the sign is dropped.
  const int height = std::abs(static_cast<int>(u32(22)));
  const int bits = bytes[28];
  if (bits != 24 && bits != 32) return 0;
  // Rows are padded to a multiple of four bytes: a 3-pixel row at 24 bits takes 9 bytes and is
  // padded to 12.
  const std::size_t stride = (static_cast<std::size_t>(width) * bits / 8 + 3) & ~std::size_t{3};
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height);
  for (int y = 0; y < height; ++y) {
    const std::size_t row = offset + stride * y;
    // A truncated file stops at its last whole row; the remaining pixels stay zero but are still
    // counted.
    if (row + stride > bytes.size()) break;
    for (int x = 0; x < width; ++x) {
      const std::uint8_t* p = bytes.data() + row + static_cast<std::size_t>(x) * bits / 8;
      pixels[static_cast<std::size_t>(y) * width + x] = 0xff000000u | p[2] << 16 | p[1] << 8 | p[0];
    }
  }
  return static_cast<long long>(pixels.size());
}

}  // namespace

long long decodeFloor(std::span<const std::uint8_t> bytes) {
  // Fewer than four bytes, or an unknown signature, give 0 pixels.
  if (bytes.size() < 4) return 0;
  if (bytes[0] == 0xff && bytes[1] == 0xd8) return decodeJpeg(bytes);
  if (bytes[0] == 0x89 && bytes[1] == 'P') return decodePng(bytes);
  if (bytes[0] == 'G' && bytes[1] == 'I') return decodeGif(bytes);
  if (bytes[0] == 'B' && bytes[1] == 'M') return decodeBmp(bytes);
  return 0;
}

}  // namespace bench
