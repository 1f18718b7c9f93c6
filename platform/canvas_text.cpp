#include <QColor>
#include <QGlyphRun>
#include <QImage>
#include <QList>
#include <QPainter>
#include <vector>

#include "platform/canvas.h"
#include "platform/canvas_impl.h"
#include "platform/font_face.h"

// Text on the canvas. Characters are placed one by one at whole-pixel advances, the way the
// original platform measures them, so measuring and drawing always agree.

namespace vd {
namespace {

// Draws the characters with their cell's top-left at (x, y); character i advances by
// `advanceOf(i)`. Underline and strikeout run under the whole text.
template <class AdvanceOf>
void drawCharacters(CanvasState& c, const Font& font, int x, int y, std::string_view text,
                    AdvanceOf advanceOf) {
  const Rect area = c.area();
  if (area.empty() || text.empty()) return;
  const FontFace& face = fontFace(font);
  QImage image(reinterpret_cast<uchar*>(c.target.data()), c.target.width(), c.target.height(),
               c.target.width() * 4, QImage::Format_ARGB32);
  QPainter painter(&image);
  painter.setClipRect(area.left, area.top, area.width(), area.height());
  painter.translate(c.origin.x, c.origin.y);
  painter.setFont(face.qfont);
  const QColor colour(redOf(font.colour), greenOf(font.colour), blueOf(font.colour));
  painter.setPen(colour);
  const int baseline = y + face.ascent;
  QList<quint32> glyphs;
  QList<QPointF> positions;
  int penX = x;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const quint32 glyph = face.glyphs[static_cast<unsigned char>(text[i])];
    if (glyph != 0) {
      glyphs.push_back(glyph);
      positions.push_back(QPointF(penX, baseline));
    }
    penX += advanceOf(i);
  }
  QGlyphRun run;
  run.setRawFont(face.rawFont);
  run.setGlyphIndexes(glyphs);
  run.setPositions(positions);
  painter.drawGlyphRun(QPointF(0, 0), run);
  const int half = face.lineThickness / 2;
  if (font.style.underline) {
    painter.fillRect(x, baseline + face.underlineOffset - half, penX - x, face.lineThickness,
                     colour);
  }
  if (font.style.strikeout) {
    painter.fillRect(x, baseline - face.strikeoutOffset - half, penX - x, face.lineThickness,
                     colour);
  }
}

}  // namespace

void Canvas::textOut(int x, int y, std::string_view text) {
  const FontFace& face = fontFace(font);
  fillRect(Rect{x, y, x + face.width(text), y + face.height()});
  drawCharacters(*impl_, font, x, y, text,
                 [&](std::size_t i) { return face.advances[static_cast<unsigned char>(text[i])]; });
}

void Canvas::textOutAdvances(int x, int y, std::string_view text,
                             const std::vector<int>& advances) {
  const FontFace& face = fontFace(font);
  drawCharacters(*impl_, font, x, y, text, [&](std::size_t i) {
    return i < advances.size() ? advances[i] : face.advances[static_cast<unsigned char>(text[i])];
  });
}

Size Canvas::textExtent(std::string_view text) const {
  return vd::textExtent(font, text);
}

Size textExtent(const Font& font, std::string_view text) {
  const FontFace& face = fontFace(font);
  return Size{face.width(text), face.height()};
}

std::vector<int> characterExtents(const Font& font, std::string_view text) {
  const FontFace& face = fontFace(font);
  std::vector<int> extents;
  extents.reserve(text.size());
  int total = 0;
  for (const char ch : text) {
    total += face.advances[static_cast<unsigned char>(ch)];
    extents.push_back(total);
  }
  return extents;
}

}  // namespace vd
