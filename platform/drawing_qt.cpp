/*
 * Bridges paths to Qt's QPainterPath. A path is converted once, with a cursor walking its point
 * list in step with its segments, and the result is cached in the path's prepared slot. Area and
 * stroke tests and clipping run on that cached form, and clipping converts Qt's intersection back
 * into a Path.
 */
#include "platform/drawing_qt.h"

#include <QPainterPathStroker>

namespace vd::draw {
namespace {

QPointF toQt(PointF p) {
  return QPointF(p.x, p.y);
}

PointF fromQt(const QPainterPath::Element& e) {
  return {e.x, e.y};
}

QPainterPath painterPath(const Path& path) {
  QPainterPath out;
  out.setFillRule(path.fillRule() == FillRule::winding ? Qt::WindingFill : Qt::OddEvenFill);
  const std::vector<PointF>& points = path.points();
  // Cursor into `points`, advanced by the number of points each segment consumes.
  std::size_t i = 0;
  for (const Path::Segment s : path.segments()) {
    switch (s) {
      case Path::Segment::move:
        out.moveTo(toQt(points[i++]));
        break;
      case Path::Segment::line:
        out.lineTo(toQt(points[i++]));
        break;
      case Path::Segment::quad:
        out.quadTo(toQt(points[i]), toQt(points[i + 1]));
        i += 2;
        break;
      case Path::Segment::cubic:
        out.cubicTo(toQt(points[i]), toQt(points[i + 1]), toQt(points[i + 2]));
        i += 3;
        break;
      case Path::Segment::close:
        out.closeSubpath();
        break;
    }
  }
  return out;
}

Path fromQt(const QPainterPath& path) {
  Path out;
  out.setFillRule(path.fillRule() == Qt::WindingFill ? FillRule::winding : FillRule::oddEven);
  // Qt stores each curve as a CurveToElement followed by two CurveToDataElement entries holding
  // the remaining points. The result has only move, line and cubic segments, and no close
  // segments.
  for (int i = 0; i < path.elementCount(); ++i) {
    const QPainterPath::Element& e = path.elementAt(i);
    switch (e.type) {
      case QPainterPath::MoveToElement:
        out.moveTo(fromQt(e));
        break;
      case QPainterPath::LineToElement:
        out.lineTo(fromQt(e));
        break;
      case QPainterPath::CurveToElement:
        out.cubicTo(fromQt(e), fromQt(path.elementAt(i + 1)), fromQt(path.elementAt(i + 2)));
        // Skips the two data elements just read, so the loop resumes at the next segment.
        i += 2;
        break;
      case QPainterPath::CurveToDataElement:
        break;  // taken with its curve
    }
  }
  return out;
}

}  // namespace

const QPainterPath& toQt(const Path& path) {
  // A reference to the path's mutable cache slot: filling it here keeps the conversion for later
  // calls until a mutator of the path resets it.
  auto& prepared = path.prepared();
  if (!prepared) prepared = std::make_shared<const PreparedPath>(PreparedPath{painterPath(path)});
  return prepared->path;
}

bool areaContains(const Path& path, PointF p) {
  return toQt(path).contains(toQt(p));
}

bool lineCovers(const Path& path, double width, PointF p) {
  // Built on every call, so the stroke outline is not cached.
  QPainterPathStroker stroker;
  stroker.setWidth(width);
  return stroker.createStroke(toQt(path)).contains(toQt(p));
}

Path clipped(const Path& path, const Path& clip) {
  const QPainterPath& area = toQt(path);
  const QPainterPath& inside = toQt(clip);
  // When the clip holds the whole bounding rect, `path` is returned as is, keeping its segments,
  // fill rule and cached form.
  if (inside.contains(area.boundingRect())) return path;
  return fromQt(area.intersected(inside));
}

}  // namespace vd::draw
