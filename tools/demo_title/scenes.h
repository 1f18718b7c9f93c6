#pragma once

#include "tools/demo_title/raster.h"

namespace vd::demo {

// Whole scenes that fill the raster; every position scales with the raster's size, so the same
// scene serves a page background, a small picture and an icon.

// A valley with a spring in the hills, a river winding to the front, forests and a meadow.
void riverValley(Raster& r);
// Sky, a line of distant forest at `horizon` (0 to 1 of the height) and a meadow below it.
void meadow(Raster& r, double horizon);
// Mountains above a lake with reeds on the shore.
void lakeView(Raster& r);
// A pond seen from above the water line, with water lilies and a fish.
void pond(Raster& r);

}  // namespace vd::demo
