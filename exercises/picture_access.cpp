/*
 * Reads the image a picture control shows, preferring its PNG, then the first frame of its GIF,
 * then its bitmap. Colour lookups, alpha copies and copies onto the background all build on that
 * one choice.
 */
#include "exercises/picture_access.h"

#include "page/form.h"
#include "platform/canvas.h"
#include "platform/controls.h"

namespace vd {

const Bitmap& shownImage(PictureControl& picture) {
  if (const Bitmap* png = picture.png()) return *png;
  // A GIF with no frames falls through to the bitmap instead of reading from an empty frame list.
  if (const GifAnimation* gif = picture.gif(); gif && !gif->frames.empty()) {
    return gif->frames.front().image;
  }
  return picture.bitmap();
}

std::optional<Colour> mapColour(PictureControl& map, int x, int y) {
  const Bitmap& image = shownImage(map);
  if (!image.inside(x, y)) return std::nullopt;
  return image.colour(x, y);
}

bool sameColour(const std::optional<Colour>& a, const std::optional<Colour>& b) {
  return a && b && *a == *b;
}

Bitmap pngCopyOf(PictureControl& picture) {
  Bitmap copy = shownImage(picture);
  // Only a plain bitmap has its transparent colour turned into alpha 0; a PNG or GIF image is
  // copied as it is.
  if (!picture.png() && !picture.gif() && picture.transparent) {
    for (int y = 0; y < copy.height(); ++y) {
      for (int x = 0; x < copy.width(); ++x) {
        if (copy.colour(x, y) == picture.transparentColour) copy.setAlpha(x, y, 0);
      }
    }
  }
  return copy;
}

void copyToBackground(TForm1& form, const Bitmap& image, Rect source, Point to) {
  // The destination rectangle starts at `to` and has the source's width and height, so both
  // rectangles are the same size.
  Canvas(form.Image1->bitmap())
      .copyRect(Rect{to.x, to.y, to.x + source.width(), to.y + source.height()}, image, source);
}

}  // namespace vd
