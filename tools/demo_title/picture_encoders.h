#pragma once

#include <cstdint>
#include <vector>

#include "platform/bitmap.h"

namespace vd::demo {

using Bytes = std::vector<std::uint8_t>;

// A 24-bit Windows bitmap (bottom-up rows, no compression); alpha is dropped.
Bytes encodeBmp(const Bitmap& picture);

// An 8-bit Windows bitmap, run-length encoded, in the GIF palette (gif_palette.h): small for
// pictures of flat colours; alpha is dropped.
Bytes encodeBmpRle8(const Bitmap& picture);

// A baseline JPEG at the given quality (1 to 100); alpha is dropped.
Bytes encodeJpeg(const Bitmap& picture, int quality);

// An 8-bit RGBA PNG that keeps the picture's alpha channel.
Bytes encodePng(const Bitmap& picture);

// One frame of an animated GIF and how long it stays, in hundredths of a second.
struct GifFrame {
  Bitmap picture;
  int delayCs = 10;
};

// A looping GIF89a whose frames are mapped onto one fixed palette (gif_palette.h). Pixels with
// alpha below 128 become the transparent index when `transparency` is on; frames are disposed
// to the background before the next one is drawn. All frames must have the first one's size.
Bytes encodeGif(const std::vector<GifFrame>& frames, bool transparency);

}  // namespace vd::demo
