#pragma once

#include <QImage>
#include <QPainter>
#include <QRect>
#include <QTransform>
#include <array>
#include <map>
#include <memory>
#include <utility>

#include "platform/swf/stage.h"

namespace vd::flash {

// Draws a stage with the painter: areas and lines as anti-aliased paths with solid, gradient and
// bitmap brushes, every object in its placement's transform and colour transform, masks as layers.
// Keeps the colour-transformed copies of bitmaps between frames.
class StageRenderer {
 public:
  // Draws into `painter`'s device inside `area` (device pixels); `toDevice` maps stage twips
  // to device pixels.
  void draw(QPainter& painter, const Stage& stage, const QTransform& toDevice, const QRect& area);

 private:
  using Objects = DisplayList::const_iterator;
  void drawRange(QPainter& p, Objects first, Objects last, const QTransform& world,
                 const ColourTransform& cx, const QRect& area);
  void drawObject(QPainter& p, const DisplayObject& o, const QTransform& world,
                  const ColourTransform& cx, const QRect& area);
  void drawMasked(QPainter& p, const DisplayObject& mask, Objects first, Objects last,
                  const QTransform& world, const ColourTransform& cx, const QRect& area);
  void drawDrawing(QPainter& p, const Drawing& d, const QTransform& m, const ColourTransform& cx,
                   const QRect& area);
  QBrush brushOf(const Paint& paint, const ColourTransform& cx);
  const QImage& transformed(const std::shared_ptr<const QImage>& image, const ColourTransform& cx);

  using CacheKey = std::pair<const QImage*, std::array<int, 8>>;
  struct CacheEntry {
    std::shared_ptr<const QImage> source;  // keeps the key's address from being reused
    QImage image;
  };
  std::map<CacheKey, CacheEntry> cache_;
};

}  // namespace vd::flash
