/*
 * Decodes the small records that tags share from a SwfStream. Each record first aligns to a whole
 * byte, and the bit-packed ones realign at the end, so the field after them starts on a byte
 * boundary.
 */
#include "platform/swf/swf_records.h"

namespace vd::flash {

QRectF readRect(SwfStream& in) {
  in.align();
  // A 5-bit width applies to all four coordinates, up to 31 bits each; a width of 0 makes them 0.
  const int bits = static_cast<int>(in.bits(5));
  const double xMin = in.signedBits(bits);
  const double xMax = in.signedBits(bits);
  const double yMin = in.signedBits(bits);
  const double yMax = in.signedBits(bits);
  in.align();
  return QRectF(QPointF(xMin, yMin), QPointF(xMax, yMax));
}

QTransform readMatrix(SwfStream& in) {
  in.align();
  double scaleX = 1, scaleY = 1, rotate0 = 0, rotate1 = 0;
  // A missing scale leaves 1 and a missing rotation leaves 0; the translation is always present.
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
  return QTransform(scaleX, rotate0, rotate1, scaleY, tx, ty);
}

QColor readRgb(SwfStream& in) {
  // Separate statements fix the read order, because function arguments are evaluated in an
  // unspecified order.
  const int r = in.u8();
  const int g = in.u8();
  return QColor(r, g, in.u8());
}

QColor readRgba(SwfStream& in) {
  const int r = in.u8();
  const int g = in.u8();
  const int b = in.u8();
  return QColor(r, g, b, in.u8());
}

QColor readArgb(SwfStream& in) {
  const int a = in.u8();
  const int r = in.u8();
  const int g = in.u8();
  return QColor(r, g, in.u8(), a);
}

ColourTransform readColourTransform(SwfStream& in, bool withAlpha) {
  in.align();
  ColourTransform cx;
  // The add flag comes first in the stream, yet the multipliers are read before the additions.
  const bool hasAdd = in.flag();
  const bool hasMultiply = in.flag();
  const int bits = static_cast<int>(in.bits(4));
  // Without alpha, the alpha entries keep ColourTransform's defaults.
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
