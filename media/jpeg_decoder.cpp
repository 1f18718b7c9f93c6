#include <vector>

#include "media/decoders.h"
#include "platform/jpeg_decompression.h"
#include "platform/player_error.h"

// JPEG pictures through libjpeg; errors jump back into `readJpeg` (see JpegDecompression).

namespace vd {

namespace {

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
bool readJpeg(JpegDecompression& jpeg, std::span<const std::uint8_t> bytes, Bitmap& out,
              std::vector<JSAMPLE>& cmykRow) {
  if (setjmp(jpeg.jump)) return false;
  jpeg_decompress_struct& info = jpeg.info;
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
  jpeg_read_header(&info, TRUE);
  if (!jpeg.fits(maxPictureSide, maxPicturePixels)) return false;
  const bool cmyk = info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
  info.out_color_space = cmyk ? JCS_CMYK : jpegPixelLayout;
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

}  // namespace

Bitmap decodeJpeg(std::span<const std::uint8_t> bytes) {
  JpegDecompression jpeg;
  Bitmap out;
  std::vector<JSAMPLE> cmykRow;
  if (!readJpeg(jpeg, bytes, out, cmykRow))
    throw playerError("Neplatný nebo poškozený obrázek JPEG.");
  out.markOpaque();
  return out;
}

}  // namespace vd
