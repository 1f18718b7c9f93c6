/*
 * Turns the bytes of a shape tag after its bounds into a Drawing of filled and stroked paths.
 * readStyles reads the fill and line style tables. readRecords walks the bit-packed records,
 * tracking the pen position and the style numbers in force, and hands each edge to a callback.
 * readStyledShape sorts the edges by style into a Group. When a record brings a new table, it
 * turns the finished group into drawing parts with addGroup and starts a new one, so the parts
 * follow the order of the tables. readGlyphShape uses the same record walk for unstyled outlines.
 * Each edge is charged to the ReadBudget.
 */
#include "movie/shape_reader.h"

#include <algorithm>
#include <vector>

#include "movie/edge_paths.h"
#include "movie/swf_records.h"

namespace vd::flash {
namespace {

// Gradients are laid out on a square from -16384 to 16384 twips, which the gradient's own matrix
// maps into the shape.
constexpr double kGradientSquare = 16384;  // twips from a gradient's centre to its edge
constexpr double kHairlinePixels = 1;      // the device width of hairlines and thinner lines

struct FillStyle {
  draw::Paint paint;
  std::optional<draw::Path> clip;  // a clipped bitmap fill paints only inside its bitmap
};

struct LineStyle {
  draw::Stroke stroke{20, draw::Cap::round, draw::Join::round, 3, kHairlinePixels};
  draw::Paint paint;
  bool keepOpen = false;
};

struct Styles {
  std::vector<FillStyle> fills;
  std::vector<LineStyle> lines;
};

draw::Rgba readColour(SwfStream& in, int version) {
  return version >= 3 ? readRgba(in) : readRgb(in);
}

draw::Spread spreadOf(std::uint32_t bits) {
  // The two spread bits map 0 to pad, 1 to reflect and 2 to repeat; the value 3 falls back to pad.
  constexpr draw::Spread spreads[] = {draw::Spread::pad, draw::Spread::reflect,
                                      draw::Spread::repeat, draw::Spread::pad};
  return spreads[bits & 3];
}

draw::Paint readGradient(SwfStream& in, int version, draw::Gradient::Kind kind, bool focal) {
  draw::Paint paint;
  paint.kind = draw::Paint::Kind::gradient;
  draw::Gradient& g = paint.gradient;
  g.kind = kind;
  g.start = {-kGradientSquare, 0};
  g.end = {kGradientSquare, 0};
  g.radius = kGradientSquare;
  g.matrix = readMatrix(in);
  g.spread = spreadOf(in.bits(2));
  in.bits(2);  // interpolation in linear RGB is drawn as normal RGB
  // Four bits allow at most 15 stops.
  const int count = static_cast<int>(in.bits(4));
  for (int i = 0; i < count; ++i) {
    // A ratio of 0 to 255 becomes a position from 0 to 1, e.g. 128 gives about 0.502.
    const double position = in.u8() / 255.0;
    g.stops.push_back({position, readColour(in, version)});
  }
  // The focal point is a signed 8.8 fraction of the radius, clamped to ±0.98 so it stays strictly
  // inside the circle: 128 gives 0.5, that is 8192 twips.
  if (focal) g.focal = {std::clamp(in.s16() / 256.0, -0.98, 0.98) * kGradientSquare, 0};
  // A stable sort keeps stops with equal positions in the order the file gives them.
  std::stable_sort(g.stops.begin(), g.stops.end(),
                   [](const auto& a, const auto& b) { return a.position < b.position; });
  // A gradient without stops paints nothing, so addGroup skips the edges of its style.
  if (g.stops.empty()) paint.kind = draw::Paint::Kind::none;
  return paint;
}

// The outline of a bitmap placed by `matrix`, in the shape's twips.
draw::Path bitmapOutline(const draw::Image& image, const draw::Matrix& matrix) {
  const double w = image.width, h = image.height;
  draw::Path outline;
  outline.moveTo(matrix.map({0, 0}));
  // The four corners after the start trace the rectangle, and the last one returns to the start.
  for (const draw::PointF corner : {draw::PointF{w, 0}, {w, h}, {0, h}, {0, 0}}) {
    outline.lineTo(matrix.map(corner));
  }
  outline.close();
  return outline;
}

FillStyle readBitmapFill(SwfStream& in, std::uint8_t type, const Movie& movie) {
  FillStyle style;
  const std::uint16_t id = in.u16();
  const draw::Matrix matrix = readMatrix(in);
  const Character* c = movie.character(id);
  const auto* bitmap = c ? std::get_if<BitmapCharacter>(c) : nullptr;
  // The id and matrix were already read, so the stream stays in step even when the style is
  // returned with its default paint and no clip.
  if (!bitmap || !bitmap->image) return style;  // nothing to paint with
  style.paint.kind = draw::Paint::Kind::image;
  style.paint.image = draw::ImagePaint{bitmap->image, matrix, (type & 2) == 0};
  // Types 0x41 and 0x43 (bit 0 set) limit the fill to the area the bitmap covers.
  if (type & 1) style.clip = bitmapOutline(*bitmap->image, matrix);
  return style;
}

FillStyle readFillStyle(SwfStream& in, int version, const Movie& movie) {
  const std::uint8_t type = in.u8();
  // 0x00 solid, 0x10 linear, 0x12 radial, 0x13 focal radial, 0x40 to 0x43 bitmap fills; any other
  // type stops the shape with SwfDamage.
  switch (type) {
    case 0x00: {
      FillStyle style;
      style.paint = draw::Paint::solid(readColour(in, version));
      return style;
    }
    case 0x10:
      return {readGradient(in, version, draw::Gradient::Kind::linear, false), {}};
    case 0x12:
      return {readGradient(in, version, draw::Gradient::Kind::radial, false), {}};
    case 0x13:
      return {readGradient(in, version, draw::Gradient::Kind::radial, true), {}};
    case 0x40:
    case 0x41:
    case 0x42:
    case 0x43:
      return readBitmapFill(in, type, movie);
    default:
      throw SwfDamage("unknown fill style");
  }
}

int readStyleCount(SwfStream& in, int version) {
  const int count = in.u8();
  // The 0xff escape to a 16-bit count holds from version 2; in version 1 it simply means 255
  // styles.
  return count == 0xff && version >= 2 ? in.u16() : count;
}

draw::Cap capOf(std::uint32_t bits) {
  constexpr draw::Cap caps[] = {draw::Cap::round, draw::Cap::flat, draw::Cap::square,
                                draw::Cap::round};
  return caps[bits & 3];
}

LineStyle readLineStyle(SwfStream& in, int version, const Movie& movie) {
  LineStyle style;
  style.stroke.width = in.u16();
  // Versions 1 to 3 store only a width and a colour, with alpha from version 3 on.
  if (version < 4) {
    style.paint = draw::Paint::solid(readColour(in, version));
    return style;
  }
  style.stroke.cap = capOf(in.bits(2));
  const std::uint32_t join = in.bits(2);
  const bool hasFill = in.flag();
  in.bits(3);  // no horizontal or vertical scaling, pixel hinting: lines always scale
  in.bits(5);  // reserved
  style.keepOpen = in.flag();
  in.bits(2);  // the end cap: both ends take the start cap
  constexpr draw::Join joins[] = {draw::Join::round, draw::Join::bevel, draw::Join::miter,
                                  draw::Join::round};
  style.stroke.join = joins[join & 3];
  // The miter limit follows only for join value 2 and is an 8.8 factor: 768 gives 3.0.
  if (join == 2) style.stroke.miterLimit = in.u16() / 256.0;
  if (hasFill) {
    // A line that is painted with a fill style keeps only the paint; a bitmap clip does not carry
    // over to strokes.
    style.paint = readFillStyle(in, version, movie).paint;
  } else {
    // A version-4 line without a fill always carries alpha, whatever readColour would choose.
    style.paint = draw::Paint::solid(readRgba(in));
  }
  return style;
}

Styles readStyles(SwfStream& in, int version, const Movie& movie) {
  Styles styles;
  const int fills = readStyleCount(in, version);
  for (int i = 0; i < fills; ++i) styles.fills.push_back(readFillStyle(in, version, movie));
  const int lines = readStyleCount(in, version);
  for (int i = 0; i < lines; ++i) styles.lines.push_back(readLineStyle(in, version, movie));
  return styles;
}

// The edges of one group of styles (a shape starts a new group with every new style table).
struct Group {
  Styles styles;
  std::vector<std::vector<Edge>> fillEdges;
  std::vector<std::vector<Edge>> lineEdges;

  // There is one edge list per style, so style number n collects its edges at index n - 1.
  explicit Group(Styles s)
      : styles(std::move(s)), fillEdges(styles.fills.size()), lineEdges(styles.lines.size()) {}
};

// All fills of a group are added to the parts before its lines.
void addGroup(Drawing& drawing, const Group& group, draw::FillRule rule) {
  for (std::size_t i = 0; i < group.fillEdges.size(); ++i) {
    const FillStyle& style = group.styles.fills[i];
    // Styles with no edges or with nothing to paint add no part.
    if (group.fillEdges[i].empty() || style.paint.kind == draw::Paint::Kind::none) continue;
    draw::Path path = linkedOutlines(group.fillEdges[i], rule);
    // A clipped bitmap fill's outline is cut down to the bitmap's placed rectangle.
    if (style.clip) path = draw::clipped(path, *style.clip);
    drawing.parts.push_back(
        {std::make_shared<const draw::Path>(std::move(path)), style.paint, std::nullopt});
  }
  for (std::size_t i = 0; i < group.lineEdges.size(); ++i) {
    const LineStyle& style = group.styles.lines[i];
    if (group.lineEdges[i].empty() || style.paint.kind == draw::Paint::Kind::none) continue;
    drawing.parts.push_back(
        {std::make_shared<const draw::Path>(strokeLines(group.lineEdges[i], style.keepOpen)),
         style.paint, style.stroke});
  }
}

// Reads shape records to their end, calling `onStyles` for a record that brings new styles and
// `onEdge` for every edge with the fill and line styles in force (1-based, 0 for none).
template <class OnStyles, class OnEdge>
void readRecords(SwfStream& in, OnStyles onStyles, OnEdge onEdge) {
  // The records start on a byte boundary, each with the style index widths in bits.
  in.align();
  int fillBits = static_cast<int>(in.bits(4));
  int lineBits = static_cast<int>(in.bits(4));
  std::int64_t x = 0, y = 0;
  std::uint32_t fill0 = 0, fill1 = 0, line = 0;
  for (;;) {
    // A record starting with a 0 bit changes the pen or the styles; a 1 bit starts an edge.
    if (!in.flag()) {
      const std::uint32_t flags = in.bits(5);
      // Five zero flag bits form the end record.
      if (flags == 0) return;
      if (flags & 0x01) {
        const int bits = static_cast<int>(in.bits(5));
        // The move sets an absolute position, not one relative to the pen.
        x = in.signedBits(bits);
        y = in.signedBits(bits);
      }
      if (flags & 0x02) fill0 = in.bits(fillBits);
      if (flags & 0x04) fill1 = in.bits(fillBits);
      if (flags & 0x08) line = in.bits(lineBits);
      if (flags & 0x10) {
        onStyles();
        // The old style numbers pointed into the previous table, so they are cleared, and the
        // index widths are read again for the new table.
        fill0 = fill1 = line = 0;
        in.align();
        fillBits = static_cast<int>(in.bits(4));
        lineBits = static_cast<int>(in.bits(4));
      }
      continue;
    }
    Edge e;
    e.from = {x, y};
    const bool straight = in.flag();
    // The stored width is 2 less than the real one: 4 bits allow deltas of 2 to 17 bits.
    const int bits = static_cast<int>(in.bits(4)) + 2;
    if (straight) {
      std::int64_t dx = 0, dy = 0;
      // A set general-line bit gives both deltas; otherwise the next bit chooses a vertical (1) or
      // horizontal (0) line.
      if (in.flag()) {
        dx = in.signedBits(bits);
        dy = in.signedBits(bits);
      } else if (in.flag()) {
        dy = in.signedBits(bits);
      } else {
        dx = in.signedBits(bits);
      }
      e.to = {x + dx, y + dy};
    } else {
      // The control point is relative to the pen, and the anchor is relative to the control point.
      const std::int64_t cx = x + in.signedBits(bits);
      const std::int64_t cy = y + in.signedBits(bits);
      e.control = {cx, cy};
      e.to = {cx + in.signedBits(bits), cy + in.signedBits(bits)};
      e.curved = true;
    }
    x = e.to.x;
    y = e.to.y;
    onEdge(e, fill0, fill1, line);
  }
}

}  // namespace

Drawing readStyledShape(SwfStream& in, const ShapeFormat& format, const Movie& movie,
                        ReadBudget& budget) {
  // Only the flag in the format chooses non-zero winding; every other shape fills even-odd.
  const draw::FillRule rule =
      format.windingFill ? draw::FillRule::winding : draw::FillRule::oddEven;
  Drawing drawing;
  Group group(readStyles(in, format.version, movie));
  const auto onStyles = [&] {
    addGroup(drawing, group, rule);
    // The finished group is drawn before the new table is read, and then the whole group is
    // replaced, so edges from then on index the new styles.
    group = Group(readStyles(in, format.version, movie));
  };
  // Style numbers beyond the table are drawn as no style.
  const auto onEdge = [&](const Edge& e, std::uint32_t fill0, std::uint32_t fill1,
                          std::uint32_t line) {
    budget.addEdges(1);
    // fill0 lies on the other side of the edge from fill1, so it gets the edge reversed, and each
    // fill's edges run with its area on the same hand.
    if (fill0 > 0 && fill0 <= group.fillEdges.size())
      group.fillEdges[fill0 - 1].push_back(e.reversed());
    if (fill1 > 0 && fill1 <= group.fillEdges.size()) group.fillEdges[fill1 - 1].push_back(e);
    if (line > 0 && line <= group.lineEdges.size()) group.lineEdges[line - 1].push_back(e);
  };
  readRecords(in, onStyles, onEdge);
  addGroup(drawing, group, rule);
  return drawing;
}

draw::Path readGlyphShape(SwfStream& in, ReadBudget& budget) {
  std::vector<Edge> edges;
  // Glyph records may not bring a style table; a glyph that does is damaged.
  readRecords(
      in, [] { throw SwfDamage("a glyph brings styles"); },
      [&](const Edge& e, std::uint32_t, std::uint32_t, std::uint32_t) {
        budget.addEdges(1);
        edges.push_back(e);
      });
  // Every edge counts as filling, whatever style numbers the records set.
  return outlinesInOrder(edges);
}

}  // namespace vd::flash
