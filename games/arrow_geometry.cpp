/*
 * Integer rounding and the arrowhead geometry shared by the drawing games.
 */
#include "games/arrow_geometry.h"

#include <cmath>

namespace vd {

int roundHalfEven(double value) {
  return static_cast<int>(std::nearbyint(value));  // the default rounding mode: to nearest even
}

int roundedDistance(Point a, Point b) {
  return roundHalfEven(std::hypot(static_cast<double>(b.x - a.x), static_cast<double>(b.y - a.y)));
}

ArrowWings arrowWings(Point from, Point to, int headSize) {
  const double dx = to.x - from.x, dy = to.y - from.y, h = headSize;
  const double length = std::hypot(dx, dy);
  // e is the distance from `from` to a wing point, which lies h back and h aside: sqrt((L-h)^2 +
  // h^2). f is the angle between the segment and the wing, seen from `from`. Example: L = 100, h =
  // 12 gives e ≈ 88.8 and f ≈ 0.136 rad.
  const double e = std::sqrt((length - h) * (length - h) + h * h);
  const double f = e == 0 ? 0 : std::asin(h / e);
  const double g = dx == 0 ? 1.5707963267948966 : std::atan(dy / dx);
  // atan gives only angles between -pi/2 and pi/2, so sx and sy flip the result into the right
  // quadrant. Example: from (0,0) to (100,0) gives wings (88, 12) and (88, -12).
  const int sx = dx < 0 ? 1 : -1;
  const int sy = dx == 0 && dy < 0 ? -sx : sx;
  auto wing = [&](double angle) {
    return Point{from.x - sx * roundHalfEven(e * std::cos(angle)),
                 from.y - sy * roundHalfEven(e * std::sin(angle))};
  };
  return {wing(g + f), wing(g - f)};
}

}  // namespace vd
