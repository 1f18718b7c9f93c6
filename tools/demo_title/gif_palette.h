#pragma once

#include <cstdint>

#include "platform/geometry.h"

namespace vd::demo {

// The fixed palette of every GIF the generator writes: a 6 x 6 x 6 colour cube (levels 0, 51,
// 102, 153, 204, 255) at indexes 0 to 215, 39 greys at 216 to 254, and the transparent index 255.
// Colours built from cube levels pass through a GIF unchanged, which colour maps rely on.
namespace gif_palette {
constexpr int size = 256;
constexpr std::uint8_t transparentIndex = 255;
constexpr int cubeLevel(int step) {
  return step * 51;
}
// An exact cube colour from three steps of 0 to 5.
constexpr Colour cube(int r, int g, int b) {
  return rgb(cubeLevel(r), cubeLevel(g), cubeLevel(b));
}
}  // namespace gif_palette

Colour paletteColour(int index);
// The index of the palette colour nearest to `colour` (never the transparent index).
std::uint8_t nearestPaletteIndex(Colour colour);

}  // namespace vd::demo
