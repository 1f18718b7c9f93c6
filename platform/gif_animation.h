#pragma once

#include <vector>

#include "platform/bitmap.h"

namespace vd {

// A decoded GIF: every frame already composed onto the logical screen, with its transparency
// kept in the alpha channel (transparent pixels have alpha 0).
struct GifAnimation {
  struct Frame {
    Bitmap image;
    int delayMs =
        100;  // how long this frame stays; GIF delays of 0 or 1 hundredths count as 100 ms
  };
  int width = 0;
  int height = 0;
  std::vector<Frame> frames;
  int loopCount = 0;  // 0: forever

  int totalDurationMs() const;
  // The frame on show `elapsedMs` after the animation started.
  const Frame& frameAt(long long elapsedMs) const;
};

}  // namespace vd
