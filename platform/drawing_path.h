#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/drawing_geometry.h"

// The outline of a vector drawing: subpaths of straight, quadratic and cubic segments.

namespace vd::draw {

// Which points an area of crossing outlines covers: those inside an odd number of outlines, or
// those that the outlines wind around.
enum class FillRule { oddEven, winding };

struct PreparedPath;  // the platform's own form of a path, made when the path is first used

class Path {
 public:
  enum class Segment : std::uint8_t {
    move,   // one point: starts a subpath
    line,   // one point
    quad,   // two points: the control point and the end
    cubic,  // three points: two control points and the end
    close,  // no point: a line back to the subpath's start
  };

  void moveTo(PointF p);
  void lineTo(PointF p);
  void quadTo(PointF control, PointF to);
  void cubicTo(PointF control1, PointF control2, PointF to);
  void close();
  // Adds the subpaths of `other` after these.
  void append(const Path& other);
  // The path with every point mapped by `m`.
  Path transformed(const Matrix& m) const;

  FillRule fillRule() const { return fillRule_; }
  void setFillRule(FillRule rule);
  bool empty() const { return segments_.empty(); }
  const std::vector<Segment>& segments() const { return segments_; }
  const std::vector<PointF>& points() const { return points_; }
  // The bounds of every point of the path, control points included.
  RectF controlBounds() const;

  // Kept for the platform, which makes it when it first draws the path; any change to the path
  // drops it.
  std::shared_ptr<const PreparedPath>& prepared() const { return prepared_; }

 private:
  void changed() { prepared_.reset(); }

  std::vector<Segment> segments_;
  std::vector<PointF> points_;
  FillRule fillRule_ = FillRule::oddEven;
  mutable std::shared_ptr<const PreparedPath> prepared_;
};

// Whether `p` lies inside the area of `path`, by its fill rule.
bool areaContains(const Path& path, PointF p);
// Whether `p` lies on the outline of `path` drawn `width` wide (square ends, bevelled corners).
bool lineCovers(const Path& path, double width, PointF p);
// The part of the area of `path` that lies inside the area of `clip`; `path` itself when `clip`
// holds all of it.
Path clipped(const Path& path, const Path& clip);

}  // namespace vd::draw
