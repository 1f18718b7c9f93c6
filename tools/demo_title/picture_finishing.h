#pragma once

#include "platform/bitmap.h"
#include "tools/demo_title/raster.h"

namespace vd::demo {

// A picture drawn on a transparent bitmap made opaque for formats without alpha: pixels at
// least half opaque keep their colour, the others become `key`. The hard edge leaves no blend of
// the key colour around the shapes, so a player that makes `key` transparent shows no fringe.
Bitmap flattenOnKey(const Bitmap& picture, Colour key);

// Cuts the picture to the shape (anti-aliased): its alpha is multiplied by the shape's coverage.
void cutToShape(Bitmap& picture, const Polygon& shape);

// A transparent bitmap of the given size.
Bitmap transparentBitmap(int width, int height);

}  // namespace vd::demo
