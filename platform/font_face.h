#pragma once

#include <QChar>
#include <QFont>
#include <QFontMetricsF>
#include <QRawFont>
#include <QString>
#include <array>
#include <optional>
#include <string_view>

#include "platform/font.h"

namespace vd {

// A title font made concrete: the Qt font that draws it and the metrics the original platform
// reports for it, in whole pixels. Every text is measured and drawn character by character with
// these advances, so what is measured is exactly what is drawn. A character is measured when it is
// first asked for: measuring means loading its glyph, and a page uses few of the 224 characters.
class FontFace {
 public:
  // `height` as a title gives it: negative for the characters' height, positive for the cell's.
  FontFace(const QString& family, int height, bool bold, bool italic);

  QFont qfont;
  int ascent = 0;           // baseline below the top of the character cell
  int descent = 0;          // cell bottom below the baseline
  int underlineOffset = 0;  // below the baseline
  int strikeoutOffset = 0;  // above the baseline
  int lineThickness = 1;
  // A face whose glyphs are drawn with narrower outlines than its advances were measured for
  // (bold Tahoma) spreads each word's spare room evenly over its letters; `drawnAdvance` is the
  // advance of the outline drawn.
  bool spreadsGlyphs = false;
  QRawFont rawFont;  // draws the glyphs

  int height() const { return ascent + descent; }
  int width(std::string_view cp1250) const;
  // Per code page 1250 byte: the advance, the drawn outline's advance, and the glyph index in
  // `rawFont` (0 for none).
  int advance(unsigned char cp1250) const { return measured(cp1250).advance; }
  double drawnAdvance(unsigned char cp1250) const { return measured(cp1250).drawnAdvance; }
  quint32 glyph(unsigned char cp1250) const { return measured(cp1250).glyph; }

 private:
  struct Character {
    bool known = false;
    int advance = 0;
    double drawnAdvance = 0;
    quint32 glyph = 0;
  };
  const Character& measured(unsigned char cp1250) const {
    const Character& c = characters_[cp1250];
    return c.known ? c : measure(cp1250);
  }
  const Character& measure(unsigned char cp1250) const;

  std::optional<QFontMetricsF> metrics_;  // of `qfont`
  QRawFont advanceFont_;                  // the font file whose advances the face takes, if any
  mutable std::array<Character, 256> characters_{};
};

// The face of a font (cached; the GUI must be running).
const FontFace& fontFace(const Font& font);

// The font file whose advances a face takes when the family draws it with other outlines (the
// clone of bold Tahoma has the right advances but regular-weight outlines); empty when none.
QString metricsFileFor(const QString& family, bool bold);

// The Unicode character of a code page 1250 byte.
QChar unicodeOf(unsigned char cp1250);

}  // namespace vd
