/*
 * Serialises a Shape into the body of a DefineShape tag for versions 1 to 4. The drawing calls
 * only append records in twips, and styles into the current table. body then computes bounds,
 * writes the first style table, and turns the records into shape records, tracking the pen so
 * edges are written as deltas. Each new-styles record writes the next table in turn, so the tables
 * and those records must stay in the same order. Colours are RGB up to version 2 and RGBA from 3,
 * and version 4 writes the richer line style.
 */
#include "tools/swf/shape_writer.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <tuple>

namespace vd::swf {
namespace {

constexpr double kGradientSquare = 16384;  // twips from the centre of a gradient to its edge

void writeColour(BitWriter& out, Rgba c, int version) {
  if (version >= 3) {
    writeRgba(out, c);
  } else {
    writeRgb(out, c);
  }
}

void writeFill(BitWriter& out, const Fill& f, int version) {
  switch (f.kind) {
    case Fill::Kind::solid:
      out.u8(0x00);
      writeColour(out, f.colour, version);
      return;
    case Fill::Kind::linear:
    case Fill::Kind::radial:
    case Fill::Kind::focal: {
      // Gradient type byte indexed by Kind: linear 0x10, radial 0x12, focal 0x13. Entry 0 is never
      // read because solid returns earlier.
      constexpr std::uint8_t types[] = {0, 0x10, 0x12, 0x13};
      out.u8(types[static_cast<int>(f.kind)]);
      // The gradient square (-16384..16384 twips) onto the unit square, then into the shape.
      const Matrix unit = Matrix::scale(1 / kGradientSquare, 1 / kGradientSquare);
      // Gradients are defined on a square 16384 twips from centre to edge, so the fill's pixel
      // matrix is applied after a shrink to the unit square. The translation then goes to twips,
      // and the linear part is scaled by twips per pixel.
      Matrix m = unit.then(f.matrix);
      m.tx = twips(m.tx);
      m.ty = twips(m.ty);
      m.a *= kTwipsPerPixel;
      m.b *= kTwipsPerPixel;
      m.c *= kTwipsPerPixel;
      m.d *= kTwipsPerPixel;
      writeMatrixInTwips(out, m);
      // Two bits of spread, two bits of interpolation mode (0), then four bits of stop count.
      out.bits(static_cast<std::uint32_t>(f.spread), 2);
      out.bits(0, 2);
      out.bits(static_cast<std::uint32_t>(f.stops.size()), 4);
      for (const GradientStop& s : f.stops) {
        out.u8(s.ratio);
        writeColour(out, s.colour, version);
      }
      // Focal point in 8.8 fixed point, so 0.5 becomes 128.
      if (f.kind == Fill::Kind::focal) out.s16(static_cast<int>(std::lround(f.focal * 256)));
      return;
    }
    case Fill::Kind::bitmap: {
      // 0x40 is a repeating smoothed bitmap. Bit 0 clips and bit 1 turns smoothing off, so clipped
      // and not smooth gives 0x43.
      out.u8(0x40 | (f.clipped ? 1 : 0) | (f.smooth ? 0 : 2));
      out.u16(f.bitmap);
      Matrix m = f.matrix;
      // The bitmap matrix maps bitmap pixels directly, without the gradient square, so only its
      // linear part is scaled into twips and its offset converted.
      m.a *= kTwipsPerPixel;
      m.b *= kTwipsPerPixel;
      m.c *= kTwipsPerPixel;
      m.d *= kTwipsPerPixel;
      m.tx = twips(m.tx);
      m.ty = twips(m.ty);
      writeMatrixInTwips(out, m);
      return;
    }
  }
}

void writeLine(BitWriter& out, const Line& l, int version) {
  // Width in twips. Versions below 4 end the style with its colour, RGB or RGBA as writeColour
  // picks.
  out.u16(static_cast<unsigned>(twips(l.width)));
  if (version < 4) {
    writeColour(out, l.colour, version);
    return;
  }
  // Version 4 layout: start cap, join, has-fill, three scaling and hinting flags, reserved bits,
  // no-close, then the end cap, which repeats the start cap.
  out.bits(static_cast<std::uint32_t>(l.cap), 2);
  out.bits(static_cast<std::uint32_t>(l.join), 2);
  out.flag(l.fill.has_value());
  out.bits(0, 3);  // scaling and hinting flags
  out.bits(0, 5);  // reserved
  out.flag(l.noClose);
  out.bits(static_cast<std::uint32_t>(l.cap), 2);
  // The miter limit is present only for miter joins, in 8.8 fixed point, so 3 becomes 768.
  if (l.join == 2) out.u16(static_cast<unsigned>(std::lround(l.miterLimit * 256)));
  if (l.fill) {
    writeFill(out, *l.fill, version);
  } else {
    writeRgba(out, l.colour);
  }
}

void writeCount(BitWriter& out, std::size_t n, int version) {
  // Counts of 255 or more use the 0xff escape and a 16-bit count, available from DefineShape2.
  // Otherwise the count is a single byte.
  if (n >= 0xff && version >= 2) {
    out.u8(0xff);
    out.u16(static_cast<unsigned>(n));
  } else {
    out.u8(static_cast<unsigned>(n));
  }
}

}  // namespace

Fill Fill::solid(Rgba c) {
  Fill f;
  f.colour = c;
  return f;
}

Fill Fill::linear(Point from, Point to, std::vector<GradientStop> stops, int spread) {
  const double dx = to.x - from.x, dy = to.y - from.y;
  Fill f;
  f.kind = Kind::linear;
  f.stops = std::move(stops);
  // The unit square's x axis runs from -1 to 1: half the way from `from` to `to` each.
  f.matrix = Matrix{dx / 2, dy / 2, -dy / 2, dx / 2, (from.x + to.x) / 2, (from.y + to.y) / 2};
  f.spread = spread;
  return f;
}

Fill Fill::radial(Point centre, double radius, std::vector<GradientStop> stops, double focal) {
  Fill f;
  // Any non-zero focal point selects the focal gradient type.
  f.kind = focal != 0 ? Kind::focal : Kind::radial;
  f.stops = std::move(stops);
  f.matrix = Matrix{radius, 0, 0, radius, centre.x, centre.y};
  f.focal = focal;
  return f;
}

Fill Fill::bitmapFill(std::uint16_t id, Matrix m, bool clipped, bool smooth) {
  Fill f;
  f.kind = Kind::bitmap;
  f.matrix = m;
  f.bitmap = id;
  f.clipped = clipped;
  f.smooth = smooth;
  return f;
}

// Returns the style's number in the current table, counting from 1, which is the number `use`
// expects. Number 0 stays free to mean no style.
int Shape::addFill(Fill f) {
  tables_.back().fills.push_back(std::move(f));
  return static_cast<int>(tables_.back().fills.size());
}

int Shape::addLine(Line l) {
  tables_.back().lines.push_back(std::move(l));
  return static_cast<int>(tables_.back().lines.size());
}

void Shape::use(int fill, int line, int fillLeft) {
  Record r{Record::Kind::style};
  r.fill0 = fillLeft;
  r.fill1 = fill;
  r.line = line;
  records_.push_back(r);
}

void Shape::newStyles() {
  tables_.emplace_back();
  records_.push_back(Record{Record::Kind::newStyles});
}

void Shape::moveTo(double x, double y) {
  Record r{Record::Kind::move};
  r.x = twips(x);
  r.y = twips(y);
  records_.push_back(r);
}

void Shape::lineTo(double x, double y) {
  Record r{Record::Kind::line};
  r.x = twips(x);
  r.y = twips(y);
  records_.push_back(r);
}

void Shape::curveTo(double cx, double cy, double x, double y) {
  Record r{Record::Kind::curve};
  r.cx = twips(cx);
  r.cy = twips(cy);
  r.x = twips(x);
  r.y = twips(y);
  records_.push_back(r);
}

void Shape::rect(double x, double y, double w, double h) {
  polygon({{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}});
}

// Ends with a line back to the first point to close the outline. An empty list draws nothing.
void Shape::polygon(const std::vector<Point>& points) {
  if (points.empty()) return;
  moveTo(points[0].x, points[0].y);
  for (std::size_t i = 1; i < points.size(); ++i) lineTo(points[i].x, points[i].y);
  lineTo(points[0].x, points[0].y);
}

void Shape::ellipse(double cx, double cy, double rx, double ry) {
  constexpr int kSegments = 8;
  const double step = 2 * std::numbers::pi / kSegments;
  // The ellipse is eight quadratic arcs of 45 degrees each. Each control point sits where the
  // tangents at both ends meet, at about 1.082 times the radius along the middle angle.
  const double reach = 1 / std::cos(step / 2);  // control points lie outside the ellipse
  moveTo(cx + rx, cy);
  for (int i = 1; i <= kSegments; ++i) {
    const double mid = (i - 0.5) * step, end = i * step;
    curveTo(cx + rx * reach * std::cos(mid), cy + ry * reach * std::sin(mid),
            cx + rx * std::cos(end), cy + ry * std::sin(end));
  }
}

Bytes Shape::body(int version) const {
  // Bounds: every point, widened by the widest line.
  std::int64_t xMin = INT_MAX, xMax = INT_MIN, yMin = INT_MAX, yMax = INT_MIN;
  const auto include = [&](std::int64_t x, std::int64_t y) {
    xMin = std::min(xMin, x);
    xMax = std::max(xMax, x);
    yMin = std::min(yMin, y);
    yMax = std::max(yMax, y);
  };
  for (const Record& r : records_) {
    if (r.kind == Record::Kind::curve) include(r.cx, r.cy);
    if (r.kind != Record::Kind::style && r.kind != Record::Kind::newStyles) include(r.x, r.y);
  }
  // A shape with no points gets an empty rectangle at the origin.
  if (xMin > xMax) xMin = xMax = yMin = yMax = 0;
  double widest = 0;
  for (const Styles& t : tables_) {
    for (const Line& l : t.lines) widest = std::max(widest, l.width);
  }
  // Half the widest line of any table pads every side, since a stroke reaches that far beyond its
  // path.
  const std::int32_t pad = twips(widest / 2);
  BitWriter out;
  const auto bounds = [&] {
    writeRect(out, static_cast<std::int32_t>(xMin - pad), static_cast<std::int32_t>(xMax + pad),
              static_cast<std::int32_t>(yMin - pad), static_cast<std::int32_t>(yMax + pad));
  };
  bounds();
  if (version == 4) {
    bounds();   // the bounds without lines: the same is close enough
    out.u8(0);  // even-odd fill, lines scale
  }
  // Index of the next style table. Each styles() call writes one table and advances, so the first
  // call and each newStyles record take the tables in order.
  std::size_t table = 0;
  const auto styles = [&] {
    const Styles& t = tables_[table++];
    writeCount(out, t.fills.size(), version);
    for (const Fill& f : t.fills) writeFill(out, f, version);
    writeCount(out, t.lines.size(), version);
    for (const Line& l : t.lines) writeLine(out, l, version);
    // The bit widths used for style indexes in the style-change records that follow, until the
    // next table.
    const int fillBits = unsignedBitsFor(t.fills.size());
    const int lineBits = unsignedBitsFor(t.lines.size());
    out.bits(static_cast<std::uint32_t>(fillBits), 4);
    out.bits(static_cast<std::uint32_t>(lineBits), 4);
    return std::pair{fillBits, lineBits};
  };
  auto [fillBits, lineBits] = styles();
  std::int32_t x = 0, y = 0;
  for (const Record& r : records_) {
    switch (r.kind) {
      case Record::Kind::style:
        out.flag(false);
        out.bits(0x0e, 5);  // line style, fill style 1, fill style 0
        out.bits(static_cast<std::uint32_t>(r.fill0), fillBits);
        out.bits(static_cast<std::uint32_t>(r.fill1), fillBits);
        out.bits(static_cast<std::uint32_t>(r.line), lineBits);
        break;
      case Record::Kind::newStyles:
        if (version < 2) throw std::invalid_argument("DefineShape has one table of styles");
        out.flag(false);
        out.bits(0x10, 5);
        // Style arrays start on a byte boundary, so the pending bits are flushed before the new
        // table.
        out.align();
        std::tie(fillBits, lineBits) = styles();
        break;
      case Record::Kind::move: {
        // Move-to is absolute, in twips from the shape origin, and becomes the pen position for
        // the next deltas.
        const int bits = signedBitsFor({r.x, r.y});
        out.flag(false);
        out.bits(0x01, 5);
        out.bits(static_cast<std::uint32_t>(bits), 5);
        out.signedBits(r.x, bits);
        out.signedBits(r.y, bits);
        x = r.x;
        y = r.y;
        break;
      }
      case Record::Kind::line: {
        const std::int32_t dx = r.x - x, dy = r.y - y;
        // The width is stored less 2, so it is at least 2 bits. A move of 1 twip still takes 2
        // bits for each delta.
        const int bits = std::max(2, signedBitsFor({dx, dy}));
        out.flag(true);
        out.flag(true);  // straight
        out.bits(static_cast<std::uint32_t>(bits - 2), 4);
        out.flag(true);  // general line: both deltas
        out.signedBits(dx, bits);
        out.signedBits(dy, bits);
        x = r.x;
        y = r.y;
        break;
      }
      case Record::Kind::curve: {
        // The control delta is taken from the pen, and the anchor delta from the control point.
        const std::int32_t cdx = r.cx - x, cdy = r.cy - y, adx = r.x - r.cx, ady = r.y - r.cy;
        const int bits = std::max(2, signedBitsFor({cdx, cdy, adx, ady}));
        out.flag(true);
        out.flag(false);  // curved
        out.bits(static_cast<std::uint32_t>(bits - 2), 4);
        out.signedBits(cdx, bits);
        out.signedBits(cdy, bits);
        out.signedBits(adx, bits);
        out.signedBits(ady, bits);
        x = r.x;
        y = r.y;
        break;
      }
    }
  }
  out.flag(false);
  out.bits(0, 5);  // end of shape
  return out.data();
}

}  // namespace vd::swf
