/*
 * Draws a stage's display list recursively. draw starts at the root list with `toDevice` and a
 * default colour transform. drawRange walks the depths in order, sending plain objects to
 * drawObject and each mask, with the depths it clips, to drawMasked. drawObject combines the
 * placement's matrix and colour transform with the parent's, then either recurses into a sprite's
 * or button's list or hands a character's drawing to drawDrawing. drawDrawing culls each part
 * against the area and fills or strokes it with a brush from brushOf. Recoloured bitmaps come from
 * a cache keyed by image address and the eight transform values, which is cleared after a frame
 * once it holds more than 32 entries.
 */
#include "platform/swf/stage_renderer.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <cmath>

namespace vd::flash {
namespace {

// Gradients span -16384 to 16384 twips along x (the radius for radial ones), and the gradient's
// matrix maps this square onto the shape.
constexpr double kGradientSquare = 16384;  // twips from a gradient's centre to its edge
// The cap is checked only after a whole frame, so the cache can grow past it while a frame is
// drawn.
constexpr std::size_t kMaxCachedBitmaps = 32;

// Premultiplied ARGB layers start fully transparent, so uncovered pixels add nothing when the
// layer is drawn onto the target.
QImage transparentLayer(const QSize& size) {
  QImage layer(size, QImage::Format_ARGB32_Premultiplied);
  layer.fill(Qt::transparent);
  return layer;
}

void prepare(QPainter& p) {
  p.setRenderHint(QPainter::Antialiasing);
}

// The areas of `o` (and of what lies inside it) filled opaque: the shape of a mask.
void drawMaskShape(QPainter& p, const DisplayObject& o, const QTransform& world) {
  // QTransform products apply the left factor first: the placement maps into the parent's twips,
  // then `world` maps those onto the device.
  const QTransform m = o.placement.matrix * world;
  // A sprite takes precedence over a button; when neither is set, the object is drawn as a plain
  // character.
  const DisplayList* inner = o.sprite ? &o.sprite->list : o.button ? &o.button->list : nullptr;
  if (inner) {
    for (const auto& [depth, child] : *inner) drawMaskShape(p, *child, m);
    return;
  }
  const Drawing* d = o.character ? drawingOf(*o.character) : nullptr;
  if (!d) return;
  p.setTransform(m);
  for (const DrawingPart& part : d->parts) {
    // Only fills form the mask and strokes are left out; the colour does not matter, because
    // DestinationIn uses only the shape's alpha.
    if (!part.stroke) p.fillPath(part.path, Qt::black);
  }
}

// Where the areas of `o` reach on the device.
QRectF maskReach(const DisplayObject& o, const QTransform& world) {
  const QTransform m = o.placement.matrix * world;
  const DisplayList* inner = o.sprite ? &o.sprite->list : o.button ? &o.button->list : nullptr;
  QRectF reach;
  if (inner) {
    for (const auto& [depth, child] : *inner) reach |= maskReach(*child, m);
    return reach;
  }
  const Drawing* d = o.character ? drawingOf(*o.character) : nullptr;
  if (!d) return reach;
  for (const DrawingPart& part : d->parts) {
    // controlPointRect contains the path, so the reach may exceed the filled area but never falls
    // short of it.
    if (!part.stroke) reach |= m.mapRect(part.path.controlPointRect());
  }
  return reach;
}

// Stop positions are kept; only their colours pass through the colour transform.
QGradientStops transformedStops(const QGradientStops& stops, const ColourTransform& cx) {
  QGradientStops out = stops;
  for (auto& stop : out) stop.second = cx.apply(stop.second);
  return out;
}

}  // namespace

void StageRenderer::draw(QPainter& painter, const Stage& stage, const QTransform& toDevice,
                         const QRect& area) {
  prepare(painter);
  const DisplayList& list = stage.root().list;
  drawRange(painter, list.begin(), list.end(), toDevice, ColourTransform{}, area);
  // Clearing after the frame keeps the references that transformed returned valid for the whole
  // frame.
  if (cache_.size() > kMaxCachedBitmaps) cache_.clear();
}

void StageRenderer::drawRange(QPainter& p, Objects first, Objects last, const QTransform& world,
                              const ColourTransform& cx, const QRect& area) {
  for (auto it = first; it != last; ++it) {
    const DisplayObject& o = *it->second;
    // A positive clip depth marks the object as a mask.
    const int clip = o.placement.clipDepth;
    if (clip <= 0) {
      drawObject(p, o, world, cx, area);
      continue;
    }
    // A mask is not drawn itself: it shows the depths above it up to its clip depth inside it.
    auto end = std::next(it);
    while (end != last && end->first <= clip) ++end;
    // Example: a mask at depth 3 with clip depth 7, followed by depths 4, 5, 7 and 9: `end` stops
    // at 9, so 4, 5 and 7 are drawn masked.
    drawMasked(p, o, std::next(it), end, world, cx, area);
    // Stepping back one lets the loop's ++it resume at `end`; a mask with nothing under it just
    // moves on to the next object.
    it = std::prev(end);
  }
}

void StageRenderer::drawObject(QPainter& p, const DisplayObject& o, const QTransform& world,
                               const ColourTransform& cx, const QRect& area) {
  const QTransform m = o.placement.matrix * world;
  // The parent's colour transform is combined with this placement's, so it reaches every object
  // nested inside.
  const ColourTransform c = cx.after(o.placement.colourTransform);
  const DisplayList* inner = o.sprite ? &o.sprite->list : o.button ? &o.button->list : nullptr;
  if (inner) {
    drawRange(p, inner->begin(), inner->end(), m, c, area);
  } else if (const Drawing* d = o.character ? drawingOf(*o.character) : nullptr) {
    drawDrawing(p, *d, m, c, area);
  }
}

void StageRenderer::drawMasked(QPainter& p, const DisplayObject& mask, Objects first, Objects last,
                               const QTransform& world, const ColourTransform& cx,
                               const QRect& area) {
  // The layers cover only what the mask can show.
  const QRect layer = maskReach(mask, world).toAlignedRect().adjusted(-1, -1, 1, 1) & area;
  if (first == last || layer.isEmpty()) return;
  // `world` is applied first, then the shift that puts the layer's top-left corner at the origin.
  const QTransform toLayer = world * QTransform::fromTranslate(-layer.left(), -layer.top());
  const QRect layerArea(QPoint(0, 0), layer.size());
  QImage content = transparentLayer(layer.size());
  QImage shape = transparentLayer(layer.size());
  {
    QPainter lp(&shape);
    prepare(lp);
    drawMaskShape(lp, mask, toLayer);
  }
  {
    QPainter lp(&content);
    prepare(lp);
    // The masked objects are culled against the layer's own rectangle, and masks nested among them
    // recurse into layers of their own.
    drawRange(lp, first, last, toLayer, cx, layerArea);
    lp.resetTransform();
    // DestinationIn keeps content only where the shape is opaque, scaled by the shape's alpha, so
    // soft mask edges fade the content; the shape is already in layer pixels, hence the reset
    // transform.
    lp.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    lp.drawImage(0, 0, shape);
  }
  p.save();
  // The layer is already in device pixels; save and restore keep the caller's transform for the
  // objects that follow.
  p.resetTransform();
  p.drawImage(layer.topLeft(), content);
  p.restore();
}

void StageRenderer::drawDrawing(QPainter& p, const Drawing& d, const QTransform& m,
                                const ColourTransform& cx, const QRect& area) {
  p.setTransform(m);
  // The square root of the determinant's size is the average scale: 1/20 pixel per twip on both
  // axes gives a determinant of 0.0025 and a scale of 0.05.
  const double scale = std::sqrt(std::abs(m.determinant()));  // device pixels per twip
  for (const DrawingPart& part : d.parts) {
    // Strokes reach half their width beyond the path, plus 2 pixels; fills get 1 pixel for
    // antialiasing. Example: a 40-twip line at scale 0.05 gets 40 × 0.05 / 2 + 2 = 3 pixels.
    const double margin = part.stroke ? part.stroke->width * scale / 2 + 2 : 1;
    const QRectF reach =
        m.mapRect(part.path.controlPointRect()).adjusted(-margin, -margin, margin, margin);
    if (!reach.intersects(area)) continue;
    const QBrush brush = brushOf(part.paint, cx);
    // An empty paint yields NoBrush, and its part is skipped.
    if (brush.style() == Qt::NoBrush) continue;
    if (!part.stroke) {
      // The hint is set for every fill because painter state carries over from the previous part.
      p.setRenderHint(QPainter::SmoothPixmapTransform,
                      part.paint.kind == Paint::Kind::bitmap && part.paint.bitmap.smooth);
      p.fillPath(part.path, brush);
      continue;
    }
    const Stroke& s = *part.stroke;
    QPen pen(brush, s.width, Qt::SolidLine, s.cap, s.join);
    pen.setMiterLimit(s.miterLimit);
    // Example: a 20-twip line at scale 0.025 is 0.5 pixels wide, so it becomes a cosmetic 1-pixel
    // pen that ignores the transform's scale.
    if (s.width * scale < 1) {  // hairlines and thin lines are one pixel wide
      pen.setCosmetic(true);
      pen.setWidthF(1);
    }
    p.strokePath(part.path, pen);
  }
}

QBrush StageRenderer::brushOf(const Paint& paint, const ColourTransform& cx) {
  switch (paint.kind) {
    case Paint::Kind::none:
      break;
    case Paint::Kind::solid:
      return QBrush(cx.apply(paint.colour));
    case Paint::Kind::gradient: {
      const Gradient& g = paint.gradient;
      QBrush brush;
      if (g.kind == Gradient::Kind::linear) {
        QLinearGradient linear(-kGradientSquare, 0, kGradientSquare, 0);
        linear.setStops(transformedStops(g.stops, cx));
        linear.setSpread(g.spread);
        brush = QBrush(linear);
      } else {
        QRadialGradient radial(QPointF(0, 0), kGradientSquare,
                               QPointF(g.focal * kGradientSquare, 0));
        radial.setStops(transformedStops(g.stops, cx));
        radial.setSpread(g.spread);
        brush = QBrush(radial);
      }
      // The brush transform places the gradient square in the shape's twips; the painter's
      // transform then maps it onto the device.
      brush.setTransform(g.matrix);
      return brush;
    }
    case Paint::Kind::bitmap: {
      QBrush brush(transformed(paint.bitmap.image, cx));
      brush.setTransform(paint.bitmap.matrix);
      return brush;
    }
  }
  return QBrush(Qt::NoBrush);
}

const QImage& StageRenderer::transformed(const std::shared_ptr<const QImage>& image,
                                         const ColourTransform& cx) {
  // An identity transform draws the source itself and adds no cache entry.
  if (cx.identity()) return *image;
  // The key holds the image address, the four multipliers and then the four additions, so each
  // distinct transform of an image has its own entry.
  CacheKey key{image.get(), {}};
  for (int i = 0; i < 4; ++i) {
    key.second[i] = cx.multiply[i];
    key.second[4 + i] = cx.add[i];
  }
  const auto it = cache_.find(key);
  if (it != cache_.end()) return it->second.image;
  // Unpremultiplied ARGB gives applyArgb straight colour values; the result is premultiplied again
  // for drawing.
  QImage plain = image->convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < plain.height(); ++y) {
    auto* row = reinterpret_cast<unsigned*>(plain.scanLine(y));
    for (int x = 0; x < plain.width(); ++x) row[x] = cx.applyArgb(row[x]);
  }
  CacheEntry entry{image, plain.convertToFormat(QImage::Format_ARGB32_Premultiplied)};
  // std::map keeps element addresses stable across insertions, so the returned reference survives
  // later entries until the cache is cleared.
  return cache_.emplace(key, std::move(entry)).first->second.image;
}

}  // namespace vd::flash
