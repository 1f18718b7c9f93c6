/*
 * Implements the rectangle union, corner mapping, inversion and composition of the drawing's
 * affine maps.
 */
#include "platform/drawing_geometry.h"

#include <algorithm>
#include <cmath>

namespace vd::draw {
namespace {

// Below this a map is taken to flatten the plane: its inverse would be meaningless.
constexpr double kSmallestDeterminant = 1e-12;

}  // namespace

RectF RectF::united(const RectF& other) const {
  return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
          std::max(bottom, other.bottom)};
}

RectF Matrix::mapRect(const RectF& r) const {
  // All four corners are mapped because a rotation or shear can carry any of them to an edge of
  // the result.
  const PointF corners[] = {map({r.left, r.top}), map({r.right, r.top}), map({r.left, r.bottom}),
                            map({r.right, r.bottom})};
  RectF out{corners[0].x, corners[0].y, corners[0].x, corners[0].y};
  for (const PointF& p : corners) out = out.united({p.x, p.y, p.x, p.y});
  return out;
}

std::optional<Matrix> Matrix::inverted() const {
  const double det = determinant();
  // The comparison is written negated so that a NaN determinant also yields nothing.
  if (!(std::abs(det) > kSmallestDeterminant)) return std::nullopt;
  return Matrix{
      d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}

Matrix operator*(const Matrix& first, const Matrix& then) {
  // Composes in the order first, then: translation(1, 0) * scaling(2, 2) sends the origin to (1,
  // 0) and then to (2, 0), giving tx 2.
  return {first.a * then.a + first.b * then.c,
          first.a * then.b + first.b * then.d,
          first.c * then.a + first.d * then.c,
          first.c * then.b + first.d * then.d,
          first.tx * then.a + first.ty * then.c + then.tx,
          first.tx * then.b + first.ty * then.d + then.ty};
}

}  // namespace vd::draw
