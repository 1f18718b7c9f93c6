/*
 * Draws capital-only text with a built-in stroke font. decode turns UTF-8 into code points, and
 * letterOf maps each one to a base capital and an optional accent. glyphOf finds the base's
 * strokes, and strokeText scales the 10-unit glyph grid to the requested height and strokes each
 * polyline. strokeTextWidth walks the same path without drawing, so both must skip the same
 * characters and advance by the same amount, or centred text will drift.
 */
#include "tools/demo_title/stroke_font.h"

#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

namespace vd::demo {

namespace {

// Glyphs on a grid 10 units high (y down from the top of the capitals); each stroke is a list of
// points.
struct Glyph {
  char32_t letter;
  // Advance in grid units before the gap. It is 0 for single-column marks such as I, '.' and '!',
  // which then advance by kGap alone.
  double width;
  std::vector<Polygon> strokes;
};

// Built once on the first call and then reused; glyphOf scans it in order.
const std::vector<Glyph>& glyphs() {
  static const std::vector<Glyph> all = {
      {U'A', 6, {{{0, 10}, {3, 0}, {6, 10}}, {{1.1, 6.5}, {4.9, 6.5}}}},
      {U'B',
       6,
       {{{0, 10}, {0, 0}, {4, 0}, {5.5, 1.2}, {5.5, 3.8}, {4, 5}, {0, 5}},
        {{4, 5}, {6, 6.3}, {6, 8.7}, {4.5, 10}, {0, 10}}}},
      {U'C', 6, {{{6, 1.8}, {4.5, 0}, {1.5, 0}, {0, 2}, {0, 8}, {1.5, 10}, {4.5, 10}, {6, 8.2}}}},
      {U'D', 6, {{{0, 0}, {0, 10}, {3.5, 10}, {6, 7.5}, {6, 2.5}, {3.5, 0}, {0, 0}}}},
      {U'E', 5.5, {{{5.5, 0}, {0, 0}, {0, 10}, {5.5, 10}}, {{0, 5}, {4.5, 5}}}},
      {U'F', 5.5, {{{5.5, 0}, {0, 0}, {0, 10}}, {{0, 5}, {4.5, 5}}}},
      {U'G',
       6,
       {{{6, 1.8},
         {4.5, 0},
         {1.5, 0},
         {0, 2},
         {0, 8},
         {1.5, 10},
         {4.5, 10},
         {6, 8.5},
         {6, 5.5},
         {3.5, 5.5}}}},
      {U'H', 6, {{{0, 0}, {0, 10}}, {{6, 0}, {6, 10}}, {{0, 5}, {6, 5}}}},
      {U'I', 0, {{{0, 0}, {0, 10}}}},
      {U'J', 5, {{{5, 0}, {5, 8}, {3.5, 10}, {1.5, 10}, {0, 8.5}}}},
      {U'K', 6, {{{0, 0}, {0, 10}}, {{6, 0}, {0, 6.5}}, {{2.2, 4.6}, {6, 10}}}},
      {U'L', 5.5, {{{0, 0}, {0, 10}, {5.5, 10}}}},
      {U'M', 7, {{{0, 10}, {0, 0}, {3.5, 6.5}, {7, 0}, {7, 10}}}},
      {U'N', 6, {{{0, 10}, {0, 0}, {6, 10}, {6, 0}}}},
      {U'O',
       6.5,
       {{{1.6, 0}, {4.9, 0}, {6.5, 2}, {6.5, 8}, {4.9, 10}, {1.6, 10}, {0, 8}, {0, 2}, {1.6, 0}}}},
      {U'P', 6, {{{0, 10}, {0, 0}, {4.5, 0}, {6, 1.5}, {6, 3.7}, {4.5, 5.2}, {0, 5.2}}}},
      {U'R',
       6,
       {{{0, 10}, {0, 0}, {4.5, 0}, {6, 1.5}, {6, 3.7}, {4.5, 5.2}, {0, 5.2}},
        {{3, 5.2}, {6, 10}}}},
      {U'S',
       6,
       {{{6, 1.6},
         {4.5, 0},
         {1.5, 0},
         {0, 1.5},
         {0, 3.5},
         {1.5, 4.8},
         {4.5, 5.2},
         {6, 6.5},
         {6, 8.5},
         {4.5, 10},
         {1.5, 10},
         {0, 8.4}}}},
      {U'T', 6, {{{0, 0}, {6, 0}}, {{3, 0}, {3, 10}}}},
      {U'U', 6, {{{0, 0}, {0, 8}, {1.5, 10}, {4.5, 10}, {6, 8}, {6, 0}}}},
      {U'V', 6, {{{0, 0}, {3, 10}, {6, 0}}}},
      {U'W', 8, {{{0, 0}, {2, 10}, {4, 3}, {6, 10}, {8, 0}}}},
      {U'X', 6, {{{0, 0}, {6, 10}}, {{6, 0}, {0, 10}}}},
      {U'Y', 6, {{{0, 0}, {3, 5}, {6, 0}}, {{3, 5}, {3, 10}}}},
      {U'Z', 6, {{{0, 0}, {6, 0}, {0, 10}, {6, 10}}}},
      {U'-', 4, {{{0.5, 5.5}, {3.5, 5.5}}}},
      {U'.', 0, {{{0, 9.6}, {0, 10}}}},
      {U',', 0, {{{0.3, 9.4}, {-0.6, 11.6}}}},
      {U'?',
       5,
       {{{0, 2}, {1.2, 0}, {3.8, 0}, {5, 1.5}, {5, 3.2}, {2.5, 5.2}, {2.5, 7}},
        {{2.5, 9.6}, {2.5, 10}}}},
      {U'!', 0, {{{0, 0}, {0, 7}}, {{0, 9.6}, {0, 10}}}},
      {U' ', 2.5, {}},
  };
  return all;
}

enum class Accent { none, acute, caron, ring };

struct Letter {
  char32_t base;
  Accent accent;
};

// Small letters become capitals; Czech letters are a capital and an accent.
Letter letterOf(char32_t c) {
  struct Accented {
    char32_t small, capital, base;
    Accent accent;
  };
  static constexpr Accented accented[] = {
      {U'á', U'Á', U'A', Accent::acute}, {U'é', U'É', U'E', Accent::acute},
      {U'í', U'Í', U'I', Accent::acute}, {U'ó', U'Ó', U'O', Accent::acute},
      {U'ú', U'Ú', U'U', Accent::acute}, {U'ý', U'Ý', U'Y', Accent::acute},
      {U'ů', U'Ů', U'U', Accent::ring},  {U'č', U'Č', U'C', Accent::caron},
      {U'ď', U'Ď', U'D', Accent::caron}, {U'ě', U'Ě', U'E', Accent::caron},
      {U'ň', U'Ň', U'N', Accent::caron}, {U'ř', U'Ř', U'R', Accent::caron},
      {U'š', U'Š', U'S', Accent::caron}, {U'ť', U'Ť', U'T', Accent::caron},
      {U'ž', U'Ž', U'Z', Accent::caron},
  };
  // The accented table is checked before the a-z rule because its letters lie outside a-z. The
  // small and capital form of each letter map to the same capital and accent.
  for (const Accented& a : accented) {
    if (c == a.small || c == a.capital) return {a.base, a.accent};
  }
  // Plain small letters become capitals by offset ('b' becomes 'B'). Everything else, including
  // digits and punctuation, passes through unchanged for glyphOf to accept or drop.
  if (c >= U'a' && c <= U'z') return {c - U'a' + U'A', Accent::none};
  return {c, Accent::none};
}

std::vector<char32_t> decode(std::string_view utf8) {
  std::vector<char32_t> out;
  for (std::size_t i = 0; i < utf8.size();) {
    const auto b = static_cast<unsigned char>(utf8[i]);
    // The lead byte gives the sequence length: below 0x80 one byte, below 0xE0 two, below 0xF0
    // three, otherwise four. The mask keeps its payload bits (0x1F for two bytes, 0x0F for three,
    // 0x07 for four). Example: 'č' is C4 8D, giving (0x04 << 6) | 0x0D = 0x10D.
    const int length = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
    char32_t c = length == 1 ? b : b & (0x7F >> length);
    // A sequence cut off by the end of the input keeps only the bytes present. i then steps past
    // the end, which ends the outer loop.
    for (int k = 1; k < length && i + k < utf8.size(); ++k) {
      c = (c << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
    }
    out.push_back(c);
    i += length;
  }
  return out;
}

const Glyph* glyphOf(char32_t base) {
  for (const Glyph& g : glyphs()) {
    if (g.letter == base) return &g;
  }
  return nullptr;
}

// Space between glyphs in grid units, added after every glyph; strokeTextWidth subtracts the last
// one.
constexpr double kGap = 2.2;

// Accent strokes sit above the top of the capital (negative y) and are centred on half the glyph
// width. An accent on I (width 0) is therefore centred on its stem.
Polygon accentStroke(Accent accent, double centre) {
  switch (accent) {
    case Accent::acute:
      return {{centre - 0.6, -1.2}, {centre + 1.2, -3.4}};
    case Accent::caron:
      return {{centre - 1.6, -3.4}, {centre, -1.4}, {centre + 1.6, -3.4}};
    case Accent::ring: {
      Polygon ring;
      // Eleven points from angle 0 to 2π; the last repeats the first, which closes the ring when
      // it is stroked as a polyline.
      for (int i = 0; i <= 10; ++i) {
        const double a = 2 * std::numbers::pi * i / 10;
        ring.push_back({centre + 1.5 * std::cos(a), -3.2 + 1.5 * std::sin(a)});
      }
      return ring;
    }
    case Accent::none:
      break;
  }
  return {};
}

}  // namespace

double strokeTextWidth(std::string_view utf8, double height) {
  const double unit = height / 10;
  double width = 0;
  for (char32_t c : decode(utf8)) {
    if (const Glyph* g = glyphOf(letterOf(c).base)) width += (g->width + kGap) * unit;
  }
  // Example: "IT" at height 10 adds (0 + 2.2) + (6 + 2.2) = 10.4, and removing the trailing gap
  // gives 8.2. Text with no drawable characters gives 0.
  return width > 0 ? width - kGap * unit : 0;
}

void strokeText(Raster& r, double x, double y, double height, std::string_view utf8, Paint paint) {
  const double unit = height / 10;
  // Line width grows with the text as height / 6.5 (13 px capitals give 2 px), but never drops
  // below 1.2 px.
  const double pen = std::max(1.2, height / 6.5);
  auto place = [&](PointF p, double left) { return PointF{left + p.x * unit, y + p.y * unit}; };
  for (char32_t c : decode(utf8)) {
    const Letter letter = letterOf(c);
    const Glyph* g = glyphOf(letter.base);
    if (!g) continue;
    // Copied so an accent can be appended without altering the shared glyph table.
    auto strokes = g->strokes;
    if (letter.accent != Accent::none) strokes.push_back(accentStroke(letter.accent, g->width / 2));
    for (const Polygon& stroke : strokes) {
      Polygon points;
      for (PointF p : stroke) points.push_back(place(p, x));
      r.strokePolyline(points, pen, paint);
    }
    x += (g->width + kGap) * unit;
  }
}

void strokeTextCentred(Raster& r, double cx, double cy, double height, std::string_view utf8,
                       Paint paint) {
  // Shifts left by half the measured width and up by half the cap height. Commas and accents reach
  // outside that box and are not counted.
  strokeText(r, cx - strokeTextWidth(utf8, height) / 2, cy - height / 2, height, utf8, paint);
}

}  // namespace vd::demo
