/*
 * Parses the bit-packed records that many tags share from an SwfStream: rectangles, placement
 * matrices, colours in three byte orders and colour transforms. Each bit-field record starts and
 * ends with align(), so it begins on a whole byte and leaves the stream on one for whatever
 * follows. The colour readers rely on u8 aligning by itself. A record that runs short throws
 * SwfDamage from the stream.
 */
#include "movie/swf_records.h"

namespace vd::flash {

draw::RectF readRect(SwfStream& in) {
  in.align();
  const int bits = static_cast<int>(in.bits(5));
  const double xMin = in.signedBits(bits);
  const double xMax = in.signedBits(bits);
  const double yMin = in.signedBits(bits);
  const double yMax = in.signedBits(bits);
  in.align();
  return {xMin, yMin, xMax, yMax};
}

draw::Matrix readMatrix(SwfStream& in) {
  in.align();
  double scaleX = 1, scaleY = 1, rotate0 = 0, rotate1 = 0;
  // Without the scale flag the scales stay 1, and without the rotate flag the skew terms stay 0. A
  // record whose flags and width are all zero therefore gives the identity.
  if (in.flag()) {
    const int bits = static_cast<int>(in.bits(5));
    scaleX = in.fixedBits(bits);
    scaleY = in.fixedBits(bits);
  }
  if (in.flag()) {
    const int bits = static_cast<int>(in.bits(5));
    rotate0 = in.fixedBits(bits);
    rotate1 = in.fixedBits(bits);
  }
  const int bits = static_cast<int>(in.bits(5));
  const double tx = in.signedBits(bits);
  const double ty = in.signedBits(bits);
  in.align();
  // x' = x * scaleX + y * rotate1 + tx; y' = x * rotate0 + y * scaleY + ty
  return {scaleX, rotate0, rotate1, scaleY, tx, ty};
}

draw::Rgba readRgb(SwfStream& in) {
  const std::uint8_t r = in.u8();
  const std::uint8_t g = in.u8();
  // This record has no alpha byte, so the colour is opaque.
  return {r, g, in.u8(), 255};
}

draw::Rgba readRgba(SwfStream& in) {
  const std::uint8_t r = in.u8();
  const std::uint8_t g = in.u8();
  const std::uint8_t b = in.u8();
  return {r, g, b, in.u8()};
}

draw::Rgba readArgb(SwfStream& in) {
  const std::uint8_t a = in.u8();
  const std::uint8_t r = in.u8();
  const std::uint8_t g = in.u8();
  // The stored order puts alpha first; the result is reordered to red, green, blue, alpha.
  return {r, g, in.u8(), a};
}

ColourTransform readColourTransform(SwfStream& in, bool withAlpha) {
  in.align();
  ColourTransform cx;
  const bool hasAdd = in.flag();
  const bool hasMultiply = in.flag();
  // Every term that is present uses this one width, and terms that are not stored keep the values
  // ColourTransform starts with. Multiply terms are stored before add terms, even though the add
  // flag comes first.
  const int bits = static_cast<int>(in.bits(4));
  // Without alpha, the fourth term of each kind is never read.
  const int channels = withAlpha ? 4 : 3;
  if (hasMultiply) {
    for (int i = 0; i < channels; ++i) cx.multiply[i] = in.signedBits(bits);
  }
  if (hasAdd) {
    for (int i = 0; i < channels; ++i) cx.add[i] = in.signedBits(bits);
  }
  in.align();
  return cx;
}

}  // namespace vd::flash
