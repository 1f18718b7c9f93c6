/*
 * Paints panels, edit fields and push buttons from solid fills, one-pixel bevel frames and text,
 * using small helpers in the anonymous namespace. Each paint routine fills the client rectangle
 * first, then draws one or two nested frames, then the text. Two frames nested one pixel apart
 * give a two-pixel bevel: light outside and dark inside reads as raised, dark outside and light
 * inside as sunken. The helpers change the canvas brush and font as they go, so each one sets the
 * state it needs rather than relying on the caller.
 */
#include "platform/controls.h"

// Simple drawing of the standard windowed controls: panels, edit fields and push buttons.

namespace vd {
namespace {

constexpr Colour darkShadow = rgb(105, 105, 105);

// A one-pixel 3D frame just inside `r`.
void frame3d(Canvas& canvas, Rect r, Colour topLeft, Colour bottomRight) {
  // The top-left colour covers the top row and the left column, each stopping one pixel short. The
  // bottom-right colour then takes the full bottom row and right column, so the corner pixels get
  // that colour; with r = {0, 0, 10, 10}, the top row is x 0..8 at y 0 and the right column is x
  // 9, y 0..9.
  canvas.brush = Brush{topLeft, BrushStyle::solid};
  canvas.fillRect(Rect{r.left, r.top, r.right - 1, r.top + 1});
  canvas.fillRect(Rect{r.left, r.top, r.left + 1, r.bottom - 1});
  // Only the colour changes, so the solid style set above still applies.
  canvas.brush.colour = bottomRight;
  canvas.fillRect(Rect{r.left, r.bottom - 1, r.right, r.bottom});
  canvas.fillRect(Rect{r.right - 1, r.top, r.right, r.bottom});
}

Rect inset(Rect r, int d) {
  // Shrinks the rectangle by d on every side; inset(r, 1) is the ring just inside the outer frame.
  return Rect{r.left + d, r.top + d, r.right - d, r.bottom - d};
}

void fill(Canvas& canvas, Rect r, Colour c) {
  // A whole Brush is assigned so that the clear style left behind by text drawing is replaced.
  canvas.brush = Brush{c, BrushStyle::solid};
  canvas.fillRect(r);
}

void centredText(Canvas& canvas, Rect r, const std::string& text) {
  canvas.font = Font{};
  // With a clear brush the text is drawn without a background box, so the fill shows through.
  canvas.brush.style = BrushStyle::clear;
  const Size size = canvas.textExtent(text);
  // Centres by halving the spare room with integer division; a 100-pixel width and a 40-pixel text
  // start at r.left + 30.
  canvas.textOut(r.left + (r.width() - size.width) / 2, r.top + (r.height() - size.height) / 2,
                 text);
}

}  // namespace

void Panel::paintBackground(Canvas& canvas) {
  const Rect client{0, 0, width(), height()};
  fill(canvas, client, colour);
  // Highlight above and shadow below give a raised panel; without a bevel only the fill and
  // caption are drawn.
  if (bevel) frame3d(canvas, client, colours::buttonHighlight, colours::buttonShadow);
  if (!caption.empty()) centredText(canvas, client, caption);
}

void EditBox::paint(Canvas& canvas) {
  const Rect client{0, 0, width(), height()};
  fill(canvas, client, colours::windowBackground);
  // Shadow outside and highlight inside make the field look sunken, with a darker inner ring.
  frame3d(canvas, client, colours::buttonShadow, colours::buttonHighlight);
  frame3d(canvas, inset(client, 1), darkShadow, colours::buttonFace);
  canvas.font = Font{};
  canvas.brush.style = BrushStyle::clear;
  // Text starts at x = 4, past the two frame pixels, and is centred only vertically.
  canvas.textOut(4, (height() - canvas.textExtent(text).height) / 2, text);
}

void PushButton::paint(Canvas& canvas) {
  const Rect client{0, 0, width(), height()};
  fill(canvas, client, colours::buttonFace);
  // Highlight and dark shadow outside, face and shadow inside give the raised button.
  frame3d(canvas, client, colours::buttonHighlight, darkShadow);
  frame3d(canvas, inset(client, 1), colours::buttonFace, colours::buttonShadow);
  centredText(canvas, client, caption);
}

}  // namespace vd
