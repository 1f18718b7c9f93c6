#pragma once

#include <string_view>

#include "platform/bitmap.h"

namespace vd {

class PictureControl;

// Copies the rectangle of `source` that starts at (x, y) and is w x h, colours and alpha, into a
// new picture of w x h. Parts of the rectangle outside the source are fully transparent.
Bitmap copyPngRect(const Bitmap& source, int x, int y, int w, int h);

// Draws a frame inside the control's edges: the frame text is a colour, "-" and a pen width
// (default black and 2).
void drawFrame(PictureControl& control, std::string_view frameText);

}  // namespace vd
