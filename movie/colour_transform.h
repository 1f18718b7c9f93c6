#pragma once

#include <array>

#include "platform/drawing_paint.h"

namespace vd::flash {

// A colour transform: each channel (red, green, blue, alpha) becomes
// channel * multiply / 256 + add, clamped to 0..255.
struct ColourTransform {
  std::array<int, 4> multiply{256, 256, 256, 256};
  std::array<int, 4> add{0, 0, 0, 0};

  bool identity() const { return *this == ColourTransform{}; }
  draw::Rgba apply(draw::Rgba c) const;
  // Applies to one 0xAARRGGBB pixel that is not premultiplied.
  unsigned applyArgb(unsigned argb) const;
  // This transform applied after `inner`.
  ColourTransform after(const ColourTransform& inner) const;
  friend bool operator==(const ColourTransform&, const ColourTransform&) = default;
};

}  // namespace vd::flash
