#pragma once

#include <string_view>

#include "tools/demo_title/raster.h"

namespace vd::demo {

// Capital letters drawn as strokes, for the words that pictures of the title carry (name
// stickers, captions). The text is UTF-8; small letters are drawn as capitals; Czech letters get
// their acute, caron or ring. Characters the font lacks are left out.

// The width of the text with capitals `height` pixels high.
double strokeTextWidth(std::string_view utf8, double height);
// Draws the text with the top of its capitals at (x, y).
void strokeText(Raster& r, double x, double y, double height, std::string_view utf8, Paint paint);
// Draws the text centred on (cx, cy).
void strokeTextCentred(Raster& r, double cx, double cy, double height, std::string_view utf8,
                       Paint paint);

}  // namespace vd::demo
