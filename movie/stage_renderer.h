#pragma once

#include <array>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "movie/stage.h"
#include "platform/drawing_scene.h"

namespace vd::flash {

// Describes a stage as a drawing for the platform to paint: every object in its placement's
// matrix, its areas and lines painted in its colour transform, masks over the depths they clip.
// Keeps the colour-transformed copies of bitmaps between frames.
class StageRenderer {
 public:
  // The drawing of `stage`; `toView` maps stage twips into the plane the drawing is painted in.
  draw::Scene render(const Stage& stage, const draw::Matrix& toView);

 private:
  using Items = std::vector<draw::Item>;
  using Objects = DisplayList::const_iterator;
  void addRange(Items& out, Objects first, Objects last, const ColourTransform& cx);
  void addObject(Items& out, const DisplayObject& o, const ColourTransform& cx);
  void addDrawing(Items& out, const Drawing& d, const ColourTransform& cx);
  draw::Paint paintOf(const draw::Paint& paint, const ColourTransform& cx);
  std::shared_ptr<const draw::Image> transformed(const std::shared_ptr<const draw::Image>& image,
                                                 const ColourTransform& cx);

  using CacheKey = std::pair<const draw::Image*, std::array<int, 8>>;
  struct CacheEntry {
    std::shared_ptr<const draw::Image> source;  // keeps the key's address from being reused
    std::shared_ptr<const draw::Image> image;
  };
  std::map<CacheKey, CacheEntry> cache_;
};

}  // namespace vd::flash
