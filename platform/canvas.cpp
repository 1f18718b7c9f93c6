#include "platform/canvas.h"

#include <algorithm>

#include "platform/canvas_impl.h"

namespace vd {
namespace {

// How each pixel of a picture lands on the target.
enum class PictureMode { blend, opaque, colourKey };

// A picture that is also the target is read from a copy, so overlapping areas copy cleanly.
const Bitmap& readableSource(const Bitmap& picture, const Bitmap& target, Bitmap& copy) {
  if (&picture != &target) return picture;
  copy = picture;
  return copy;
}

// Copies `src` into the area `r` of `target`, the target pixel (x, y) taking the source pixel
// (x + shift.x, y + shift.y); source pixels outside the source are 0.
void copyUnscaled(Bitmap& target, Rect r, const Bitmap& src, Point shift) {
  const int inLeft = std::clamp(-shift.x, r.left, r.right);
  const int inRight = std::clamp(src.width() - shift.x, inLeft, r.right);
  for (int ty = r.top; ty < r.bottom; ++ty) {
    std::uint32_t* out = target.row(ty);
    const int sy = ty + shift.y;
    if (sy < 0 || sy >= src.height()) {
      std::fill(out + r.left, out + r.right, 0u);
      continue;
    }
    std::fill(out + r.left, out + inLeft, 0u);
    std::copy(src.row(sy) + inLeft + shift.x, src.row(sy) + inRight + shift.x, out + inLeft);
    std::fill(out + inRight, out + r.right, 0u);
  }
}

// Whether a picture at `place` covers every pixel of the target, with no clip narrowing it.
bool coversWhole(const CanvasState& c, Rect place) {
  const Rect whole{0, 0, c.target.width(), c.target.height()};
  return place == whole && c.area() == whole;
}

// One row of a picture onto one row of the target, `n` pixels.
void drawRow(std::uint32_t* out, const std::uint32_t* in, int n, PictureMode mode, Colour key) {
  switch (mode) {
    case PictureMode::blend:
      for (int i = 0; i < n; ++i) {
        const std::uint32_t alpha = in[i] >> 24;
        if (alpha == 255) {
          out[i] = in[i];
        } else if (alpha != 0) {
          out[i] = blendOver(out[i], in[i]);
        }
      }
      break;
    case PictureMode::opaque:
      for (int i = 0; i < n; ++i) out[i] = in[i] | 0xff000000u;
      break;
    case PictureMode::colourKey:
      for (int i = 0; i < n; ++i) {
        if (colourOfArgb(in[i]) != key) out[i] = in[i] | 0xff000000u;
      }
      break;
  }
}

void drawPicture(CanvasState& c, int x, int y, const Bitmap& picture, PictureMode mode,
                 Colour key) {
  Bitmap copy;
  const Bitmap& src = readableSource(picture, c.target, copy);
  const Rect place = c.toTarget(Rect{x, y, x + src.width(), y + src.height()});
  const Rect r = intersection(place, c.area());
  if (r.empty()) return;
  // A target without pixels of its own takes the picture's pixels, shared instead of copied. One
  // with its own pixels keeps them: dropping them would only make the next drawing into the
  // target copy the shared pixels into new ones.
  if (mode != PictureMode::colourKey && coversWhole(c, place) && !c.target.ownsPixels() &&
      src.allOpaque()) {
    c.target = src;
    return;
  }
  for (int ty = r.top; ty < r.bottom; ++ty) {
    drawRow(c.target.row(ty) + r.left, src.row(ty - place.top) + (r.left - place.left), r.width(),
            mode, key);
  }
}

}  // namespace

std::uint32_t blendOver(std::uint32_t dst, std::uint32_t src) {
  const std::uint32_t sa = src >> 24;
  if (sa == 255) return src;
  if (sa == 0) return dst;
  const std::uint32_t da = dst >> 24;
  const std::uint32_t dWeight = da * (255 - sa);  // scaled by 255
  const std::uint32_t total = sa * 255 + dWeight;
  std::uint32_t out = ((total + 127) / 255) << 24;
  for (int shift = 0; shift < 24; shift += 8) {
    const std::uint32_t s = (src >> shift) & 0xff;
    const std::uint32_t d = (dst >> shift) & 0xff;
    out |= ((s * sa * 255 + d * dWeight + total / 2) / total) << shift;
  }
  return out;
}

Canvas::Canvas(Bitmap& target)
    : impl_(std::make_unique<CanvasState>(
          CanvasState{target, Point{}, Rect{0, 0, target.width(), target.height()}, Point{}})) {}

Canvas::Canvas(Bitmap& target, Point origin, Rect clip)
    : impl_(std::make_unique<CanvasState>(CanvasState{target, origin, clip, Point{}})) {}

Canvas::~Canvas() = default;

Bitmap& Canvas::target() const {
  return impl_->target;
}
Point Canvas::origin() const {
  return impl_->origin;
}
Rect Canvas::clip() const {
  return impl_->clip;
}

void Canvas::draw(int x, int y, const Bitmap& picture) {
  drawPicture(*impl_, x, y, picture, PictureMode::blend, 0);
}

void Canvas::drawOpaque(int x, int y, const Bitmap& picture) {
  drawPicture(*impl_, x, y, picture, PictureMode::opaque, 0);
}

void Canvas::drawTransparent(int x, int y, const Bitmap& picture, Colour transparentColour) {
  drawPicture(*impl_, x, y, picture, PictureMode::colourKey, transparentColour & 0xffffff);
}

void Canvas::copyRect(Rect dest, const Bitmap& picture, Rect source) {
  if (dest.empty() || source.empty()) return;
  Bitmap copy;
  const Bitmap& src = readableSource(picture, impl_->target, copy);
  const Rect place = impl_->toTarget(dest);
  const Rect r = intersection(place, impl_->area());
  if (r.empty()) return;
  if (dest.width() == source.width() && dest.height() == source.height()) {
    copyUnscaled(impl_->target, r, src, Point{source.left - place.left, source.top - place.top});
    return;
  }
  const long long dw = dest.width(), dh = dest.height();
  const long long sw = source.width(), sh = source.height();
  for (int ty = r.top; ty < r.bottom; ++ty) {
    const int sy = source.top + static_cast<int>((ty - place.top) * sh / dh);
    std::uint32_t* out = impl_->target.row(ty);
    for (int tx = r.left; tx < r.right; ++tx) {
      out[tx] = src.argb(source.left + static_cast<int>((tx - place.left) * sw / dw), sy);
    }
  }
}

void Canvas::fillRect(Rect rect) {
  if (brush.style == BrushStyle::clear) return;
  const Rect r = intersection(impl_->toTarget(rect), impl_->area());
  if (r.empty()) return;  // a rectangle beside the area has no pixels to fill
  const std::uint32_t value = argbOf(brush.colour);
  for (int ty = r.top; ty < r.bottom; ++ty) {
    std::fill(impl_->target.row(ty) + r.left, impl_->target.row(ty) + r.right, value);
  }
}

Colour Canvas::pixel(int x, int y) const {
  return impl_->target.colour(x + impl_->origin.x, y + impl_->origin.y);
}

void Canvas::setPixel(int x, int y, Colour c) {
  const Point p{x + impl_->origin.x, y + impl_->origin.y};
  if (impl_->area().contains(p)) impl_->target.setColour(p.x, p.y, c);
}

}  // namespace vd
