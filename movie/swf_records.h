#pragma once

#include "movie/colour_transform.h"
#include "movie/swf_stream.h"
#include "platform/drawing_geometry.h"
#include "platform/drawing_paint.h"

// The small records that many tags share: rectangles, matrices, colours, colour transforms.

namespace vd::flash {

draw::RectF readRect(SwfStream& in);  // in twips
// A placement matrix: maps the character's twips into its parent's twips.
draw::Matrix readMatrix(SwfStream& in);
draw::Rgba readRgb(SwfStream& in);
draw::Rgba readRgba(SwfStream& in);
draw::Rgba readArgb(SwfStream& in);
ColourTransform readColourTransform(SwfStream& in, bool withAlpha);

}  // namespace vd::flash
