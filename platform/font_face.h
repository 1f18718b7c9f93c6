#pragma once

#include <QChar>
#include <QFont>
#include <QRawFont>
#include <array>
#include <string_view>

#include "platform/font.h"

namespace vd {

// A title font made concrete: the Qt font that draws it and the metrics the original platform
// reports for it, in whole pixels. Every text is measured and drawn character by character with
// these advances, so what is measured is exactly what is drawn.
struct FontFace {
  QFont qfont;
  int ascent = 0;           // baseline below the top of the character cell
  int descent = 0;          // cell bottom below the baseline
  int underlineOffset = 0;  // below the baseline
  int strikeoutOffset = 0;  // above the baseline
  int lineThickness = 1;
  std::array<int, 256> advances{};  // per code page 1250 byte
  // A face whose glyphs are drawn with narrower outlines than its advances were measured for
  // (bold Tahoma) spreads each word's spare room evenly over its letters; `drawnAdvances` are
  // the advances of the outlines drawn.
  bool spreadsGlyphs = false;
  std::array<double, 256> drawnAdvances{};
  QRawFont rawFont;                   // draws the glyphs
  std::array<quint32, 256> glyphs{};  // glyph index per code page 1250 byte; 0 for none

  int height() const { return ascent + descent; }
  int width(std::string_view cp1250) const;
};

// The face of a font (cached; the GUI must be running).
const FontFace& fontFace(const Font& font);

// The font file whose advances a face takes when the family draws it with other outlines (the
// clone of bold Tahoma has the right advances but regular-weight outlines); empty when none.
QString metricsFileFor(const QString& family, bool bold);

// The Unicode character of a code page 1250 byte.
QChar unicodeOf(unsigned char cp1250);

}  // namespace vd
