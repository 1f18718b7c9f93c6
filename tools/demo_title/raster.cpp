/*
 * Software rasteriser behind Raster. Rectangles, ellipses and thick lines become polygons, and
 * fillPolygon measures each pixel's coverage and hands it to blend, which composites source-over.
 * Glows and whole bitmaps also go through blend. fill, clearTransparent and verticalGradient write
 * rows directly instead, replacing alpha rather than compositing. Stroked lines add round caps as
 * ellipses.
 */
#include "tools/demo_title/raster.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vd::demo {

namespace {

// Each pixel row is sampled at four heights (y + 0.125, 0.375, 0.625 and 0.875). Each sample
// contributes a quarter of the vertical coverage.
constexpr int kSubRows = 4;

// Rounds and clamps to 0..255, so blended or mixed channels never wrap.
int channel(double v) {
  return static_cast<int>(std::lround(std::clamp(v, 0.0, 255.0)));
}

Polygon ellipsePoints(double cx, double cy, double rx, double ry) {
  // The point count grows with size: rx = ry = 40 gives 120 points. Small ellipses still get 24
  // points, and large ones stop at 256.
  const int n = std::clamp(static_cast<int>((rx + ry) * 1.5), 24, 256);
  Polygon p;
  p.reserve(n);
  for (int i = 0; i < n; ++i) {
    const double a = 2 * std::numbers::pi * i / n;
    p.push_back({cx + rx * std::cos(a), cy + ry * std::sin(a)});
  }
  return p;
}

// The x positions where the polygon's edges cross the row at height y, sorted.
std::vector<double> crossings(const Polygon& polygon, double y) {
  std::vector<double> xs;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const PointF a = polygon[i];
    const PointF b = polygon[(i + 1) % polygon.size()];
    // An edge counts only when its ends lie on opposite sides of y. A vertex exactly on y is
    // therefore counted once, and horizontal edges are skipped, which also avoids dividing by zero
    // below.
    if ((a.y <= y) == (b.y <= y)) continue;
    xs.push_back(a.x + (y - a.y) * (b.x - a.x) / (b.y - a.y));
  }
  std::sort(xs.begin(), xs.end());
  return xs;
}

// Adds the share of [x0, x1) that falls into each pixel column to `coverage`.
void addSpan(std::vector<double>& coverage, double x0, double x1, double weight) {
  const int width = static_cast<int>(coverage.size());
  x0 = std::clamp(x0, 0.0, static_cast<double>(width));
  x1 = std::clamp(x1, 0.0, static_cast<double>(width));
  // The clamps keep off-bitmap spans from touching coverage. Example: the span 2.25 to 3.5 with
  // weight 0.25 adds 0.75*0.25 to column 2 and 0.5*0.25 to column 3.
  for (int px = static_cast<int>(x0); px < width && px < x1; ++px) {
    const double overlap = std::min(x1, px + 1.0) - std::max(x0, static_cast<double>(px));
    if (overlap > 0) coverage[px] += overlap * weight;
  }
}

}  // namespace

Colour mix(Colour a, Colour b, double t) {
  const auto lerp = [t](int u, int v) { return channel(u + (v - u) * t); };
  return rgb(lerp(redOf(a), redOf(b)), lerp(greenOf(a), greenOf(b)), lerp(blueOf(a), blueOf(b)));
}

void Raster::clearTransparent() {
  for (int y = 0; y < height(); ++y) {
    // Alpha 0. blend gives such pixels no weight (ad = 0), so the first paint over them keeps its
    // own colour.
    std::fill(target_.row(y), target_.row(y) + width(), 0x00ffffffu);
  }
}

void Raster::fill(Colour colour) {
  for (int y = 0; y < height(); ++y) {
    std::fill(target_.row(y), target_.row(y) + width(), argbOf(colour));
  }
}

void Raster::blend(int x, int y, Paint paint, double coverage) {
  if (!target_.inside(x, y) || coverage <= 0) return;
  // Source alpha is coverage times the paint's opacity, with coverage capped at 1.
  const double as = std::min(coverage, 1.0) * paint.alpha / 255.0;
  const std::uint32_t dst = target_.argb(x, y);
  const double ad = (dst >> 24) / 255.0;
  // Source-over: output alpha, then each colour weighted by its share and divided by ao, so stored
  // colours are not premultiplied. Example: paint at 0.5 over an opaque pixel gives ao = 1 and
  // each channel 0.5*s + 0.5*t.
  const double ao = as + ad * (1 - as);
  // Both sides are transparent, so the pixel is left as it is.
  if (ao <= 0) return;
  const Colour d = colourOfArgb(dst);
  const auto over = [&](int s, int t) { return channel((s * as + t * ad * (1 - as)) / ao); };
  const Colour out =
      rgb(over(redOf(paint.colour), redOf(d)), over(greenOf(paint.colour), greenOf(d)),
          over(blueOf(paint.colour), blueOf(d)));
  target_.setArgb(x, y, argbOf(out, channel(ao * 255)));
}

void Raster::drawBitmap(const Bitmap& picture, int x, int y) {
  for (int py = 0; py < picture.height(); ++py) {
    for (int px = 0; px < picture.width(); ++px) {
      const std::uint32_t p = picture.argb(px, py);
      blend(x + px, y + py, {colourOfArgb(p), static_cast<int>(p >> 24)}, 1.0);
    }
  }
}

void Raster::fillRect(double left, double top, double right, double bottom, Paint paint) {
  fillPolygon({{left, top}, {right, top}, {right, bottom}, {left, bottom}}, paint);
}

void Raster::verticalGradient(int top, int bottom, Colour upper, Colour lower) {
  top = std::max(top, 0);
  bottom = std::min(bottom, height());
  for (int y = top; y < bottom; ++y) {
    // t runs from 0 on the top row to 1 on the last row. A one-row band takes `upper`.
    const double t = bottom - top > 1 ? static_cast<double>(y - top) / (bottom - top - 1) : 0;
    std::fill(target_.row(y), target_.row(y) + width(), argbOf(mix(upper, lower, t)));
  }
}

void Raster::glow(double cx, double cy, double radius, Paint paint) {
  const int x0 = std::max(0, static_cast<int>(cx - radius));
  const int x1 = std::min(width() - 1, static_cast<int>(cx + radius));
  const int y0 = std::max(0, static_cast<int>(cy - radius));
  const int y1 = std::min(height() - 1, static_cast<int>(cy + radius));
  for (int y = y0; y <= y1; ++y) {
    for (int x = x0; x <= x1; ++x) {
      const double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy) / radius;
      // The quadratic falloff gives coverage 0.25 halfway out and 0 at the radius.
      if (d < 1) blend(x, y, paint, (1 - d) * (1 - d));
    }
  }
}

void Raster::fillPolygon(const Polygon& polygon, Paint paint) {
  // Fewer than three points enclose no area.
  if (polygon.size() < 3 || width() == 0) return;
  double top = polygon[0].y;
  double bottom = polygon[0].y;
  double left = polygon[0].x;
  double right = polygon[0].x;
  for (const PointF& p : polygon) {
    top = std::min(top, p.y);
    bottom = std::max(bottom, p.y);
    left = std::min(left, p.x);
    right = std::max(right, p.x);
  }
  const int y0 = std::max(0, static_cast<int>(std::floor(top)));
  const int y1 = std::min(height() - 1, static_cast<int>(std::ceil(bottom)));
  const int x0 = std::max(0, static_cast<int>(std::floor(left)));
  const int x1 = std::min(width() - 1, static_cast<int>(std::ceil(right)));
  // The polygon lies entirely off the bitmap.
  if (x0 > x1 || y0 > y1) return;
  std::vector<double> coverage(width());
  for (int y = y0; y <= y1; ++y) {
    // Only the bounding columns are reset and later blended. Columns outside them keep zero.
    std::fill(coverage.begin() + x0, coverage.begin() + x1 + 1, 0.0);
    for (int s = 0; s < kSubRows; ++s) {
      const std::vector<double> xs = crossings(polygon, y + (s + 0.5) / kSubRows);
      // Pairing the sorted crossings gives the even-odd rule: inside from the first crossing to
      // the second, the third to the fourth, and so on.
      for (std::size_t i = 0; i + 1 < xs.size(); i += 2) {
        addSpan(coverage, xs[i], xs[i + 1], 1.0 / kSubRows);
      }
    }
    for (int x = x0; x <= x1; ++x) blend(x, y, paint, coverage[x]);
  }
}

void Raster::fillEllipse(double cx, double cy, double rx, double ry, Paint paint) {
  fillPolygon(ellipsePoints(cx, cy, rx, ry), paint);
}

void Raster::strokeLine(PointF a, PointF b, double width, Paint paint) {
  const double len = std::hypot(b.x - a.x, b.y - a.y);
  const double r = width / 2;
  // For a zero-length segment no body is drawn, and the two caps make a dot.
  if (len > 0) {
    // (nx, ny) is the unit normal scaled to half the width. Offsetting both ends by it forms the
    // line's rectangle.
    const double nx = -(b.y - a.y) / len * r;
    const double ny = (b.x - a.x) / len * r;
    fillPolygon(
        {{a.x + nx, a.y + ny}, {b.x + nx, b.y + ny}, {b.x - nx, b.y - ny}, {a.x - nx, a.y - ny}},
        paint);
  }
  fillEllipse(a.x, a.y, r, r, paint);
  fillEllipse(b.x, b.y, r, r, paint);
}

void Raster::strokePolyline(const Polygon& points, double width, Paint paint) {
  for (std::size_t i = 0; i + 1 < points.size(); ++i) {
    // Adjacent segments put their round caps on the same shared point, and those caps form the
    // joins.
    strokeLine(points[i], points[i + 1], width, paint);
  }
}

}  // namespace vd::demo
