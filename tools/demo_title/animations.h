#pragma once

#include <vector>

#include "tools/demo_title/picture_encoders.h"

namespace vd::demo {

// The animated GIFs: frames on a transparent background (the top-left pixel is always
// transparent, so a page can also show the first frame with `transparent`).
std::vector<GifFrame> butterflyFrames();  // 160 x 120, 6 frames
std::vector<GifFrame> birdFrames();       // 120 x 90, 4 frames
std::vector<GifFrame> fishFrames();       // 120 x 90, 4 frames
std::vector<GifFrame> beeFrames();        // 64 x 48, 4 frames

}  // namespace vd::demo
