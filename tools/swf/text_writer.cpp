/*
 * Encodes glyph outlines as font tag bodies and text runs as text tag bodies. fontBody turns each
 * Glyph into a shape with glyphShape. It writes an offset table and the shapes, and for versions
 * other than 1 also a header, code table, metrics and empty bounds. textBody sizes the glyph-index
 * and advance fields from the largest values across all runs, then writes each run as a style
 * record followed by its packed glyph entries.
 */
#include "tools/swf/text_writer.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <stdexcept>

namespace vd::swf {
namespace {

// A glyph's outline as a SHAPE: one fill bit, no line bits, every contour filled.
Bytes glyphShape(const Glyph& g, double scale) {
  // One fill-index bit is enough to name fill style 1; no line-style bits are needed since no edge
  // is stroked.
  BitWriter out;
  out.bits(1, 4);
  out.bits(0, 4);
  bool first = true;
  std::int32_t x = 0, y = 0;
  for (const auto& contour : g.contours) {
    if (contour.empty()) continue;
    const auto at = [&](const Point& p) {
      return std::pair{static_cast<std::int32_t>(std::lround(p.x * scale)),
                       static_cast<std::int32_t>(std::lround(p.y * scale))};
    };
    const auto [mx, my] = at(contour.front());
    const int bits = signedBitsFor({mx, my});
    out.flag(false);
    out.bits(first ? 0x03 : 0x01, 5);  // move, and the fill on the first record
    out.bits(static_cast<std::uint32_t>(bits), 5);
    out.signedBits(mx, bits);
    out.signedBits(my, bits);
    // The 1-bit fill index, set only on the first record, selects fill style 1 after the move
    // coordinates.
    if (first) out.bits(1, 1);
    first = false;
    x = mx;
    y = my;
    // Running to size() inclusive wraps back to contour.front(), so every contour is closed; a
    // one-point contour gets a single zero-length edge.
    for (std::size_t i = 1; i <= contour.size(); ++i) {
      const auto [px, py] = at(contour[i % contour.size()]);
      const std::int32_t dx = px - x, dy = py - y;
      // The edge stores its width minus 2 in 4 bits, so the width is at least 2. The three flags
      // mark an edge, a straight one, and a general line with both dx and dy.
      const int n = std::max(2, signedBitsFor({dx, dy}));
      out.flag(true);
      out.flag(true);
      out.bits(static_cast<std::uint32_t>(n - 2), 4);
      out.flag(true);
      out.signedBits(dx, n);
      out.signedBits(dy, n);
      x = px;
      y = py;
    }
  }
  // End-of-shape record: a non-edge record with all five flags clear.
  out.flag(false);
  out.bits(0, 5);
  return out.data();
}

}  // namespace

Bytes fontBody(const std::vector<Glyph>& glyphs, int version, bool wideOffsets) {
  // Version 3 scales coordinates by 20, so a point at x 512 is written as 10240.
  const double scale = version == 3 ? 20 : 1;
  std::vector<Bytes> shapes;
  for (const Glyph& g : glyphs) shapes.push_back(glyphShape(g, scale));
  BitWriter out;
  if (version == 1) {
    // Offsets count from the start of the offset table, two bytes per glyph: three glyphs with
    // shapes of 10, 12 and 8 bytes get offsets 6, 16 and 28.
    std::size_t offset = glyphs.size() * 2;
    for (const Bytes& s : shapes) {
      out.u16(static_cast<unsigned>(offset));
      offset += s.size();
    }
    for (const Bytes& s : shapes) out.bytes(s);
    return out.data();
  }
  const std::string name = "Pixel";
  // 0x80 sets the layout bit, so metrics follow the shapes; 0x08 sets 32-bit offsets. Wide codes
  // are never set, so codes are single bytes.
  out.u8(0x80 | (wideOffsets ? 0x08 : 0));  // layout
  out.u8(0);                                // language
  out.u8(static_cast<unsigned>(name.size()));
  for (char c : name) out.u8(static_cast<unsigned char>(c));
  out.u16(static_cast<unsigned>(glyphs.size()));
  const auto offsetField = [&](std::size_t offset) {
    if (wideOffsets) {
      out.u32(static_cast<std::uint32_t>(offset));
    } else {
      // With 16-bit offsets, any offset past 0xffff throws, the code table's included.
      if (offset > 0xffff) throw std::invalid_argument("glyphs too large for 16-bit offsets");
      out.u16(static_cast<unsigned>(offset));
    }
  };
  // One entry per glyph plus one for the code table: two glyphs with 32-bit offsets place the
  // first shape at 12.
  std::size_t offset = (glyphs.size() + 1) * (wideOffsets ? 4 : 2);
  for (const Bytes& s : shapes) {
    offsetField(offset);
    offset += s.size();
  }
  offsetField(offset);  // the code table
  for (const Bytes& s : shapes) out.bytes(s);
  // Each code equals the glyph's index.
  for (std::size_t i = 0; i < glyphs.size(); ++i) out.u8(static_cast<unsigned>(i));
  out.s16(static_cast<int>(900 * scale));  // ascent
  out.s16(static_cast<int>(200 * scale));  // descent
  out.s16(0);                              // leading
  for (const Glyph& g : glyphs) out.s16(static_cast<int>(std::lround(g.advance * scale)));
  // One empty bounds rectangle per glyph.
  for (std::size_t i = 0; i < glyphs.size(); ++i) writeRect(out, 0, 0, 0, 0);
  out.u16(0);  // no kerning
  return out.data();
}

Bytes textBody(const std::vector<TextRun>& runs, const Matrix& matrix, int version) {
  int largestGlyph = 0;
  std::int64_t largestAdvance = 0;
  for (const TextRun& r : runs) {
    for (int g : r.glyphs) largestGlyph = std::max(largestGlyph, g);
    for (double a : r.advances)
      largestAdvance = std::max<std::int64_t>(largestAdvance, std::abs(twips(a)));
  }
  // At least one bit even when every glyph index is 0.
  const int glyphBits = std::max(1, unsignedBitsFor(static_cast<std::uint64_t>(largestGlyph)));
  const int advanceBits = signedBitsFor({largestAdvance, -largestAdvance});
  BitWriter out;
  // The text's bounds are written as an empty rectangle.
  writeRect(out, 0, 0, 0, 0);
  writeMatrix(out, matrix);
  out.u8(static_cast<unsigned>(glyphBits));
  out.u8(static_cast<unsigned>(advanceBits));
  for (const TextRun& r : runs) {
    if (r.glyphs.size() != r.advances.size() || r.glyphs.size() > 255) {
      throw std::invalid_argument("a text run needs one advance per glyph, at most 255");
    }
    // 0x8f is a style record with font, colour, y and x present, so every run restates its font,
    // colour, position and height.
    out.u8(0x8f);  // font, colour, y and x offsets
    out.u16(r.font);
    // DefineText2 carries alpha; other versions plain RGB.
    if (version == 2) {
      writeRgba(out, r.colour);
    } else {
      writeRgb(out, r.colour);
    }
    out.s16(twips(r.x));
    out.s16(twips(r.y));
    out.u16(static_cast<unsigned>(twips(r.height)));
    out.u8(static_cast<unsigned>(r.glyphs.size()));
    for (std::size_t i = 0; i < r.glyphs.size(); ++i) {
      out.bits(static_cast<std::uint32_t>(r.glyphs[i]), glyphBits);
      out.signedBits(twips(r.advances[i]), advanceBits);
    }
    // Glyph entries are padded to a byte before the next record.
    out.align();
  }
  // A zero byte ends the record list.
  out.u8(0);
  return out.data();
}

}  // namespace vd::swf
