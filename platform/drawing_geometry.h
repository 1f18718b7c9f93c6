#pragma once

#include <optional>

// The geometry of vector drawings: points, rectangles and affine maps in floating point.

namespace vd::draw {

struct PointF {
  double x = 0;
  double y = 0;
  friend bool operator==(const PointF&, const PointF&) = default;
};

// A rectangle from (left, top) to (right, bottom); it has no area unless right > left and
// bottom > top.
struct RectF {
  double left = 0;
  double top = 0;
  double right = 0;
  double bottom = 0;

  double width() const { return right - left; }
  double height() const { return bottom - top; }
  bool empty() const { return !(right > left && bottom > top); }
  bool contains(PointF p) const {
    return p.x >= left && p.x <= right && p.y >= top && p.y <= bottom;
  }
  // The smallest rectangle holding both; a rectangle without area adds only its corners.
  RectF united(const RectF& other) const;
  friend bool operator==(const RectF&, const RectF&) = default;
};

// An affine map: x' = a x + c y + tx, y' = b x + d y + ty.
struct Matrix {
  double a = 1;
  double b = 0;
  double c = 0;
  double d = 1;
  double tx = 0;
  double ty = 0;

  static Matrix translation(double x, double y) { return {1, 0, 0, 1, x, y}; }
  static Matrix scaling(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }

  PointF map(PointF p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  // The bounds of the mapped corners of `r`.
  RectF mapRect(const RectF& r) const;
  double determinant() const { return a * d - b * c; }
  // The inverse; nothing when the map flattens the plane.
  std::optional<Matrix> inverted() const;
  bool isIdentity() const { return *this == Matrix{}; }

  // The map that applies `first`, then `then`.
  friend Matrix operator*(const Matrix& first, const Matrix& then);
  friend bool operator==(const Matrix&, const Matrix&) = default;
};

}  // namespace vd::draw
