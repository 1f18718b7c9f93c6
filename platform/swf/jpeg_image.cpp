#include "platform/swf/jpeg_image.h"

#include <bit>
#include <csetjmp>
#include <cstdio>
#include <vector>

#include <jpeglib.h>

#include "platform/swf/movie_limits.h"

// JPEG through libjpeg. The library reports errors by calling `error_exit`, which jumps back into
// `readJpeg`; nothing with a destructor lives in that function's frame.

namespace vd::flash {
namespace {

constexpr J_COLOR_SPACE kPixelLayout =
    std::endian::native == std::endian::little ? JCS_EXT_BGRA : JCS_EXT_ARGB;
// The picture may be preceded by table streams; more than a few of them is damage.
constexpr int kMaxHeaderRounds = 4;

struct ErrorManager {
  jpeg_error_mgr library;
  std::jmp_buf jump;
};

[[noreturn]] void jumpOnError(j_common_ptr info) {
  std::longjmp(reinterpret_cast<ErrorManager*>(info->err)->jump, 1);
}

void ignoreMessage(j_common_ptr, int) {}

bool fits(const jpeg_decompress_struct& info) {
  return info.image_width <= static_cast<JDIMENSION>(limits::maxBitmapSide) &&
         info.image_height <= static_cast<JDIMENSION>(limits::maxBitmapSide) &&
         static_cast<long long>(info.image_width) * info.image_height <= limits::maxBitmapPixels;
}

// Old movies start their JPEG data with an end marker and a start marker before the real start.
Bytes withoutBogusStart(Bytes data) {
  constexpr std::uint8_t bogus[] = {0xff, 0xd9, 0xff, 0xd8};
  if (data.size() >= 4 && std::equal(bogus, bogus + 4, data.begin())) return data.subspan(4);
  return data;
}

JpegResult readJpeg(jpeg_decompress_struct& info, ErrorManager& errors,
                    const std::vector<std::uint8_t>& bytes, QImage& out) {
  if (setjmp(errors.jump)) return JpegResult::damaged;
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
  int rounds = 0;
  while (jpeg_read_header(&info, FALSE) != JPEG_HEADER_OK) {
    if (++rounds == kMaxHeaderRounds) return JpegResult::damaged;
  }
  if (!fits(info)) return JpegResult::tooLarge;
  if (info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK) {
    return JpegResult::damaged;  // movies hold no CMYK pictures
  }
  info.out_color_space = kPixelLayout;
  jpeg_start_decompress(&info);
  out = QImage(static_cast<int>(info.output_width), static_cast<int>(info.output_height),
               QImage::Format_RGB32);
  if (out.isNull()) return JpegResult::tooLarge;
  while (info.output_scanline < info.output_height) {
    JSAMPROW row = out.scanLine(static_cast<int>(info.output_scanline));
    jpeg_read_scanlines(&info, &row, 1);
  }
  jpeg_finish_decompress(&info);
  return JpegResult::decoded;
}

struct DecompressGuard {
  jpeg_decompress_struct& info;
  ~DecompressGuard() { jpeg_destroy_decompress(&info); }
};

}  // namespace

JpegResult decodeJpeg(Bytes tables, Bytes data, QImage& out) {
  tables = withoutBogusStart(tables);
  data = withoutBogusStart(data);
  std::vector<std::uint8_t> bytes(tables.begin(), tables.end());
  bytes.insert(bytes.end(), data.begin(), data.end());
  jpeg_decompress_struct info{};
  ErrorManager errors{};
  info.err = jpeg_std_error(&errors.library);
  errors.library.error_exit = jumpOnError;
  errors.library.emit_message = ignoreMessage;
  DecompressGuard guard{info};
  QImage image;
  const JpegResult result = readJpeg(info, errors, bytes, image);
  if (result == JpegResult::decoded) out = std::move(image);
  return result;
}

}  // namespace vd::flash
