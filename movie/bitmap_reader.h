#pragma once

#include "movie/read_budget.h"
#include "movie/swf_stream.h"
#include "platform/drawing_paint.h"

// The bitmap tags. Each reader takes a tag's body after its character id and gives a premultiplied
// picture; an empty picture when the data holds a picture format that is not read here.

namespace vd::flash {

// DefineBits (with the movie's JPEGTables) and DefineBitsJPEG2: `tables` is empty for the latter.
draw::Image readJpegBitmap(SwfStream& in, Bytes tables, ReadBudget& budget);
// DefineBitsJPEG3: a JPEG picture and a zlib-packed alpha plane.
draw::Image readJpegAlphaBitmap(SwfStream& in, ReadBudget& budget);
// DefineBitsLossless (`withAlpha` false) and DefineBitsLossless2.
draw::Image readLosslessBitmap(SwfStream& in, bool withAlpha, ReadBudget& budget);

}  // namespace vd::flash
