#pragma once

#include <memory>

#include "platform/canvas.h"
#include "platform/drawing_scene.h"

namespace vd::draw {

// Paints scenes onto a canvas: anti-aliased, through a premultiplied layer over the canvas's clip
// that it keeps between paints.
class ScenePainter {
 public:
  ScenePainter();
  ~ScenePainter();
  ScenePainter(const ScenePainter&) = delete;
  ScenePainter& operator=(const ScenePainter&) = delete;

  // Paints `scene`, in the canvas's coordinates, over what the canvas shows within its clip.
  void paint(Canvas& canvas, const Scene& scene);

 private:
  struct Layer;
  std::unique_ptr<Layer> layer_;
};

// Paints `scene`, in the image's pixels, over `target`.
void paintScene(Image& target, const Scene& scene);

}  // namespace vd::draw
