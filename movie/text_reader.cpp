/*
 * Turns font and static-text tag bodies into drawing data. The font readers collect glyph offsets
 * from an offset table, and glyphsAt cuts the table into one SwfStream per glyph for
 * readGlyphShape. readText looks up fonts already stored in the Movie by id. It places scaled
 * copies of their outlines along each text record and emits one solid-filled Drawing part per
 * record that produced any outline. readText charges each glyph it places to the ReadBudget by the
 * outline's segment count.
 */
#include "movie/text_reader.h"

#include <vector>

#include "movie/shape_reader.h"
#include "movie/swf_records.h"

namespace vd::flash {
namespace {

// Glyph i lies between offsets i and i + 1 (the last one up to `end`), counted from `table`.
Font glyphsAt(Bytes table, const std::vector<std::size_t>& offsets, std::size_t end,
              ReadBudget& budget) {
  Font font;
  for (std::size_t i = 0; i < offsets.size(); ++i) {
    const std::size_t from = offsets[i];
    const std::size_t to = i + 1 < offsets.size() ? offsets[i + 1] : end;
    // Offsets must not fall and must stay inside the table. Equal offsets give an empty path
    // instead of a read of zero bytes.
    if (from > to || to > table.size()) throw SwfDamage("a glyph lies outside its font");
    SwfStream glyph(table.subspan(from, to - from));
    font.glyphs.push_back(to > from ? readGlyphShape(glyph, budget) : draw::Path());
  }
  return font;
}

}  // namespace

Font readFont1(SwfStream& in, ReadBudget& budget) {
  const Bytes table = in.rest();
  if (table.empty()) return {};  // a font for device text only
  SwfStream offsets(table);
  // In DefineFont the first offset also marks where the offset table ends. Offsets take 2 bytes
  // each, so a first offset of 6 means three glyphs.
  const std::size_t first = offsets.u16();
  // A zero first offset leaves no offset table, so the font has no glyphs.
  if (first == 0) return {};
  std::vector<std::size_t> starts{first};
  while (offsets.position() < first) starts.push_back(offsets.u16());
  return glyphsAt(table, starts, table.size(), budget);
}

Font readFont2(SwfStream& in, int version, ReadBudget& budget) {
  const std::uint8_t flags = in.u8();
  const bool wideOffsets = flags & 0x08;
  in.u8();           // language
  in.skip(in.u8());  // name
  const int count = in.u16();
  const Bytes table = in.rest();
  SwfStream offsets(table);
  std::vector<std::size_t> starts;
  for (int i = 0; i < count; ++i) starts.push_back(wideOffsets ? offsets.u32() : offsets.u16());
  // The code-table offset, stored in the same width, ends the last glyph. With no glyphs nothing
  // more is read.
  const std::size_t codeTable = count > 0 ? (wideOffsets ? offsets.u32() : offsets.u16()) : 0;
  Font font = glyphsAt(table, starts, codeTable, budget);
  // DefineFont3 outlines are 20 times finer, so they are scaled against a 20-times-larger em.
  font.emSize = version == 3 ? 1024.0 * 20 : 1024.0;
  return font;
}

Drawing readText(SwfStream& in, int version, const Movie& movie, ReadBudget& budget) {
  readRect(in);
  const draw::Matrix matrix = readMatrix(in);
  // These are the widths of the glyph index and advance fields in every glyph entry below.
  const int glyphBits = in.u8();
  const int advanceBits = in.u8();
  Drawing drawing;
  const Font* font = nullptr;
  double height = 0, x = 0, y = 0;
  draw::Rgba colour{0, 0, 0, 255};
  for (;;) {
    const std::uint8_t flags = in.u8();
    if (flags == 0) break;
    // Bit 0x08 means this record carries a font id here and a height after the colour and offsets.
    if (flags & 0x08) {
      const Character* c = movie.character(in.u16());
      // An unknown id, or a character that is not a font, leaves font null; that record's glyphs
      // then only move x.
      font = c ? std::get_if<Font>(c) : nullptr;
    }
    if (flags & 0x04) colour = version == 2 ? readRgba(in) : readRgb(in);
    // x and y carry over from earlier records unless this record sets them.
    if (flags & 0x01) x = in.s16();
    if (flags & 0x02) y = in.s16();
    if (flags & 0x08) height = in.u16();
    const int count = in.u8();
    draw::Path run;
    for (int i = 0; i < count; ++i) {
      const std::uint32_t glyph = in.bits(glyphBits);
      const int advance = in.signedBits(advanceBits);
      if (font && glyph < font->glyphs.size()) {
        const draw::Path& outline = font->glyphs[glyph];
        budget.addEdges(static_cast<long long>(outline.segments().size()));
        // For example, height 240 with a 1024 em gives a scale of 0.234375.
        const double scale = height / font->emSize;
        run.append(outline.transformed({scale, 0, 0, scale, x, y}));
      }
      x += advance;
    }
    // Each record's glyph entries end on a whole byte before the next flags byte.
    in.align();
    if (!run.empty()) {
      // The text matrix is applied after the glyphs are placed, mapping the text's own space into
      // the character's.
      drawing.parts.push_back({std::make_shared<const draw::Path>(run.transformed(matrix)),
                               draw::Paint::solid(colour), std::nullopt});
    }
  }
  return drawing;
}

}  // namespace vd::flash
