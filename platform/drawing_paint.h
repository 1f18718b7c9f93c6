#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/drawing_geometry.h"

// How the areas and lines of a vector drawing are painted: colours, gradients, images, and the
// width and ends of lines.

namespace vd::draw {

// A colour with straight (not premultiplied) alpha.
struct Rgba {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 255;
  friend bool operator==(const Rgba&, const Rgba&) = default;
};

// A picture of premultiplied pixels 0xAARRGGBB (each colour channel at most the alpha), rows top
// to bottom. A new image of a size is transparent.
struct Image {
  Image() = default;
  Image(int w, int h)
      : width(w), height(h), pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h)) {}

  std::uint32_t* row(int y) { return pixels.data() + static_cast<std::size_t>(y) * width; }
  const std::uint32_t* row(int y) const {
    return pixels.data() + static_cast<std::size_t>(y) * width;
  }
  bool empty() const { return width <= 0 || height <= 0; }

  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;
};

// A straight pixel 0xAARRGGBB premultiplied, each channel rounded to the nearest.
std::uint32_t premultiplied(std::uint32_t argb);
// A premultiplied pixel 0xAARRGGBB made straight, each channel rounded to the nearest.
std::uint32_t unpremultiplied(std::uint32_t argb);

struct GradientStop {
  double position = 0;  // 0..1
  Rgba colour;
};

// What a gradient shows beyond its ends: its end colours, its colours mirrored, or repeated.
enum class Spread { pad, reflect, repeat };

// Colours that change along a line (linear) or from a focal point out to a circle (radial), in
// the gradient's own plane, which `matrix` maps into the drawing's.
struct Gradient {
  enum class Kind { linear, radial };
  Kind kind = Kind::linear;
  std::vector<GradientStop> stops;  // by position
  PointF start;                     // linear: where position 0 lies
  PointF end;                       // linear: where position 1 lies
  PointF centre;                    // radial: the circle where position 1 lies
  double radius = 0;
  PointF focal;  // radial: where position 0 lies
  Matrix matrix;
  Spread spread = Spread::pad;
};

// An image repeated over the plane; `matrix` maps its pixels into the drawing's plane.
struct ImagePaint {
  std::shared_ptr<const Image> image;
  Matrix matrix;
  bool smooth = true;  // smoothed between pixels when scaled or turned, or the nearest pixel
};

struct Paint {
  enum class Kind { none, solid, gradient, image };
  Kind kind = Kind::none;
  Rgba colour;
  Gradient gradient;
  ImagePaint image;

  static Paint solid(Rgba c) {
    Paint p;
    p.kind = Kind::solid;
    p.colour = c;
    return p;
  }
};

enum class Cap { round, flat, square };
enum class Join { round, bevel, miter };

// How a line is drawn along its path.
struct Stroke {
  double width = 1;  // in the drawing's units
  Cap cap = Cap::round;
  Join join = Join::round;
  double miterLimit = 3;  // in widths
  // A line that would come out narrower than this on the device is drawn this many device
  // pixels wide, whatever the drawing's scale (0: lines always scale).
  double minDeviceWidth = 0;
};

}  // namespace vd::draw
