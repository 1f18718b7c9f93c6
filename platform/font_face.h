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
// first asked for (measuring means loading its glyph, and a page uses few of the 224 characters),
// and what only drawing needs when the face first draws (a face may only ever measure, as the
// passing fonts of a label whose font is set one property at a time).
class FontFace {
 public:
  // `height` as a title gives it: negative for the characters' height, positive for the cell's.
  FontFace(const QString& family, int height, bool bold, bool italic);

  QFont qfont;
  int ascent = 0;   // baseline below the top of the character cell
  int descent = 0;  // cell bottom below the baseline
  // A face whose glyphs are drawn with narrower outlines than its advances were measured for
  // (bold Tahoma) spreads each word's spare room evenly over its letters; `drawnAdvance` is the
  // advance of the outline drawn.
  bool spreadsGlyphs = false;

  int height() const { return ascent + descent; }
  int width(std::string_view cp1250) const;
  // The advance of a code page 1250 byte.
  int advance(unsigned char cp1250) const {
    const Measured& m = measured_[cp1250];
    return m.known ? m.advance : measureAdvance(cp1250);
  }

  // What only drawing needs, worked out when the face first draws.
  struct Drawing {
    QRawFont rawFont;         // draws the glyphs
    int underlineOffset = 0;  // below the baseline
    int strikeoutOffset = 0;  // above the baseline
    int lineThickness = 1;
  };
  const Drawing& drawing() const;
  // Per code page 1250 byte: the drawn outline's advance, and its glyph in `drawing().rawFont`
  // (0 for none).
  double drawnAdvance(unsigned char cp1250) const { return drawn(cp1250).advance; }
  quint32 glyph(unsigned char cp1250) const { return drawn(cp1250).glyph; }

 private:
  struct Measured {
    bool known = false;
    int advance = 0;
  };
  struct Drawn {
    bool known = false;
    double advance = 0;
    quint32 glyph = 0;
  };
  int measureAdvance(unsigned char cp1250) const;
  const Drawn& drawn(unsigned char cp1250) const;

  std::optional<QFontMetricsF> metrics_;  // of `qfont`
  QRawFont advanceFont_;                  // the font file whose advances the face takes, if any
  mutable std::optional<Drawing> drawing_;
  mutable std::array<Measured, 256> measured_{};
  mutable std::array<Drawn, 256> drawn_{};
};

// The face of a font (cached; the GUI must be running).
const FontFace& fontFace(const Font& font);

// The font file whose advances a face takes when the family draws it with other outlines (the
// clone of bold Tahoma has the right advances but regular-weight outlines); empty when none.
QString metricsFileFor(const QString& family, bool bold);

// The Unicode character of a code page 1250 byte.
QChar unicodeOf(unsigned char cp1250);

}  // namespace vd
