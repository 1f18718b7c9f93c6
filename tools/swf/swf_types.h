#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "tools/swf/bit_writer.h"

// The values movies are written from: colours, matrices and colour transforms in pixels, and
// pictures.

namespace vd::swf {

struct Rgba {
  std::uint8_t r = 0, g = 0, b = 0, a = 255;
};

struct Point {
  double x = 0, y = 0;
};

// x' = a * x + c * y + tx, y' = b * x + d * y + ty; the translation in pixels.
struct Matrix {
  double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
  static Matrix translate(double x, double y) { return {1, 0, 0, 1, x, y}; }
  static Matrix scale(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }
  static Matrix rotate(double degrees);
  // This matrix followed by `next`.
  Matrix then(const Matrix& next) const;
  Point map(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
};

// Each channel (red, green, blue, alpha) becomes channel * multiply / 256 + add.
struct ColourTransform {
  std::array<int, 4> multiply{256, 256, 256, 256};
  std::array<int, 4> add{0, 0, 0, 0};
};

// A picture: 0xAARRGGBB pixels, not premultiplied, rows top to bottom.
struct Picture {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> argb;
  Picture() = default;
  Picture(int w, int h, std::uint32_t fill = 0xff000000u)
      : width(w), height(h), argb(static_cast<std::size_t>(w) * h, fill) {}
  std::uint32_t& at(int x, int y) { return argb[static_cast<std::size_t>(y) * width + x]; }
  std::uint32_t at(int x, int y) const { return argb[static_cast<std::size_t>(y) * width + x]; }
};

constexpr int kTwipsPerPixel = 20;
std::int32_t twips(double pixels);

// MATRIX with a translation in pixels (written in twips).
void writeMatrix(BitWriter& out, const Matrix& m);
// MATRIX as given, the translation already in twips (for gradient and bitmap matrices).
void writeMatrixInTwips(BitWriter& out, const Matrix& m);
// RECT in twips.
void writeRect(BitWriter& out, std::int32_t xMin, std::int32_t xMax, std::int32_t yMin,
               std::int32_t yMax);
void writeColourTransform(BitWriter& out, const ColourTransform& c, bool withAlpha);
void writeRgb(BitWriter& out, Rgba c);
void writeRgba(BitWriter& out, Rgba c);

}  // namespace vd::swf
