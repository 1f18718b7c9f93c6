#pragma once

#include "movie/movie.h"
#include "movie/read_budget.h"
#include "movie/swf_stream.h"

// Fonts and static texts. A text becomes a drawing of its glyph outlines, one filled part for each
// run of one colour.

namespace vd::flash {

// DefineFont: the glyph outlines only. The tag body after the font id.
Font readFont1(SwfStream& in, ReadBudget& budget);
// DefineFont2 and DefineFont3 (`version` 2 or 3): the glyph outlines; names, codes and layout are
// not needed to draw texts.
Font readFont2(SwfStream& in, int version, ReadBudget& budget);
// DefineText and DefineText2 (`version` 1 or 2): the tag body after the text id.
Drawing readText(SwfStream& in, int version, const Movie& movie, ReadBudget& budget);

}  // namespace vd::flash
