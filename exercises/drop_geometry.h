#pragma once

#include "document/lookup.h"
#include "platform/geometry.h"

namespace vd {

class Control;

// A target of a drop: corner (x, y) and size (w, h). Both edges belong to it.
struct TargetArea {
  int x = 0;
  int y = 0;
  int w = 0;
  int h = 0;
  bool contains(Point p) const { return x <= p.x && p.x <= x + w && y <= p.y && p.y <= y + h; }
};

// The area whose corner is the first two values of one number list and whose size is the first
// two values of another.
TargetArea areaOf(const NumberList& corner, const NumberList& size);
// The area x, y, w, h written in one list.
TargetArea areaOfList(const NumberList& values);

// The centre of a piece: left + width / 2, top + height / 2 (divisions truncating).
Point centreOf(const Control& piece);
// The middle of a piece's right edge: left + width, top + height / 2.
Point rightMiddleOf(const Control& piece);

}  // namespace vd
