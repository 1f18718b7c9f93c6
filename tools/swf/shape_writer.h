#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "tools/swf/swf_types.h"

namespace vd::swf {

struct GradientStop {
  std::uint8_t ratio = 0;  // 0 at the start of the gradient, 255 at its end
  Rgba colour;
};

// How an area is filled. Gradients and bitmaps are placed in pixels.
struct Fill {
  enum class Kind { solid, linear, radial, focal, bitmap };
  Kind kind = Kind::solid;
  Rgba colour;
  std::vector<GradientStop> stops;
  Matrix matrix;     // gradients: maps the unit square (-1..1) to pixels; bitmaps: bitmap pixels
  int spread = 0;    // 0 pad, 1 reflect, 2 repeat
  double focal = 0;  // focal gradients: -1..1
  std::uint16_t bitmap = 0;
  bool clipped = false;
  bool smooth = true;

  static Fill solid(Rgba c);
  // From `from` to `to` (pixels), the stops in between.
  static Fill linear(Point from, Point to, std::vector<GradientStop> stops, int spread = 0);
  static Fill radial(Point centre, double radius, std::vector<GradientStop> stops,
                     double focal = 0);
  static Fill bitmapFill(std::uint16_t id, Matrix m, bool clipped, bool smooth = true);
};

struct Line {
  double width = 1;  // pixels
  Rgba colour;
  int cap = 0;   // DefineShape4: 0 round, 1 none, 2 square
  int join = 0;  // DefineShape4: 0 round, 1 bevel, 2 miter
  double miterLimit = 3;
  bool noClose = false;
  std::optional<Fill> fill;  // DefineShape4: a line painted with a fill

  static Line solid(double width, Rgba colour, int cap = 0, int join = 0) {
    Line l;
    l.width = width;
    l.colour = colour;
    l.cap = cap;
    l.join = join;
    return l;
  }
};

// A shape drawn with fills and lines, in pixels. Styles are numbered from 1 as they are added;
// edges carry the fill and line style chosen with `use` (0 for none).
class Shape {
 public:
  int addFill(Fill f);
  int addLine(Line l);
  // The styles of the edges that follow: `fill` on the right side (fill style 1) and optionally
  // `fillLeft` on the left (fill style 0).
  void use(int fill, int line = 0, int fillLeft = 0);
  // Starts a new table of styles (DefineShape2 and later); later styles number from 1 again.
  void newStyles();
  void moveTo(double x, double y);
  void lineTo(double x, double y);
  void curveTo(double cx, double cy, double x, double y);

  // Closed outlines with the styles in use.
  void rect(double x, double y, double w, double h);
  void polygon(const std::vector<Point>& points);
  void ellipse(double cx, double cy, double rx, double ry);

  // The DefineShape tag body after the id, for DefineShape `version` 1 to 4.
  Bytes body(int version) const;

 private:
  struct Styles {
    std::vector<Fill> fills;
    std::vector<Line> lines;
  };
  struct Record {
    enum class Kind { style, move, line, curve, newStyles } kind;
    int fill0 = 0, fill1 = 0, line = 0;
    std::int32_t x = 0, y = 0, cx = 0, cy = 0;  // twips
  };
  std::vector<Styles> tables_{Styles{}};
  std::vector<Record> records_;
};

}  // namespace vd::swf
