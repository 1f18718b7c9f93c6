/*
 * Converts 0xAARRGGBB pixels between straight and premultiplied alpha.
 */
#include "platform/drawing_paint.h"

namespace vd::draw {

std::uint32_t premultiplied(std::uint32_t argb) {
  // Two channels at once: c * a / 255, rounded, as (t + t / 256 + 128) / 256.
  const std::uint32_t a = argb >> 24;
  // Red and blue sit 16 bits apart, so both products fit in one word. For alpha 128 and channel
  // 255, 32640 + 127 + 128 shifted right by 8 gives 128.
  std::uint32_t redBlue = (argb & 0xff00ffu) * a;
  redBlue = ((redBlue + ((redBlue >> 8) & 0xff00ffu) + 0x800080u) >> 8) & 0xff00ffu;
  std::uint32_t green = ((argb >> 8) & 0xffu) * a;
  green = (green + ((green >> 8) & 0xffu) + 0x80u) & 0xff00u;
  return a << 24 | redBlue | green;
}

std::uint32_t unpremultiplied(std::uint32_t argb) {
  const std::uint32_t a = argb >> 24;
  if (a == 255) return argb;
  if (a == 0) return 0;
  const auto channel = [&](int shift) {
    const std::uint32_t c = (argb >> shift) & 0xffu;
    // Adding half the alpha rounds the result; a channel above its alpha is clamped to 255.
    const std::uint32_t straight = (c * 255 + a / 2) / a;
    return (straight > 255 ? 255 : straight) << shift;
  };
  return a << 24 | channel(16) | channel(8) | channel(0);
}

}  // namespace vd::draw
