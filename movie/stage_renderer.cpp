/*
 * Turns a stage's display lists into a draw scene: each object becomes a group under its placement
 * matrix, nested lists recurse, and colour transforms combine on the way down. An object with a
 * clip depth becomes a Masked item whose content is the depths it covers. Colour-transformed
 * bitmaps are copied and cached by image and transform across renders, and the cache is emptied
 * once it grows past its bound.
 */
#include "movie/stage_renderer.h"

namespace vd::flash {
namespace {

// The cache is not trimmed entry by entry: render empties it all once it exceeds this size.
constexpr std::size_t kMaxCachedBitmaps = 32;
// Mask shapes need only coverage, so any fully opaque colour serves.
constexpr draw::Rgba kOpaque{0, 0, 0, 255};

const DisplayList* innerList(const DisplayObject& o) {
  return o.sprite ? &o.sprite->list : o.button ? &o.button->list : nullptr;
}

// The areas of `o` (and of what lies inside it) filled opaque: the shape of a mask.
draw::Item maskShape(const DisplayObject& o) {
  draw::Group group{o.placement.matrix, {}};
  if (const DisplayList* inner = innerList(o)) {
    // Children are added with their matrices only; their colour transforms and own clip depths
    // play no part in the mask.
    for (const auto& [depth, child] : *inner) group.items.push_back(maskShape(*child));
  } else if (const Drawing* d = o.character ? drawingOf(*o.character) : nullptr) {
    for (const DrawingPart& part : d->parts) {
      // Only filled parts make up a mask; strokes are left out.
      if (!part.stroke) {
        group.items.push_back({draw::Shape{part.path, draw::Paint::solid(kOpaque), std::nullopt}});
      }
    }
  }
  return {std::move(group)};
}

}  // namespace

draw::Scene StageRenderer::render(const Stage& stage, const draw::Matrix& toView) {
  draw::Group root{toView, {}};
  const DisplayList& list = stage.root().list;
  addRange(root.items, list.begin(), list.end(), ColourTransform{});
  // The scene already holds its images, so clearing only drops them for later renders.
  if (cache_.size() > kMaxCachedBitmaps) cache_.clear();
  draw::Scene scene;
  scene.push_back({std::move(root)});
  return scene;
}

void StageRenderer::addRange(Items& out, Objects first, Objects last, const ColourTransform& cx) {
  for (auto it = first; it != last; ++it) {
    const DisplayObject& o = *it->second;
    const int clip = o.placement.clipDepth;
    if (clip <= 0) {
      addObject(out, o, cx);
      continue;
    }
    // A mask is not drawn itself: it shows the depths above it up to its clip depth inside it.
    auto end = std::next(it);
    while (end != last && end->first <= clip) ++end;
    // Example: a mask at depth 3 with clip depth 7 over objects at 4, 5, 7 and 9 masks 4, 5 and 7
    // and leaves 9 to this loop; the content goes through addRange, so masks inside it nest.
    draw::Masked masked;
    masked.mask.push_back(maskShape(o));
    addRange(masked.content, std::next(it), end, cx);
    out.push_back({std::move(masked)});
    // Steps back one so the loop's increment lands on the first depth after the masked range.
    it = std::prev(end);
  }
}

void StageRenderer::addObject(Items& out, const DisplayObject& o, const ColourTransform& cx) {
  // The inherited transform is combined with the object's, and its children receive the result.
  const ColourTransform c = cx.after(o.placement.colourTransform);
  draw::Group group{o.placement.matrix, {}};
  if (const DisplayList* inner = innerList(o)) {
    addRange(group.items, inner->begin(), inner->end(), c);
  } else if (const Drawing* d = o.character ? drawingOf(*o.character) : nullptr) {
    addDrawing(group.items, *d, c);
  }
  // An object that draws nothing, such as an unknown character, adds no empty group.
  if (!group.items.empty()) out.push_back({std::move(group)});
}

void StageRenderer::addDrawing(Items& out, const Drawing& d, const ColourTransform& cx) {
  for (const DrawingPart& part : d.parts) {
    out.push_back({draw::Shape{part.path, paintOf(part.paint, cx), part.stroke}});
  }
}

draw::Paint StageRenderer::paintOf(const draw::Paint& paint, const ColourTransform& cx) {
  draw::Paint out = paint;
  switch (paint.kind) {
    case draw::Paint::Kind::none:
      break;
    case draw::Paint::Kind::solid:
      out.colour = cx.apply(paint.colour);
      break;
    case draw::Paint::Kind::gradient:
      for (draw::GradientStop& stop : out.gradient.stops) stop.colour = cx.apply(stop.colour);
      break;
    case draw::Paint::Kind::image:
      out.image.image = transformed(paint.image.image, cx);
      break;
  }
  return out;
}

std::shared_ptr<const draw::Image> StageRenderer::transformed(
    const std::shared_ptr<const draw::Image>& image, const ColourTransform& cx) {
  if (cx.identity() || !image) return image;
  // The key is the source image's address plus its eight transform numbers; the entry keeps the
  // source alive, so that address cannot pass to another image while cached.
  CacheKey key{image.get(), {}};
  for (int i = 0; i < 4; ++i) {
    key.second[i] = cx.multiply[i];
    key.second[4 + i] = cx.add[i];
  }
  const auto it = cache_.find(key);
  if (it != cache_.end()) return it->second.image;
  auto copy = std::make_shared<draw::Image>(*image);
  for (std::uint32_t& pixel : copy->pixels) {
    // The transform is applied between unpremultiplying and premultiplying each pixel.
    pixel = draw::premultiplied(cx.applyArgb(draw::unpremultiplied(pixel)));
  }
  return cache_.emplace(key, CacheEntry{image, std::move(copy)}).first->second.image;
}

}  // namespace vd::flash
