#pragma once

#include <bit>
#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

namespace vd {

// The pixel layout that libjpeg writes straight into 32-bit pixels (0xAARRGGBB in memory order).
constexpr J_COLOR_SPACE jpegPixelLayout =
    std::endian::native == std::endian::little ? JCS_EXT_BGRA : JCS_EXT_ARGB;

// libjpeg's decoding state. The library reports errors by calling `error_exit`, which jumps to
// `jump`: the decoding function sets it with setjmp and keeps nothing with a destructor in its
// frame. Warnings are dropped. The state is released however decoding ends.
struct JpegDecompression {
  JpegDecompression();
  ~JpegDecompression();
  JpegDecompression(const JpegDecompression&) = delete;
  JpegDecompression& operator=(const JpegDecompression&) = delete;

  // Whether the picture whose header was read stays within these bounds.
  bool fits(long long maxSide, long long maxPixels) const;

  jpeg_decompress_struct info{};
  jpeg_error_mgr errors{};
  std::jmp_buf jump{};
};

}  // namespace vd
