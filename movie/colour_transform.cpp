/*
 * Applies colour transforms channel by channel with multipliers in units of 1/256. It also
 * composes a transform with an inner one into a single transform, so a nested chain can be applied
 * to each colour in one step.
 */
#include "movie/colour_transform.h"

#include <algorithm>

namespace vd::flash {
namespace {

int channel(int value, int multiply, int add) {
  // Example: value 200, multiply 128, add 10 gives 200*128/256+10 = 110; the division truncates
  // toward zero for negative multipliers.
  return std::clamp(value * multiply / 256 + add, 0, 255);
}

}  // namespace

draw::Rgba ColourTransform::apply(draw::Rgba c) const {
  const auto byte = [](int v) { return static_cast<std::uint8_t>(v); };
  return {byte(channel(c.r, multiply[0], add[0])), byte(channel(c.g, multiply[1], add[1])),
          byte(channel(c.b, multiply[2], add[2])), byte(channel(c.a, multiply[3], add[3]))};
}

unsigned ColourTransform::applyArgb(unsigned argb) const {
  // Channels are unpacked in alpha, red, green, blue order but use the arrays' red, green, blue,
  // alpha indexes.
  const int a = channel(argb >> 24 & 0xff, multiply[3], add[3]);
  const int r = channel(argb >> 16 & 0xff, multiply[0], add[0]);
  const int g = channel(argb >> 8 & 0xff, multiply[1], add[1]);
  const int b = channel(argb & 0xff, multiply[2], add[2]);
  return static_cast<unsigned>(a) << 24 | static_cast<unsigned>(r) << 16 |
         static_cast<unsigned>(g) << 8 | static_cast<unsigned>(b);
}

ColourTransform ColourTransform::after(const ColourTransform& inner) const {
  ColourTransform out;
  for (int i = 0; i < 4; ++i) {
    // The inner transform maps v to v*mi/256+ai. The outer then multiplies that by mo, so the
    // multipliers combine and the inner offset is scaled by the outer multiplier. Both are
    // computed in long long.
    const long long m = static_cast<long long>(inner.multiply[i]) * multiply[i] / 256;
    const long long a = static_cast<long long>(inner.add[i]) * multiply[i] / 256 + add[i];
    // Clamped so that repeated nesting cannot overflow; beyond these a channel is saturated.
    out.multiply[i] = static_cast<int>(std::clamp(m, -65536LL, 65536LL));
    out.add[i] = static_cast<int>(std::clamp(a, -65536LL, 65536LL));
  }
  return out;
}

}  // namespace vd::flash
