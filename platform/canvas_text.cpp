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

bool isBlank(char c) {
  return c == ' ' || c == '\xa0';
}

// The x of every character's glyph for characters that start at `x` and advance by
// `advanceOf(i)`. A face that draws narrower outlines than its advances spreads the spare room
// of each word evenly over the word's letters (half a share before the first letter, half after
// the last), so no gap opens after the letters whose advances grew most.
template <class AdvanceOf>
std::vector<double> glyphPositions(const FontFace& face, int x, std::string_view text,
                                   AdvanceOf advanceOf) {
  std::vector<double> positions(text.size());
  int penX = x;
  for (std::size_t i = 0; i < text.size();) {
    std::size_t end = i + 1;
    while (end < text.size() && !isBlank(text[end]) && !isBlank(text[i])) ++end;
    int width = 0;
    double drawn = 0;
    for (std::size_t k = i; k < end; ++k) {
      width += advanceOf(k);
      drawn += face.drawnAdvance(static_cast<unsigned char>(text[k]));
    }
    const double share = face.spreadsGlyphs ? (width - drawn) / static_cast<double>(end - i) : 0;
    double glyphX = penX + share / 2;
    for (std::size_t k = i; k < end; ++k) {
      positions[k] = face.spreadsGlyphs ? glyphX : penX;
      glyphX += face.drawnAdvance(static_cast<unsigned char>(text[k])) + share;
      penX += advanceOf(k);
    }
    i = end;
  }
  return positions;
}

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
  const std::vector<double> glyphX = glyphPositions(face, x, text, advanceOf);
  QList<quint32> glyphs;
  QList<QPointF> positions;
  int penX = x;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (const quint32 glyph = face.glyph(static_cast<unsigned char>(text[i])); glyph != 0) {
      glyphs.push_back(glyph);
      positions.push_back(QPointF(glyphX[i], baseline));
    }
    penX += advanceOf(i);
  }
  const FontFace::Drawing& drawing = face.drawing();
  QGlyphRun run;
  run.setRawFont(drawing.rawFont);
  run.setGlyphIndexes(glyphs);
  run.setPositions(positions);
  painter.drawGlyphRun(QPointF(0, 0), run);
  const int half = drawing.lineThickness / 2;
  if (font.style.underline) {
    painter.fillRect(x, baseline + drawing.underlineOffset - half, penX - x, drawing.lineThickness,
                     colour);
  }
  if (font.style.strikeout) {
    painter.fillRect(x, baseline - drawing.strikeoutOffset - half, penX - x, drawing.lineThickness,
                     colour);
  }
}

}  // namespace

void Canvas::textOut(int x, int y, std::string_view text) {
  const FontFace& face = fontFace(font);
  fillRect(Rect{x, y, x + face.width(text), y + face.height()});
  drawCharacters(*impl_, font, x, y, text,
                 [&](std::size_t i) { return face.advance(static_cast<unsigned char>(text[i])); });
}

void Canvas::textOutAdvances(int x, int y, std::string_view text,
                             const std::vector<int>& advances) {
  const FontFace& face = fontFace(font);
  drawCharacters(*impl_, font, x, y, text, [&](std::size_t i) {
    return i < advances.size() ? advances[i] : face.advance(static_cast<unsigned char>(text[i]));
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
    total += face.advance(static_cast<unsigned char>(ch));
    extents.push_back(total);
  }
  return extents;
}

}  // namespace vd
