#pragma once

#include "tools/swf/swf_types.h"

// The bodies (after the character id) of the bitmap tags, and JPEG encoding for them.

namespace vd::swf {

// DefineBitsLossless (`withAlpha` false: alpha dropped) or DefineBitsLossless2, 32-bit pixels.
Bytes losslessBody(const Picture& p, bool withAlpha);
// The same with a colour table (format 3); the picture may hold at most 256 colours.
Bytes colourMappedBody(const Picture& p, bool withAlpha);
// DefineBitsLossless with 15-bit pixels (format 4).
Bytes fifteenBitBody(const Picture& p);

// A complete JPEG stream of the opaque picture (DefineBitsJPEG2 holds one).
Bytes encodeJpeg(const Picture& p, int quality);
// The same picture as a stream of tables only (JPEGTables) and an image stream without tables
// (DefineBits).
struct SplitJpeg {
  Bytes tables;
  Bytes image;
};
SplitJpeg encodeSplitJpeg(const Picture& p, int quality);
// DefineBitsJPEG3: the JPEG stream and the zlib-packed alpha plane.
Bytes jpegWithAlphaBody(const Picture& p, int quality);

Bytes zlibPacked(const Bytes& plain);

}  // namespace vd::swf
