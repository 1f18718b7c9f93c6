#include "movie/jpeg_image.h"

#include <algorithm>
#include <vector>

#include "movie/movie_limits.h"
#include "platform/jpeg_decompression.h"

// JPEG through libjpeg; errors jump back into `readJpeg` (see JpegDecompression).

namespace vd::flash {
namespace {

// The picture may be preceded by table streams; more than a few of them is damage.
constexpr int kMaxHeaderRounds = 4;

// Old movies start their JPEG data with an end marker and a start marker before the real start.
Bytes withoutBogusStart(Bytes data) {
  constexpr std::uint8_t bogus[] = {0xff, 0xd9, 0xff, 0xd8};
  if (data.size() >= 4 && std::equal(bogus, bogus + 4, data.begin())) return data.subspan(4);
  return data;
}

JpegResult readJpeg(JpegDecompression& jpeg, const std::vector<std::uint8_t>& bytes,
                    draw::Image& out) {
  if (setjmp(jpeg.jump)) return JpegResult::damaged;
  jpeg_decompress_struct& info = jpeg.info;
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
  int rounds = 0;
  while (jpeg_read_header(&info, FALSE) != JPEG_HEADER_OK) {
    if (++rounds == kMaxHeaderRounds) return JpegResult::damaged;
  }
  if (!jpeg.fits(limits::maxBitmapSide, limits::maxBitmapPixels)) return JpegResult::tooLarge;
  if (info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK) {
    return JpegResult::damaged;  // movies hold no CMYK pictures
  }
  info.out_color_space = jpegPixelLayout;
  jpeg_start_decompress(&info);
  // Every pixel is written, opaque: the layout's fourth byte is 0xff.
  out = draw::Image(static_cast<int>(info.output_width), static_cast<int>(info.output_height));
  while (info.output_scanline < info.output_height) {
    auto* row = reinterpret_cast<JSAMPROW>(out.row(static_cast<int>(info.output_scanline)));
    jpeg_read_scanlines(&info, &row, 1);
  }
  jpeg_finish_decompress(&info);
  return JpegResult::decoded;
}

}  // namespace

JpegResult decodeJpeg(Bytes tables, Bytes data, draw::Image& out) {
  tables = withoutBogusStart(tables);
  data = withoutBogusStart(data);
  std::vector<std::uint8_t> bytes(tables.begin(), tables.end());
  bytes.insert(bytes.end(), data.begin(), data.end());
  JpegDecompression jpeg;
  draw::Image image;
  const JpegResult result = readJpeg(jpeg, bytes, image);
  if (result == JpegResult::decoded) out = std::move(image);
  return result;
}

}  // namespace vd::flash
