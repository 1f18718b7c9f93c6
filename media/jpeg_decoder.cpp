#include <bit>
#include <csetjmp>
#include <cstdio>
#include <vector>

#include <jpeglib.h>

#include "media/decoders.h"
#include "platform/player_error.h"

// JPEG pictures through libjpeg. The library reports errors by calling `error_exit`, which jumps
// back into `readJpeg`; nothing with a destructor lives in that function's frame.

namespace vd {

namespace {

constexpr J_COLOR_SPACE pixelLayout =
    std::endian::native == std::endian::little ? JCS_EXT_BGRA : JCS_EXT_ARGB;

struct ErrorManager {
  jpeg_error_mgr library;
  std::jmp_buf jump;
};

[[noreturn]] void jumpOnError(j_common_ptr info) {
  std::longjmp(reinterpret_cast<ErrorManager*>(info->err)->jump, 1);
}

void ignoreMessage(j_common_ptr, int) {}

bool fits(const jpeg_decompress_struct& info) {
  return info.image_width <= static_cast<JDIMENSION>(maxPictureSide) &&
         info.image_height <= static_cast<JDIMENSION>(maxPictureSide) &&
         static_cast<long long>(info.image_width) * info.image_height <= maxPicturePixels;
}

// Converts a row of CMYK samples (Adobe files store them inverted) into opaque pixels.
void cmykToPixels(const std::vector<JSAMPLE>& cmyk, bool inverted, std::uint32_t* out, int width) {
  for (int x = 0; x < width; ++x) {
    auto channel = [&](int i) {
      const int c = cmyk[x * 4 + i];
      const int k = cmyk[x * 4 + 3];
      return static_cast<std::uint32_t>(inverted ? c * k / 255 : (255 - c) * (255 - k) / 255);
    };
    out[x] = 0xFF000000u | channel(0) << 16 | channel(1) << 8 | channel(2);
  }
}

// Decodes into `out`; false when the library found an error. `cmykRow` is scratch space owned by
// the caller.
bool readJpeg(jpeg_decompress_struct& info, ErrorManager& errors,
              std::span<const std::uint8_t> bytes, Bitmap& out, std::vector<JSAMPLE>& cmykRow) {
  if (setjmp(errors.jump)) return false;
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
  jpeg_read_header(&info, TRUE);
  if (!fits(info)) return false;
  const bool cmyk = info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
  info.out_color_space = cmyk ? JCS_CMYK : pixelLayout;
  jpeg_start_decompress(&info);
  out.setSizeForOverwrite(static_cast<int>(info.output_width),
                          static_cast<int>(info.output_height));
  cmykRow.resize(cmyk ? static_cast<std::size_t>(info.output_width) * 4 : 0);
  while (info.output_scanline < info.output_height) {
    std::uint32_t* target = out.row(static_cast<int>(info.output_scanline));
    JSAMPROW row = cmyk ? cmykRow.data() : reinterpret_cast<JSAMPROW>(target);
    jpeg_read_scanlines(&info, &row, 1);
    if (cmyk) cmykToPixels(cmykRow, info.saw_Adobe_marker, target, out.width());
  }
  jpeg_finish_decompress(&info);
  return true;
}

// Releases the library's state however decoding ends.
struct DecompressGuard {
  jpeg_decompress_struct& info;
  ~DecompressGuard() { jpeg_destroy_decompress(&info); }
};

}  // namespace

Bitmap decodeJpeg(std::span<const std::uint8_t> bytes) {
  jpeg_decompress_struct info{};
  ErrorManager errors{};
  info.err = jpeg_std_error(&errors.library);
  errors.library.error_exit = jumpOnError;
  errors.library.emit_message = ignoreMessage;
  DecompressGuard guard{info};
  Bitmap out;
  std::vector<JSAMPLE> cmykRow;
  if (!readJpeg(info, errors, bytes, out, cmykRow))
    throw playerError("Neplatný nebo poškozený obrázek JPEG.");
  out.markOpaque();
  return out;
}

}  // namespace vd
