#pragma once

#include <cstdint>

#include "platform/canvas.h"

namespace vd {

struct CanvasState {
  Bitmap& target;
  Point origin;
  Rect clip;  // in target coordinates
  Point penPos;

  // The pixels that may be written: the clip within the bitmap.
  Rect area() const { return intersection(clip, Rect{0, 0, target.width(), target.height()}); }
  // A rectangle of canvas coordinates in target coordinates.
  Rect toTarget(Rect r) const { return r.translated(origin.x, origin.y); }
};

// `src` laid over `dst` by its alpha (neither premultiplied).
std::uint32_t blendOver(std::uint32_t dst, std::uint32_t src);

}  // namespace vd
