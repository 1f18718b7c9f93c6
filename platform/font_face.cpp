#include "platform/font_face.h"

#include <QByteArray>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QRawFont>
#include <QString>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>

#include "platform/text_encoding.h"

namespace vd {
namespace {

constexpr int defaultHeight = -11;
constexpr int largestHeight = 1000;

// Ascent and descent as fractions of the em size.
struct Proportions {
  double ascent = 0;
  double descent = 0;
};

int uint16At(const QByteArray& table, int offset) {
  return (static_cast<unsigned char>(table[offset]) << 8) |
         static_cast<unsigned char>(table[offset + 1]);
}

// The cell the original platform uses: the font's Windows ascent and descent (OS/2 table),
// or what Qt reports when the font has no such table.
Proportions cellProportions(QFont font) {
  constexpr int usWinAscent = 74;
  constexpr int usWinDescent = 76;
  constexpr int referencePixels = 100;
  font.setPixelSize(referencePixels);
  const QRawFont raw = QRawFont::fromFont(font);
  const QByteArray os2 = raw.isValid() ? raw.fontTable("OS/2") : QByteArray();
  if (os2.size() >= usWinDescent + 2 && raw.unitsPerEm() > 0) {
    return {uint16At(os2, usWinAscent) / raw.unitsPerEm(),
            uint16At(os2, usWinDescent) / raw.unitsPerEm()};
  }
  const QFontMetricsF m(font);
  return {m.ascent() / referencePixels, m.descent() / referencePixels};
}

// The raw font that draws `q` as text layout resolves it (emboldened where the family has no
// bold face of its own).
QRawFont rawFontOf(const QFont& q) {
  QTextLayout layout(QStringLiteral("x"), q);
  layout.beginLayout();
  layout.createLine();
  layout.endLayout();
  const auto runs = layout.glyphRuns();
  return runs.isEmpty() ? QRawFont::fromFont(q) : runs.front().rawFont();
}

double advanceIn(const QRawFont& font, QChar ch) {
  const auto glyphs = font.glyphIndexesForString(QString(ch));
  if (glyphs.isEmpty()) return 0;
  return font.advancesForGlyphIndexes(glyphs).front().x();
}

int rounded(double v) {
  return static_cast<int>(std::lround(v));
}

std::unique_ptr<FontFace> makeFace(const Font& font) {
  auto face = std::make_unique<FontFace>();
  QFont& q = face->qfont;
  q.setFamily(QString::fromStdString(resolvedFontFamily(font.name)));
  q.setBold(font.style.bold);
  q.setItalic(font.style.italic);
  q.setKerning(false);
  q.setHintingPreference(QFont::PreferVerticalHinting);

  const int height =
      std::clamp(font.height == 0 ? defaultHeight : font.height, -largestHeight, largestHeight);
  const Proportions p = cellProportions(q);
  const double cell = std::max(p.ascent + p.descent, 0.01);
  if (height < 0) {
    // The height of the characters: the em size.
    q.setPixelSize(-height);
    face->ascent = rounded(p.ascent * -height);
    face->descent = rounded(p.descent * -height);
  } else {
    // The height of the cell: the em size that makes ascent plus descent that tall.
    q.setPixelSize(std::max(1, rounded(height / cell)));
    face->ascent = rounded(height * p.ascent / cell);
    face->descent = height - face->ascent;
  }

  const QFontMetricsF m(q);
  face->underlineOffset = std::max(1, rounded(m.underlinePos()));
  face->strikeoutOffset = rounded(m.strikeOutPos());
  face->lineThickness = std::max(1, rounded(m.lineWidth()));
  face->rawFont = rawFontOf(q);
  const QString metricsFile = metricsFileFor(q.family(), font.style.bold);
  const QRawFont metrics = metricsFile.isEmpty()
                               ? QRawFont()
                               : QRawFont(metricsFile, q.pixelSize(), q.hintingPreference());
  face->spreadsGlyphs = metrics.isValid();
  for (int b = 0x20; b < 256; ++b) {
    const QChar ch = unicodeOf(static_cast<unsigned char>(b));
    face->advances[b] =
        rounded(metrics.isValid() ? advanceIn(metrics, ch) : m.horizontalAdvance(ch));
    face->drawnAdvances[b] = advanceIn(face->rawFont, ch);
    const auto glyph = face->rawFont.glyphIndexesForString(QString(ch));
    face->glyphs[b] = ch == u' ' || glyph.isEmpty() ? 0 : glyph.front();
  }
  return face;
}

}  // namespace

int FontFace::width(std::string_view cp1250) const {
  int w = 0;
  for (const char c : cp1250) w += advances[static_cast<unsigned char>(c)];
  return w;
}

const FontFace& fontFace(const Font& font) {
  using Key = std::tuple<std::string, int, bool, bool>;
  static std::map<Key, std::unique_ptr<FontFace>> cache;
  const Key key{font.name, font.height, font.style.bold, font.style.italic};
  auto it = cache.find(key);
  if (it == cache.end()) it = cache.emplace(key, makeFace(font)).first;
  return *it->second;
}

QChar unicodeOf(unsigned char cp1250) {
  static const auto table = [] {
    std::array<QChar, 256> t{};
    for (int b = 0; b < 256; ++b) {
      const QString s = QString::fromStdString(cp1250ToUtf8(std::string(1, static_cast<char>(b))));
      t[b] = s.isEmpty() ? QChar(QChar::ReplacementCharacter) : s.at(0);
    }
    return t;
  }();
  return table[cp1250];
}

}  // namespace vd
