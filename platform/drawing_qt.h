#pragma once

#include <QPainterPath>
#include <QTransform>

#include "platform/drawing_path.h"

// The drawing vocabulary in Qt's types, for the platform's own code.

namespace vd::draw {

struct PreparedPath {
  QPainterPath path;
};

inline QTransform toQt(const Matrix& m) {
  return QTransform(m.a, m.b, m.c, m.d, m.tx, m.ty);
}

// The painter path of `path`, made once and kept with it.
const QPainterPath& toQt(const Path& path);

}  // namespace vd::draw
