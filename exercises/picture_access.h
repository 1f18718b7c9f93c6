#pragma once

#include <optional>

#include "platform/bitmap.h"
#include "platform/geometry.h"

namespace vd {

class PictureControl;
class TForm1;

// What the exercises read from and copy out of pictures of the page.

// The image a picture shows: its PNG, the first frame of its GIF, or its bitmap.
const Bitmap& shownImage(PictureControl& picture);

// The colour of a colour map at (x, y) of its image; nothing outside the image, so that a point
// off the map never matches any colour.
std::optional<Colour> mapColour(PictureControl& map, int x, int y);

// Two map colours that are the same colour (a point off the map matches nothing).
bool sameColour(const std::optional<Colour>& a, const std::optional<Colour>& b);

// A copy of the picture as a PNG image with alpha: a bitmap shown with a transparent colour
// loses that colour in the copy.
Bitmap pngCopyOf(PictureControl& picture);

// Copies the rectangle `source` of `image` onto the page background Image1, at `to`.
void copyToBackground(TForm1& form, const Bitmap& image, Rect source, Point to);

}  // namespace vd
