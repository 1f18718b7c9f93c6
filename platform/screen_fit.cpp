/*
 * Converts between page pixels and screen pixels for a window or a full screen. Points map by
 * floor to the pixel that contains them, while areas round outward so that they cover every pixel
 * they touch.
 */
#include "platform/screen_fit.h"

#include <algorithm>
#include <cmath>

namespace vd {
namespace {

int nearest(double v) {
  return static_cast<int>(std::nearbyint(v));
}

int down(double v) {
  return static_cast<int>(std::floor(v));
}

int up(double v) {
  return static_cast<int>(std::ceil(v));
}

// The largest factor at which the page still fits the area, or 0 when the area is empty.
double fillFactor(Size area, Size page) {
  if (area.width <= 0 || area.height <= 0 || page.width <= 0 || page.height <= 0) return 0;
  return std::min(static_cast<double>(area.width) / page.width,
                  static_cast<double>(area.height) / page.height);
}

}  // namespace

Point PixelMap::toPage(double x, double y) const {
  // Floor, not truncation: at factor 2 a point one pixel left of the origin gives page x -1.
  return Point{down((x - origin.x) / factor), down((y - origin.y) / factor)};
}

Point PixelMap::toScreen(Point page) const {
  return Point{origin.x + nearest(page.x * factor), origin.y + nearest(page.y * factor)};
}

Rect PixelMap::toScreen(Rect page) const {
  // Rounds outward: page columns 0 to 3 at factor 1.5 cover screen 0 to 5 (4.5 rounded up).
  return Rect{origin.x + down(page.left * factor), origin.y + down(page.top * factor),
              origin.x + up(page.right * factor), origin.y + up(page.bottom * factor)};
}

Rect PixelMap::toPage(Rect screen) const {
  return Rect{down((screen.left - origin.x) / factor), down((screen.top - origin.y) / factor),
              up((screen.right - origin.x) / factor), up((screen.bottom - origin.y) / factor)};
}

bool PixelMap::pixelExact() const {
  return factor >= 1 && factor == std::floor(factor);
}

double windowFactor(Size available, Size page, int scale) {
  if (scale > 0) return scale;
  const double fill = fillFactor(available, page);
  // An empty area or page keeps factor 1.
  if (fill <= 0) return 1;
  // A fill of 2.7 becomes 2 so page pixels stay whole squares; a fill of 0.8 is used as it is.
  return fill >= 1 ? std::floor(fill) : fill;
}

DesktopFit desktopFit(Rect screen, Rect available, Size page, int scale) {
  const double factor = windowFactor(Size{available.width(), available.height()}, page, scale);
  // At factor 1 page and screen pixels coincide, so the whole screen from its own corner is
  // reported.
  if (factor == 1) {
    return DesktopFit{PixelMap{1, Point{screen.left, screen.top}},
                      Size{screen.width(), screen.height()}};
  }
  return DesktopFit{
      PixelMap{factor, Point{available.left, available.top}},
      Size{nearest(available.width() / factor), nearest(available.height() / factor)}};
}

PixelMap fullScreenView(Size screen, Size page, int scale) {
  double factor = scale > 0 ? scale : fillFactor(screen, page);
  if (factor <= 0) factor = 1;
  // Centred: a 1920x1080 screen and a 1024x768 page give fill 1.40625, a width of 1440 and an
  // origin of (240, 0).
  return PixelMap{factor, Point{down((screen.width - page.width * factor) / 2),
                                down((screen.height - page.height * factor) / 2)}};
}

}  // namespace vd
