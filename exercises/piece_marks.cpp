#include "exercises/piece_marks.h"

#include <functional>

#include "exercises/picture_access.h"
#include "media/tbuffik.h"
#include "page/form.h"
#include "platform/canvas.h"
#include "platform/controls.h"

namespace vd {
namespace {

// Draws with a pen in copy mode and a clear brush on what the piece shows: its bitmap, or a copy
// of its PNG that then becomes its picture.
void drawOn(PictureControl& piece, int penWidth, Colour colour,
            const std::function<void(Canvas&)>& draw) {
  auto withPen = [&](Canvas& canvas) {
    canvas.pen = Pen{colour, penWidth, PenMode::copy};
    canvas.brush.style = BrushStyle::clear;
    draw(canvas);
  };
  if (piece.png()) {
    Bitmap copy = *piece.png();
    Canvas canvas(copy);
    withPen(canvas);
    piece.setPng(std::move(copy));
    return;
  }
  Canvas canvas = piece.canvas();
  withPen(canvas);
}

// Draws into a PNG copy of the piece's picture and shows the copy.
void drawOnPngCopy(PictureControl& piece, const std::function<void(Canvas&)>& draw) {
  Bitmap copy = pngCopyOf(piece);
  {
    Canvas canvas(copy);
    draw(canvas);
  }
  piece.setPng(std::move(copy));
}

}  // namespace

void underlinePiece(PictureControl& piece, int above, Colour colour) {
  const int w = piece.width(), y = piece.height() - above;
  drawOnPngCopy(piece, [&](Canvas& canvas) {
    canvas.pen = Pen{colour, 4, PenMode::copy};
    canvas.moveTo(0, y);
    canvas.lineTo(w, y);
  });
}

void barPiece(PictureControl& piece, Colour colour) {
  const int w = piece.width(), h = piece.height();
  drawOnPngCopy(piece, [&](Canvas& canvas) {
    canvas.brush = Brush{colour, BrushStyle::solid};
    canvas.fillRect(Rect{w - 18, 0, w, h});
  });
}

void crossPiece(PictureControl& piece) {
  const int w = piece.width(), h = piece.height();
  drawOn(piece, 4, markColour::wrong, [&](Canvas& canvas) {
    canvas.moveTo(0, 0);
    canvas.lineTo(w, h);
    canvas.moveTo(0, h);
    canvas.lineTo(w, 0);
  });
}

void tickPiece(PictureControl& piece) {
  const int w = piece.width(), h = piece.height();
  drawOn(piece, 4, markColour::right, [&](Canvas& canvas) {
    canvas.moveTo(w, h - 40);
    canvas.lineTo(w - 33, h - 1);
    canvas.lineTo(w - 55, h - 26);
  });
}

void outlinePiece(PictureControl& piece, Colour colour) {
  const int w = piece.width(), h = piece.height();
  drawOn(piece, 2, colour, [&](Canvas& canvas) {
    canvas.moveTo(10, 0);
    canvas.lineTo(w, 0);
    canvas.lineTo(w, h);
    canvas.lineTo(10, h);
    canvas.lineTo(10, 0);
  });
}

void magnifyPiece(TForm1& form, PictureControl& piece) {
  form.media->loadPicture("buffer:bitm/ikonkaurc.gif");
  // The GIF's own transparency keeps the piece visible around the magnifier.
  const auto& gif = form.media->gifImage;
  const Bitmap& icon =
      gif && !gif->frames.empty() ? gif->frames.front().image : form.media->workBitmap;
  const int x = piece.width() - 17;
  if (piece.png()) {
    Bitmap copy = *piece.png();
    Canvas(copy).draw(x, 2, icon);
    piece.setPng(std::move(copy));
  } else {
    piece.canvas().draw(x, 2, icon);
  }
}

}  // namespace vd
