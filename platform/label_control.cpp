/*
 * Draws a label's caption line by line, aligned left, right or centre and placed at the top,
 * centre or bottom, and resizes the label to its text when auto size is on. Setters that change
 * measurement call adjustBounds before invalidate. paint measures the lines again through
 * labelLines, and doDrawText draws them, embossed when the label is disabled.
 */
#include <algorithm>

#include "platform/controls.h"
#include "platform/font_face.h"
#include "platform/label_layout.h"

namespace vd {
namespace {

int lineHeight(const Font& font) {
  return fontFace(font).height();
}

int lineX(Alignment alignment, const Rect& rect, int lineWidth) {
  switch (alignment) {
    case Alignment::right:
      return rect.right - lineWidth;
    case Alignment::centre:
      // Example: rect width 100 and line width 40 give x = left + 30.
      return rect.left + (rect.width() - lineWidth) / 2;
    case Alignment::left:
      break;
  }
  return rect.left;
}

void drawLines(Canvas& canvas, const std::vector<std::string>& lines, Alignment alignment,
               Rect rect) {
  const int h = lineHeight(canvas.font);
  for (std::size_t k = 0; k < lines.size(); ++k) {
    const int x = lineX(alignment, rect, textExtent(canvas.font, lines[k]).width);
    canvas.textOut(x, rect.top + static_cast<int>(k) * h, lines[k]);
  }
}

}  // namespace

void LabelControl::setCaption(std::string caption) {
  caption_ = std::move(caption);
  adjustBounds();
  invalidate();
}

void LabelControl::setFont(const Font& font) {
  font_ = font;
  adjustBounds();
  invalidate();
}

void LabelControl::setAutoSize(bool on) {
  if (autoSize_ == on) return;
  autoSize_ = on;
  adjustBounds();
}

void LabelControl::setWordWrap(bool on) {
  if (wordWrap_ == on) return;
  wordWrap_ = on;
  adjustBounds();
  invalidate();
}

void LabelControl::setAlignment(Alignment a) {
  alignment_ = a;
  invalidate();
}

void LabelControl::setLayout(Layout l) {
  layout_ = l;
  invalidate();
}

void LabelControl::setTransparent(bool on) {
  transparent_ = on;
  invalidate();
}

void LabelControl::paint(Canvas& canvas) {
  const Rect client{0, 0, width(), height()};
  if (!transparent_) {
    canvas.brush = Brush{colour, BrushStyle::solid};
    canvas.fillRect(client);
  }
  Rect rect = client;
  if (layout_ != Layout::top) {
    // Lines are counted at the client width, the same width doDrawText wraps at, so the offset
    // matches what is drawn.
    const int textHeight =
        static_cast<int>(labelLines(font_, caption_, wordWrap_, client.width()).size()) *
        lineHeight(font_);
    const int space = client.height() - textHeight;
    // Example: height 60 and two lines of 15 leave a space of 30, so bottom shifts by 30 and
    // centre by 15. Text taller than the label gives a negative shift.
    rect = rect.translated(0, layout_ == Layout::bottom ? space : space / 2);
  }
  doDrawText(canvas, rect);
}

void LabelControl::doDrawText(Canvas& canvas, Rect rect) {
  const auto lines = labelLines(font_, caption_, wordWrap_, rect.width());
  canvas.font = font_;
  canvas.brush.style = BrushStyle::clear;
  if (enabled()) {
    drawLines(canvas, lines, alignment_, rect);
    return;
  }
  // Disabled text is drawn twice: a highlight copy one pixel down and right, then the shadow copy
  // over it.
  canvas.font.colour = colours::buttonHighlight;
  drawLines(canvas, lines, alignment_, rect.translated(1, 1));
  canvas.font.colour = colours::buttonShadow;
  drawLines(canvas, lines, alignment_, rect);
}

void LabelControl::adjustBounds() {
  if (!autoSize_) return;
  // An empty caption measures as one space, so the label keeps one line's height.
  const auto lines = labelLines(font_, caption_.empty() ? " " : caption_, wordWrap_, width());
  int textWidth = 0;
  for (const auto& line : lines) textWidth = std::max(textWidth, textExtent(font_, line).width);
  // With word wrap the width stays and only the height follows the lines. Without it, the widest
  // line sets the width.
  const int newWidth = wordWrap_ ? width() : textWidth;
  // Right-aligned labels keep their right edge: left moves by the change in width.
  const int newLeft = alignment_ == Alignment::right ? left() + width() - newWidth : left();
  setBounds(newLeft, top(), newWidth, static_cast<int>(lines.size()) * lineHeight(font_));
}

}  // namespace vd
