/*
 * Builds drop targets from number lists, and finds the two points of a piece that drops are tested
 * against: its centre and the middle of its right edge.
 */
#include "exercises/drop_geometry.h"

#include "platform/controls.h"

namespace vd {

TargetArea areaOf(const NumberList& corner, const NumberList& size) {
  return TargetArea{corner[0], corner[1], size[0], size[1]};
}

TargetArea areaOfList(const NumberList& values) {
  return TargetArea{values[0], values[1], values[2], values[3]};
}

// For example, left 10 and width 25 give a centre x of 22.
Point centreOf(const Control& piece) {
  return Point{piece.left() + piece.width() / 2, piece.top() + piece.height() / 2};
}

Point rightMiddleOf(const Control& piece) {
  return Point{piece.left() + piece.width(), piece.top() + piece.height() / 2};
}

}  // namespace vd
