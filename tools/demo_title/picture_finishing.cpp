/*
 * Finishing steps for drawn pictures: flattening alpha onto a key colour, cutting a picture's
 * alpha down to a polygon's anti-aliased coverage, and creating transparent canvases. cutToShape
 * draws its mask on such a canvas.
 */
#include "tools/demo_title/picture_finishing.h"

namespace vd::demo {

namespace {

constexpr int kHalfOpaque = 128;

}  // namespace

Bitmap flattenOnKey(const Bitmap& picture, Colour key) {
  Bitmap out(picture.width(), picture.height());
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      // Alpha of exactly 128 counts as solid.
      const bool solid = picture.alpha(x, y) >= kHalfOpaque;
      out.setColour(x, y, solid ? picture.colour(x, y) : key);
    }
  }
  return out;
}

void cutToShape(Bitmap& picture, const Polygon& shape) {
  Bitmap mask = transparentBitmap(picture.width(), picture.height());
  Raster(mask).fillPolygon(shape, {colours::white});
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      // Scales alpha by the mask's 0 to 255 coverage with integer division: alpha 200 on an edge
      // pixel of mask 128 becomes 200*128/255 = 100.
      picture.setAlpha(x, y, picture.alpha(x, y) * mask.alpha(x, y) / 255);
    }
  }
}

Bitmap transparentBitmap(int width, int height) {
  Bitmap b(width, height);
  Raster(b).clearTransparent();
  return b;
}

}  // namespace vd::demo
