/*
 * Turns matrices, rectangles, colour transforms and colours into the bit-packed records that movie
 * tags hold, writing them through a BitWriter. The matrix, rectangle and colour-transform writers
 * align to a byte before and after their record. Each picks one field width with signedBitsFor
 * from the values it must hold, writes that width in a 5-bit count (4-bit for colour transforms),
 * then the values. writeMatrix converts the pixel translation to twips and hands over to
 * writeMatrixInTwips, which stores scale and rotate terms as 16.16 fixed point through fixed16.
 */
#include "tools/swf/swf_types.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace vd::swf {
namespace {

// 16.16 fixed point, rounded to nearest: 1.5 becomes 98304.
std::int32_t fixed16(double v) {
  return static_cast<std::int32_t>(std::lround(v * 65536));
}

}  // namespace

Matrix Matrix::rotate(double degrees) {
  const double r = degrees * std::numbers::pi / 180;
  return {std::cos(r), std::sin(r), -std::sin(r), std::cos(r), 0, 0};
}

// The result applies this matrix first and `n` second: translate(10, 0).then(scale(2, 2)) gives a
// tx of 2 * 10 = 20.
Matrix Matrix::then(const Matrix& n) const {
  return {n.a * a + n.c * b, n.b * a + n.d * b,          n.a * c + n.c * d,
          n.b * c + n.d * d, n.a * tx + n.c * ty + n.tx, n.b * tx + n.d * ty + n.ty};
}

std::int32_t twips(double pixels) {
  return static_cast<std::int32_t>(std::lround(pixels * kTwipsPerPixel));
}

void writeMatrixInTwips(BitWriter& out, const Matrix& m) {
  out.align();
  // The scale and rotate fields are left out when they hold identity values, so an identity matrix
  // writes only two clear flags and a translation.
  const bool scales = m.a != 1 || m.d != 1;
  out.flag(scales);
  if (scales) {
    const int bits = signedBitsFor({fixed16(m.a), fixed16(m.d)});
    out.bits(static_cast<std::uint32_t>(bits), 5);
    out.signedBits(fixed16(m.a), bits);
    out.signedBits(fixed16(m.d), bits);
  }
  const bool rotates = m.b != 0 || m.c != 0;
  out.flag(rotates);
  if (rotates) {
    const int bits = signedBitsFor({fixed16(m.b), fixed16(m.c)});
    out.bits(static_cast<std::uint32_t>(bits), 5);
    out.signedBits(fixed16(m.b), bits);
    out.signedBits(fixed16(m.c), bits);
  }
  // Rounded here without conversion, so the caller must pass twips already.
  const auto tx = static_cast<std::int32_t>(std::lround(m.tx));
  const auto ty = static_cast<std::int32_t>(std::lround(m.ty));
  // With no translation the width is forced to 0, leaving only the 5-bit count and no value bits.
  const int bits = tx == 0 && ty == 0 ? 0 : signedBitsFor({tx, ty});
  out.bits(static_cast<std::uint32_t>(bits), 5);
  out.signedBits(tx, bits);
  out.signedBits(ty, bits);
  out.align();
}

void writeMatrix(BitWriter& out, const Matrix& m) {
  Matrix inTwips = m;
  inTwips.tx = twips(m.tx);
  inTwips.ty = twips(m.ty);
  writeMatrixInTwips(out, inTwips);
}

void writeRect(BitWriter& out, std::int32_t xMin, std::int32_t xMax, std::int32_t yMin,
               std::int32_t yMax) {
  out.align();
  const int bits = signedBitsFor({xMin, xMax, yMin, yMax});
  out.bits(static_cast<std::uint32_t>(bits), 5);
  for (std::int32_t v : {xMin, xMax, yMin, yMax}) out.signedBits(v, bits);
  out.align();
}

void writeColourTransform(BitWriter& out, const ColourTransform& c, bool withAlpha) {
  out.align();
  const int channels = withAlpha ? 4 : 3;
  std::int64_t largest = 0;
  for (int i = 0; i < channels; ++i) {
    largest = std::max<std::int64_t>({largest, std::abs(c.multiply[i]), std::abs(c.add[i])});
  }
  // Sized on both the largest magnitude and its negation so every term fits either sign. The 4-bit
  // count cannot exceed 15, hence the throw.
  const int bits = signedBitsFor({largest, -largest});
  if (bits > 15) throw std::invalid_argument("a colour transform term is too large");
  // Both term sets are always written, even when the adds are all zero.
  out.flag(true);  // add terms
  out.flag(true);  // multiply terms
  out.bits(static_cast<std::uint32_t>(bits), 4);
  for (int i = 0; i < channels; ++i) out.signedBits(c.multiply[i], bits);
  for (int i = 0; i < channels; ++i) out.signedBits(c.add[i], bits);
  out.align();
}

// Alpha is dropped; writeRgba appends it.
void writeRgb(BitWriter& out, Rgba c) {
  out.u8(c.r);
  out.u8(c.g);
  out.u8(c.b);
}

void writeRgba(BitWriter& out, Rgba c) {
  writeRgb(out, c);
  out.u8(c.a);
}

}  // namespace vd::swf
