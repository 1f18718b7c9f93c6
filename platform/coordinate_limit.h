#pragma once

#include <algorithm>

#include "platform/geometry.h"

namespace vd {

// Positions and sizes of controls, and the pointer's place, are kept within this bound, so that
// no sum or difference of them (a right edge, a place in the window through nested panels, the
// pointer's place in a control) overflows.
inline constexpr int coordinateLimit = 1 << 28;

inline int boundedCoordinate(int v) {
  return std::clamp(v, -coordinateLimit, coordinateLimit);
}

inline Point boundedPoint(Point p) {
  return Point{boundedCoordinate(p.x), boundedCoordinate(p.y)};
}

}  // namespace vd
