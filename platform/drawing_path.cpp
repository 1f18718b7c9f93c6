/*
 * Records a path as two parallel lists: one segment code per step, and a flat list of points where
 * each code takes a fixed count (move and line one, quad two, cubic three, close none). Every
 * mutator calls changed() before editing, so any prepared platform form cached on the path is
 * dropped and rebuilt on next use.
 */
#include "platform/drawing_path.h"

namespace vd::draw {

void Path::moveTo(PointF p) {
  changed();
  segments_.push_back(Segment::move);
  points_.push_back(p);
}

void Path::lineTo(PointF p) {
  changed();
  segments_.push_back(Segment::line);
  points_.push_back(p);
}

void Path::quadTo(PointF control, PointF to) {
  changed();
  segments_.push_back(Segment::quad);
  points_.insert(points_.end(), {control, to});
}

void Path::cubicTo(PointF control1, PointF control2, PointF to) {
  changed();
  segments_.push_back(Segment::cubic);
  points_.insert(points_.end(), {control1, control2, to});
}

void Path::close() {
  changed();
  segments_.push_back(Segment::close);
}

// The points stay aligned because both lists are appended whole; the fill rule of `other` is not
// taken.
void Path::append(const Path& other) {
  changed();
  segments_.insert(segments_.end(), other.segments_.begin(), other.segments_.end());
  points_.insert(points_.end(), other.points_.begin(), other.points_.end());
}

Path Path::transformed(const Matrix& m) const {
  // The copy starts without a prepared form, since `out` is fresh.
  Path out;
  out.segments_ = segments_;
  out.fillRule_ = fillRule_;
  out.points_.reserve(points_.size());
  for (const PointF& p : points_) out.points_.push_back(m.map(p));
  return out;
}

void Path::setFillRule(FillRule rule) {
  changed();
  fillRule_ = rule;
}

RectF Path::controlBounds() const {
  // Starting from the first point rather than a default rect keeps points far from it out of the
  // bounds; one point gives a zero-size rect.
  if (points_.empty()) return {};
  RectF bounds{points_[0].x, points_[0].y, points_[0].x, points_[0].y};
  for (const PointF& p : points_) bounds = bounds.united({p.x, p.y, p.x, p.y});
  return bounds;
}

}  // namespace vd::draw
