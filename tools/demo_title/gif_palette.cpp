/*
 * Builds the fixed GIF palette once: a 216-entry colour cube, 39 greys and a magenta placeholder
 * in the transparent slot. It maps colours to their nearest entry by a weighted RGB distance, and
 * caches each answer for later calls.
 */
#include "tools/demo_title/gif_palette.h"

#include <array>
#include <limits>
#include <unordered_map>

namespace vd::demo {

namespace {

constexpr int kCubeColours = 216;
constexpr int kGreys = 39;

std::array<Colour, gif_palette::size> makePalette() {
  std::array<Colour, gif_palette::size> p{};
  // The index is r * 36 + g * 6 + b. For example, cube(5, 5, 4) is 5 * 36 + 5 * 6 + 4, which is
  // index 214.
  for (int i = 0; i < kCubeColours; ++i) p[i] = gif_palette::cube(i / 36, (i / 6) % 6, i % 6);
  for (int i = 0; i < kGreys; ++i) {
    // Greys run from 6 at i = 0 to 248 at i = 38, so they skip black and white, which the cube
    // already holds.
    const int v = 255 * (i + 1) / (kGreys + 1);
    p[kCubeColours + i] = rgb(v, v, v);
  }
  p[gif_palette::transparentIndex] = rgb(255, 0, 255);
  return p;
}

const std::array<Colour, gif_palette::size>& palette() {
  static const auto p = makePalette();
  return p;
}

int distance(Colour a, Colour b) {
  const int dr = redOf(a) - redOf(b);
  const int dg = greenOf(a) - greenOf(b);
  const int db = blueOf(a) - blueOf(b);
  // Green differences weigh 4, red 3 and blue 2, so a green error counts for more than an equal
  // blue one.
  return 3 * dr * dr + 4 * dg * dg + 2 * db * db;
}

}  // namespace

Colour paletteColour(int index) {
  // Masking keeps any int within 0 to 255. For example, 256 maps to 0 and -1 maps to 255.
  return palette()[index & 0xff];
}

// The cache is keyed by exact colour, so each distinct colour is searched once. It grows with
// every new colour seen.
std::uint8_t nearestPaletteIndex(Colour colour) {
  static std::unordered_map<Colour, std::uint8_t> known;
  if (const auto it = known.find(colour); it != known.end()) return it->second;
  int best = 0;
  int bestDistance = std::numeric_limits<int>::max();
  // The search stops before transparentIndex, so an opaque pixel is never written as transparent.
  // The strict comparison keeps the lower index when two distances tie.
  for (int i = 0; i < gif_palette::transparentIndex; ++i) {
    const int d = distance(colour, palette()[i]);
    if (d < bestDistance) {
      best = i;
      bestDistance = d;
    }
  }
  return known[colour] = static_cast<std::uint8_t>(best);
}

}  // namespace vd::demo
