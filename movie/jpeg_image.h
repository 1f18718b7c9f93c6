#pragma once

#include "movie/swf_stream.h"
#include "platform/drawing_paint.h"

namespace vd::flash {

enum class JpegResult { decoded, damaged, tooLarge };

// Decodes the JPEG pictures of a movie: `tables` (the movie's shared tables, or empty) followed by
// `data`. Either part may start with the marker pair that old movies put before the real start of
// the picture, and may hold its tables as a separate stream before the picture's own. On success
// `out` is an opaque picture; pictures above the bitmap limits are refused before decoding.
JpegResult decodeJpeg(Bytes tables, Bytes data, draw::Image& out);

}  // namespace vd::flash
