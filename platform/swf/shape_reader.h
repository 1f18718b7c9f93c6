#pragma once

#include <QPainterPath>

#include "platform/swf/movie.h"
#include "platform/swf/read_budget.h"
#include "platform/swf/swf_stream.h"

namespace vd::flash {

// The generations of the shape tag: they differ in colours with alpha, style counts above 255,
// line styles with caps and joins, and the fill rule.
struct ShapeFormat {
  int version = 1;           // DefineShape 1 to 4
  bool windingFill = false;  // DefineShape4's fill rule flag
};

// Reads styles and shape records (the part of a shape tag after its bounds) into a drawing.
// Bitmap fills take their bitmaps from `movie`.
Drawing readStyledShape(SwfStream& in, const ShapeFormat& format, const Movie& movie,
                        ReadBudget& budget);

// Reads a glyph outline: shape records without styles, every edge filling.
QPainterPath readGlyphShape(SwfStream& in, ReadBudget& budget);

}  // namespace vd::flash
