#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/bitmap.h"

namespace vd::testing {

using Bytes = std::vector<std::uint8_t>;

// A baseline JPEG of the picture (colour or greyscale) at the highest quality.
Bytes encodeJpeg(const Bitmap& picture, bool grey = false);
// A CMYK JPEG (with the Adobe marker) whose every pixel holds these stored samples.
Bytes encodeJpegCmyk(int width, int height, const std::vector<std::uint8_t>& cmyk);

// A PNG of the picture with its alpha channel.
Bytes encodePngRgba(const Bitmap& picture);
// A greyscale PNG without alpha: the pixels' green channel.
Bytes encodePngGrey(const Bitmap& picture);
// A palette PNG: each pixel an index into `palette` (0xAARRGGBB entries, alpha in tRNS).
Bytes encodePngPalette(int width, int height, const std::vector<std::uint8_t>& indexes,
                       const std::vector<std::uint32_t>& palette);

struct GifFrameSpec {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> indexes{};  // width x height palette indexes, row by row
  int delayHundredths = 0;
  int disposal = 0;      // 0 unspecified, 1 keep, 2 background, 3 previous
  int transparent = -1;  // the transparent index, or -1
};

struct GifSpec {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> palette{};  // 0xRRGGBB entries; a power of two of them
  std::vector<GifFrameSpec> frames{};
  std::optional<int> loops{};  // the NETSCAPE loop count, if any
};

Bytes encodeGif(const GifSpec& spec);

}  // namespace vd::testing
