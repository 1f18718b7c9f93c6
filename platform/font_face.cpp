#include "platform/font_face.h"

#include <QByteArray>
#include <QFile>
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

// The cell the original platform uses: the font's Windows ascent and descent (OS/2 table, the
// same at any size), or what Qt reports at a large size when the font has no such table.
Proportions readCellProportions(QFont font) {
  constexpr int usWinAscent = 74;
  constexpr int usWinDescent = 76;
  constexpr int referencePixels = 100;
  const QRawFont raw = QRawFont::fromFont(font);
  const QByteArray os2 = raw.isValid() ? raw.fontTable("OS/2") : QByteArray();
  if (os2.size() >= usWinDescent + 2 && raw.unitsPerEm() > 0) {
    return {uint16At(os2, usWinAscent) / raw.unitsPerEm(),
            uint16At(os2, usWinDescent) / raw.unitsPerEm()};
  }
  font.setPixelSize(referencePixels);
  const QFontMetricsF m(font);
  return {m.ascent() / referencePixels, m.descent() / referencePixels};
}

// The same for every size of a family's style; looked up once.
Proportions cellProportions(const QFont& font) {
  using Key = std::tuple<QString, bool, bool>;
  static std::map<Key, Proportions> known;
  const Key key{font.family(), font.bold(), font.italic()};
  auto it = known.find(key);
  if (it == known.end()) it = known.emplace(key, readCellProportions(font)).first;
  return it->second;
}

// The bytes of a font file, read once (empty when it cannot be read).
const QByteArray& fontFileBytes(const QString& path) {
  static std::map<QString, QByteArray> files;
  auto it = files.find(path);
  if (it == files.end()) {
    QFile file(path);
    it = files.emplace(path, file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray()).first;
  }
  return it->second;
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

}  // namespace

FontFace::FontFace(const QString& family, int height, bool bold, bool italic) {
  QFont& q = qfont;
  q.setFamily(family);
  q.setBold(bold);
  q.setItalic(italic);
  q.setKerning(false);
  q.setHintingPreference(QFont::PreferVerticalHinting);

  // A negative height is the em size itself: the proportions then come from the font at that
  // size, which measuring loads anyway.
  if (height < 0) q.setPixelSize(-height);
  const Proportions p = cellProportions(q);
  if (height < 0) {
    ascent = rounded(p.ascent * -height);
    descent = rounded(p.descent * -height);
  } else {
    // The height of the cell: the em size that makes ascent plus descent that tall.
    const double cell = std::max(p.ascent + p.descent, 0.01);
    q.setPixelSize(std::max(1, rounded(height / cell)));
    ascent = rounded(height * p.ascent / cell);
    descent = height - ascent;
  }
  metrics_.emplace(q);
  const QString metricsFile = metricsFileFor(q.family(), bold);
  if (!metricsFile.isEmpty())
    advanceFont_ = QRawFont(fontFileBytes(metricsFile), q.pixelSize(), q.hintingPreference());
  spreadsGlyphs = advanceFont_.isValid();
}

const FontFace::Drawing& FontFace::drawing() const {
  if (!drawing_) {
    drawing_ =
        Drawing{rawFontOf(qfont), std::max(1, rounded(metrics_->underlinePos())),
                rounded(metrics_->strikeOutPos()), std::max(1, rounded(metrics_->lineWidth()))};
  }
  return *drawing_;
}

int FontFace::measureAdvance(unsigned char cp1250) const {
  Measured& m = measured_[cp1250];
  m.known = true;
  if (cp1250 >= 0x20) {  // control characters take no room
    const QChar ch = unicodeOf(cp1250);
    m.advance =
        rounded(spreadsGlyphs ? advanceIn(advanceFont_, ch) : metrics_->horizontalAdvance(ch));
  }
  return m.advance;
}

const FontFace::Drawn& FontFace::drawn(unsigned char cp1250) const {
  Drawn& d = drawn_[cp1250];
  if (d.known) return d;
  d.known = true;
  if (cp1250 < 0x20) return d;
  const QChar ch = unicodeOf(cp1250);
  const QRawFont& raw = drawing().rawFont;
  d.advance = advanceIn(raw, ch);
  const auto glyphs = raw.glyphIndexesForString(QString(ch));
  d.glyph = ch == u' ' || glyphs.isEmpty() ? 0 : glyphs.front();
  return d;
}

int FontFace::width(std::string_view cp1250) const {
  int w = 0;
  for (const char c : cp1250) w += advance(static_cast<unsigned char>(c));
  return w;
}

const FontFace& fontFace(const Font& font) {
  // Title font names that resolve to the same family share its faces.
  static std::map<std::string, QString> families;
  auto family = families.find(font.name);
  if (family == families.end())
    family =
        families.emplace(font.name, QString::fromStdString(resolvedFontFamily(font.name))).first;
  const int height =
      std::clamp(font.height == 0 ? defaultHeight : font.height, -largestHeight, largestHeight);
  using Key = std::tuple<QString, int, bool, bool>;
  // Never destroyed: a face's Qt fonts must not be released at exit after the toolkit's own
  // state, which static destruction may already have taken down.
  static auto& cache = *new std::map<Key, std::unique_ptr<FontFace>>;
  const Key key{family->second, height, font.style.bold, font.style.italic};
  auto it = cache.find(key);
  if (it == cache.end()) {
    it = cache
             .emplace(key, std::make_unique<FontFace>(family->second, height, font.style.bold,
                                                      font.style.italic))
             .first;
  }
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
