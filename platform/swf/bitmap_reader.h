#pragma once

#include <QImage>

#include "platform/swf/read_budget.h"
#include "platform/swf/swf_stream.h"

// The bitmap tags. Each reader takes a tag's body after its character id and gives a premultiplied
// picture; a null picture when the data holds a picture format that is not read here.

namespace vd::flash {

// DefineBits (with the movie's JPEGTables) and DefineBitsJPEG2: `tables` is empty for the latter.
QImage readJpegBitmap(SwfStream& in, Bytes tables, ReadBudget& budget);
// DefineBitsJPEG3: a JPEG picture and a zlib-packed alpha plane.
QImage readJpegAlphaBitmap(SwfStream& in, ReadBudget& budget);
// DefineBitsLossless (`withAlpha` false) and DefineBitsLossless2.
QImage readLosslessBitmap(SwfStream& in, bool withAlpha, ReadBudget& budget);

}  // namespace vd::flash
