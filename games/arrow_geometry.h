#pragma once

#include "platform/geometry.h"

namespace vd {

// Rounds to the nearest integer, halves to the even neighbour (2.5 gives 2, 3.5 gives 4).
int roundHalfEven(double value);

// The distance between two points, rounded as above.
int roundedDistance(Point a, Point b);

// The two wing points of an arrowhead at the end `to` of the segment from `from`: `headSize`
// pixels back along the segment and `headSize` pixels to either side of it.
struct ArrowWings {
  Point first;
  Point second;
};
ArrowWings arrowWings(Point from, Point to, int headSize);

}  // namespace vd
