#pragma once

#include <vector>

#include "platform/bitmap.h"
#include "platform/geometry.h"

namespace vd::demo {

struct PointF {
  double x = 0;
  double y = 0;
};

using Polygon = std::vector<PointF>;

// A colour with its opacity (0 transparent to 255 opaque).
struct Paint {
  Colour colour = colours::black;
  int alpha = 255;
};

// Mixes two colours: t = 0 gives `a`, t = 1 gives `b`.
Colour mix(Colour a, Colour b, double t);

// Draws onto a bitmap with anti-aliased edges. Drawing composites over what is there, so a
// bitmap with transparent pixels (alpha 0) keeps its alpha where nothing is drawn.
class Raster {
 public:
  explicit Raster(Bitmap& target) : target_(target) {}

  int width() const { return target_.width(); }
  int height() const { return target_.height(); }

  // Every pixel fully transparent (for pictures with an alpha channel).
  void clearTransparent();
  void fill(Colour colour);
  void fillRect(double left, double top, double right, double bottom, Paint paint);
  // A vertical gradient over the rows top to bottom, full width.
  void verticalGradient(int top, int bottom, Colour upper, Colour lower);
  // A soft round glow: `paint` at the centre fading to nothing at `radius`.
  void glow(double cx, double cy, double radius, Paint paint);
  // Fills a polygon (even-odd rule) with 4 sub-rows per pixel row and exact coverage across.
  void fillPolygon(const Polygon& polygon, Paint paint);
  void fillEllipse(double cx, double cy, double rx, double ry, Paint paint);
  // A line of the given width with round ends.
  void strokeLine(PointF a, PointF b, double width, Paint paint);
  // Connected segments with round joins (the paint should be opaque: joins overlap).
  void strokePolyline(const Polygon& points, double width, Paint paint);
  // The area between two curves y = upper(x) and y = lower(x), for x from x0 to x1.
  template <class Upper, class Lower>
  void fillBetween(double x0, double x1, Upper upper, Lower lower, Paint paint) {
    Polygon p;
    for (double x = x0; x <= x1 + 0.01; x += 4) p.push_back({x, upper(x)});
    for (double x = x1; x >= x0 - 0.01; x -= 4) p.push_back({x, lower(x)});
    fillPolygon(p, paint);
  }

  // Composites a whole picture with its top-left corner at (x, y).
  void drawBitmap(const Bitmap& picture, int x, int y);

  // Composites one pixel with a coverage of 0 to 1.
  void blend(int x, int y, Paint paint, double coverage);

 private:
  Bitmap& target_;
};

}  // namespace vd::demo
