/*
 * Two drawing helpers for picture controls: one copies a rectangle of a bitmap pixel by pixel into
 * a new bitmap, the other strokes a frame rectangle on a control's canvas.
 */
#include "page/picture_drawing.h"

#include "document/attribute_list.h"
#include "page/colour_value.h"
#include "platform/controls.h"
#include "platform/cp1250_text.h"

namespace vd {

Bitmap copyPngRect(const Bitmap& source, int x, int y, int w, int h) {
  Bitmap destination(w, h);
  for (int r = 0; r < destination.height(); ++r) {
    for (int c = 0; c < destination.width(); ++c) {
      // Destination (c, r) takes source (x + c, y + r); with x = 10, pixel (0, 0) comes from
      // column 10.
      destination.setArgb(c, r, source.argb(x + c, y + r));
    }
  }
  return destination;
}

void drawFrame(PictureControl& control, std::string_view frameText) {
  const auto items = splitText("-", frameText);
  const Colour colour = colourValue(items[0], colours::black);
  int width = 2;
  // A width that does not parse falls back to 2, as a missing one does.
  if (items.size() > 1) width = parseInteger(items[1]).value_or(2);
  Canvas canvas = control.canvas();
  canvas.pen = Pen{colour, width, PenMode::copy};
  canvas.brush.style = BrushStyle::clear;
  // The rectangle is inset by half the pen width, and for an even width its right and bottom edges
  // move out by 1. Width 2 on a 100 x 50 control gives Rect{1, 1, 100, 50}; width 3 gives Rect{1,
  // 1, 99, 49}.
  const int e = width % 2 == 0 ? 1 : 0;
  const int h = width / 2;
  canvas.rectangle(Rect{h, h, control.width() + e - h, control.height() + e - h});
}

}  // namespace vd
