#pragma once

#include "movie/movie.h"
#include "movie/read_budget.h"
#include "movie/swf_stream.h"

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
draw::Path readGlyphShape(SwfStream& in, ReadBudget& budget);

}  // namespace vd::flash
