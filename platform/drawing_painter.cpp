/*
 * Paints vector scenes with Qt's QPainter. ItemPainter walks the items recursively, applying each
 * group's matrix before the outer one and skipping shapes whose reach misses the painted area. For
 * each shape it turns the Paint into a brush and fills or strokes the path. Masked items are
 * painted into two off-screen layers and then combined. ScenePainter paints into a reusable layer
 * the size of the canvas clip and blends that layer onto the canvas bitmap; paintScene paints
 * straight into an Image.
 */
#include "platform/drawing_painter.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <cmath>

#include "platform/drawing_qt.h"

namespace vd::draw {
namespace {

QImage transparentLayer(const QSize& size) {
  QImage layer(size, QImage::Format_ARGB32_Premultiplied);
  layer.fill(Qt::transparent);
  return layer;
}

// The pixels of `image` as the painter reads them; they stay owned by `image`.
QImage wrapped(const Image& image) {
  // The QImage reads the Image's buffer in place, so the Image must outlive every use of a brush
  // made from it; rows are taken as width times four bytes.
  return QImage(reinterpret_cast<const uchar*>(image.pixels.data()), image.width, image.height,
                image.width * 4, QImage::Format_ARGB32_Premultiplied);
}

QColor toQt(Rgba c) {
  return QColor(c.r, c.g, c.b, c.a);
}

QGradientStops stopsOf(const Gradient& g) {
  QGradientStops stops;
  for (const GradientStop& s : g.stops) stops.push_back({s.position, toQt(s.colour)});
  return stops;
}

QGradient::Spread spreadOf(Spread s) {
  // The table is indexed by the enum's value, so its order must match Spread's; the cap and join
  // tables below follow the same rule.
  constexpr QGradient::Spread spreads[] = {QGradient::PadSpread, QGradient::ReflectSpread,
                                           QGradient::RepeatSpread};
  return spreads[static_cast<int>(s)];
}

QBrush brushOf(const Paint& paint) {
  switch (paint.kind) {
    case Paint::Kind::none:
      break;
    case Paint::Kind::solid:
      return QBrush(toQt(paint.colour));
    case Paint::Kind::gradient: {
      const Gradient& g = paint.gradient;
      QBrush brush;
      if (g.kind == Gradient::Kind::linear) {
        QLinearGradient linear(QPointF(g.start.x, g.start.y), QPointF(g.end.x, g.end.y));
        linear.setStops(stopsOf(g));
        linear.setSpread(spreadOf(g.spread));
        brush = QBrush(linear);
      } else {
        QRadialGradient radial(QPointF(g.centre.x, g.centre.y), g.radius,
                               QPointF(g.focal.x, g.focal.y));
        radial.setStops(stopsOf(g));
        radial.setSpread(spreadOf(g.spread));
        brush = QBrush(radial);
      }
      brush.setTransform(toQt(g.matrix));
      return brush;
    }
    case Paint::Kind::image: {
      if (!paint.image.image || paint.image.image->empty()) break;
      QBrush brush(wrapped(*paint.image.image));
      brush.setTransform(toQt(paint.image.matrix));
      return brush;
    }
  }
  // No paint, or an image paint without pixels, gives no brush, and the shape is then skipped.
  return QBrush(Qt::NoBrush);
}

Qt::PenCapStyle capOf(Cap c) {
  constexpr Qt::PenCapStyle caps[] = {Qt::RoundCap, Qt::FlatCap, Qt::SquareCap};
  return caps[static_cast<int>(c)];
}

Qt::PenJoinStyle joinOf(Join j) {
  constexpr Qt::PenJoinStyle joins[] = {Qt::RoundJoin, Qt::BevelJoin, Qt::MiterJoin};
  return joins[static_cast<int>(j)];
}

// Paints items with the painter: `world` maps their plane onto the device, `area` is the part
// of the device that is painted (what lies wholly outside it is skipped).
class ItemPainter {
 public:
  ItemPainter(QPainter& p, QRect area) : p_(p), area_(area) {
    p_.setRenderHint(QPainter::Antialiasing);
  }

  void items(const std::vector<Item>& list, const QTransform& world) {
    for (const Item& item : list) {
      std::visit([&](const auto& value) { draw(value, world); }, item.value);
    }
  }

 private:
  void draw(const Group& g, const QTransform& world) { items(g.items, toQt(g.matrix) * world); }

  void draw(const Shape& s, const QTransform& m) {
    if (!s.path) return;
    const QPainterPath& path = toQt(*s.path);
    p_.setTransform(m);
    const double scale = std::sqrt(std::abs(m.determinant()));  // device pixels per unit
    // The skip test grows the path's bounds by half the stroke's device width plus two pixels
    // (width 4 at scale 2 gives 6), or by one pixel for a fill, so antialiased edges are kept.
    const double margin = s.stroke ? s.stroke->width * scale / 2 + 2 : 1;
    const QRectF reach =
        m.mapRect(path.controlPointRect()).adjusted(-margin, -margin, margin, margin);
    if (!reach.intersects(area_)) return;
    const QBrush brush = brushOf(s.paint);
    if (brush.style() == Qt::NoBrush) return;
    p_.setRenderHint(QPainter::SmoothPixmapTransform,
                     s.paint.kind == Paint::Kind::image && s.paint.image.smooth);
    if (!s.stroke) {
      p_.fillPath(path, brush);
      return;
    }
    const Stroke& st = *s.stroke;
    QPen pen(brush, st.width, Qt::SolidLine, capOf(st.cap), joinOf(st.join));
    pen.setMiterLimit(st.miterLimit);
    // A cosmetic pen's width is in device pixels whatever the transform: width 1 at scale 0.25
    // with a minimum of 1 is drawn one pixel wide.
    if (st.width * scale < st.minDeviceWidth) {
      pen.setCosmetic(true);
      pen.setWidthF(st.minDeviceWidth);
    }
    p_.strokePath(path, pen);
  }

  void draw(const Masked& m, const QTransform& world) {
    // The layers cover only what the mask can show.
    const QRect layer = reach(m.mask, world).toAlignedRect().adjusted(-1, -1, 1, 1) & area_;
    if (m.content.empty() || layer.isEmpty()) return;
    const QTransform toLayer = world * QTransform::fromTranslate(-layer.left(), -layer.top());
    const QRect layerArea(QPoint(0, 0), layer.size());
    QImage content = transparentLayer(layer.size());
    QImage shape = transparentLayer(layer.size());
    {
      QPainter lp(&shape);
      ItemPainter(lp, layerArea).items(m.mask, toLayer);
    }
    {
      QPainter lp(&content);
      ItemPainter(lp, layerArea).items(m.content, toLayer);
      lp.resetTransform();
      // With the transform reset, the mask lines up pixel for pixel; DestinationIn keeps the
      // content only where the mask is, scaled by the mask's alpha.
      lp.setCompositionMode(QPainter::CompositionMode_DestinationIn);
      lp.drawImage(0, 0, shape);
    }
    // The layer is already in device pixels, so it is drawn without the current transform, which
    // save and restore keep for later items.
    p_.save();
    p_.resetTransform();
    p_.drawImage(layer.topLeft(), content);
    p_.restore();
  }

  // Where the areas of `list` reach on the device.
  static QRectF reach(const std::vector<Item>& list, const QTransform& world) {
    QRectF out;
    for (const Item& item : list) {
      if (const auto* g = std::get_if<Group>(&item.value)) {
        out |= reach(g->items, toQt(g->matrix) * world);
      } else if (const auto* s = std::get_if<Shape>(&item.value)) {
        // Only unstroked shapes count, by the bounds of their control points, which enclose the
        // path.
        if (s->path && !s->stroke) out |= world.mapRect(toQt(*s->path).controlPointRect());
      } else if (const auto* masked = std::get_if<Masked>(&item.value)) {
        out |= reach(masked->mask, world);
      }
    }
    return out;
  }

  QPainter& p_;
  QRect area_;
};

}  // namespace

struct ScenePainter::Layer {
  QImage image;
};

ScenePainter::ScenePainter() : layer_(std::make_unique<Layer>()) {}
ScenePainter::~ScenePainter() = default;

void ScenePainter::paint(Canvas& canvas, const Scene& scene) {
  const Rect clip = canvas.clip();
  if (clip.empty()) return;
  QImage& layer = layer_->image;
  // The layer is reused between paints and reallocated only when the clip's size changes, so it
  // must be cleared every time.
  if (layer.width() != clip.width() || layer.height() != clip.height()) {
    layer = QImage(clip.width(), clip.height(), QImage::Format_ARGB32_Premultiplied);
  }
  layer.fill(Qt::transparent);
  {
    QPainter painter(&layer);
    // Places scene coordinates relative to the canvas origin: with the origin at (100, 50) and the
    // clip at (120, 60), scene point (20, 10) lands on layer pixel (0, 0).
    const QTransform toLayer =
        QTransform::fromTranslate(canvas.origin().x - clip.left, canvas.origin().y - clip.top);
    ItemPainter(painter, layer.rect()).items(scene, toLayer);
  }
  Bitmap& target = canvas.target();
  // The target's pixels are wrapped in place as straight ARGB, and the premultiplied layer is
  // blended over them at the clip's corner.
  QImage page(reinterpret_cast<uchar*>(target.data()), target.width(), target.height(),
              target.width() * 4, QImage::Format_ARGB32);
  QPainter(&page).drawImage(clip.left, clip.top, layer);
}

void paintScene(Image& target, const Scene& scene) {
  if (target.empty()) return;
  // Paints over the Image's current pixels, with an identity map and the whole image as the
  // painted area.
  QImage image(reinterpret_cast<uchar*>(target.pixels.data()), target.width, target.height,
               target.width * 4, QImage::Format_ARGB32_Premultiplied);
  QPainter painter(&image);
  ItemPainter(painter, image.rect()).items(scene, QTransform());
}

}  // namespace vd::draw
