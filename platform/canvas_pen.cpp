#include <algorithm>
#include <cstdlib>
#include <vector>

#include "platform/canvas.h"
#include "platform/canvas_impl.h"

// Drawing with the pen: lines and rectangle outlines. A pen wider than one pixel is centred on
// the path; with an even width the extra pixel lies above and to the left.

namespace vd {
namespace {

int penWidth(const Pen& pen) {
  return std::max(pen.width, 1);
}

// The pixels a pen covers around (x, y): one pixel, or a round dot for a wide pen.
void addDot(std::vector<Point>& pixels, int x, int y, int width) {
  if (width <= 1) {
    pixels.push_back({x, y});
    return;
  }
  const int before = width / 2;
  const double centre = width % 2 == 0 ? 0.5 : 0.0;
  const double radius2 = width * width / 4.0;
  for (int dy = -before; dy < width - before; ++dy) {
    for (int dx = -before; dx < width - before; ++dx) {
      const double fx = dx + centre;
      const double fy = dy + centre;
      if (fx * fx + fy * fy <= radius2) pixels.push_back({x + dx, y + dy});
    }
  }
}

// The pixels of a line from `a` to `b`: a one-pixel line leaves out its end point (so that
// joined lines meet without overlap); a wide line has round ends and includes both.
std::vector<Point> linePixels(Point a, Point b, int width) {
  std::vector<Point> pixels;
  const int dx = std::abs(b.x - a.x);
  const int dy = -std::abs(b.y - a.y);
  const int sx = a.x < b.x ? 1 : -1;
  const int sy = a.y < b.y ? 1 : -1;
  int err = dx + dy;
  Point p = a;
  while (p != b) {
    addDot(pixels, p.x, p.y, width);
    const int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      p.x += sx;
    }
    if (e2 <= dx) {
      err += dx;
      p.y += sy;
    }
  }
  if (width > 1) addDot(pixels, b.x, b.y, width);
  return pixels;
}

// Puts the pen on every pixel once (canvas coordinates).
void applyPen(CanvasState& c, const Pen& pen, std::vector<Point> pixels) {
  std::sort(pixels.begin(), pixels.end(),
            [](Point l, Point r) { return l.y != r.y ? l.y < r.y : l.x < r.x; });
  pixels.erase(std::unique(pixels.begin(), pixels.end()), pixels.end());
  const Rect area = c.area();
  const std::uint32_t colour = argbOf(pen.colour);
  for (const Point p : pixels) {
    const Point t{p.x + c.origin.x, p.y + c.origin.y};
    if (!area.contains(t)) continue;
    if (pen.mode == PenMode::xorPen) {
      c.target.setArgb(t.x, t.y, c.target.argb(t.x, t.y) ^ (colour & 0x00ffffffu));
    } else {
      c.target.setArgb(t.x, t.y, colour);
    }
  }
}

}  // namespace

void Canvas::moveTo(int x, int y) {
  impl_->penPos = {x, y};
}

void Canvas::lineTo(int x, int y) {
  applyPen(*impl_, pen, linePixels(impl_->penPos, {x, y}, penWidth(pen)));
  impl_->penPos = {x, y};
}

void Canvas::rectangle(Rect r) {
  if (r.empty()) return;
  fillRect(Rect{r.left + 1, r.top + 1, r.right - 1, r.bottom - 1});
  // The outline follows the path from (left, top) to (right - 1, bottom - 1).
  const int w = penWidth(pen);
  const int before = w / 2;
  const int outerLeft = r.left - before, outerRight = r.right - 1 - before + w - 1;
  const int outerTop = r.top - before, outerBottom = r.bottom - 1 - before + w - 1;
  const int innerLeft = outerLeft + w, innerRight = r.right - 1 - before;  // exclusive hole
  const int innerTop = outerTop + w, innerBottom = r.bottom - 1 - before;
  std::vector<Point> pixels;
  for (int y = outerTop; y <= outerBottom; ++y) {
    const bool band = y < innerTop || y >= innerBottom;
    for (int x = outerLeft; x <= outerRight; ++x) {
      if (!band && x >= innerLeft && x < innerRight) x = innerRight;
      pixels.push_back({x, y});
    }
  }
  applyPen(*impl_, pen, std::move(pixels));
}

}  // namespace vd
