/*
 * Draws animals, plants and a leaf from filled ellipses, polygons and stroked lines. Each creature
 * builds a Local helper that maps its own coordinates, given around (0, 0) in unscaled units, to
 * raster pixels as the centre plus the coordinate times the scale, so each figure is written once
 * and can be drawn at any size. Shapes are painted back to front, so later calls cover earlier
 * ones and reordering calls changes what shows. The animated creatures turn phase into a wing,
 * tail or opening amount with a sine or cosine.
 */
#include "tools/demo_title/creatures.h"

#include <cmath>
#include <numbers>

#include "tools/demo_title/landscape.h"

namespace vd::demo {

namespace {

constexpr double kTau = 2 * std::numbers::pi;
constexpr Colour kBlack = rgb(30, 30, 30);
constexpr Colour kWhite = rgb(250, 250, 250);

// Local drawing coordinates: (x, y) around the centre, multiplied by the scale.
struct Local {
  // Only a reference is held, so a Local must not outlive its Raster; each drawing function makes
  // one on its own stack.
  Raster& r;
  double cx;
  double cy;
  double s;

  // With cx 80, cy 62 and s 1.5, the point (10, -4) lands at (95, 56).
  PointF at(double x, double y) const { return {cx + x * s, cy + y * s}; }
  void ellipse(double x, double y, double rx, double ry, Paint p) const {
    // Radii are scaled as well as the centre, so the whole figure grows evenly.
    r.fillEllipse(cx + x * s, cy + y * s, rx * s, ry * s, p);
  }
  void polygon(std::initializer_list<PointF> points, Paint p) const {
    Polygon poly;
    for (const PointF& q : points) poly.push_back(at(q.x, q.y));
    r.fillPolygon(poly, p);
  }
  void line(double x0, double y0, double x1, double y1, double width, Paint p) const {
    r.strokeLine(at(x0, y0), at(x1, y1), width * s, p);
  }
  // The pupil is shifted right by 0.2 of the eye size, so eyes look toward +x, the side the heads
  // of the fish, fox, bird and others face.
  void eye(double x, double y, double size) const {
    ellipse(x, y, size, size, {kWhite});
    ellipse(x + size * 0.2, y, size * 0.55, size * 0.55, {kBlack});
  }
};

}  // namespace

void butterfly(Raster& r, double cx, double cy, double s, double phase, Colour wings) {
  const Local l{r, cx, cy, s};
  // |cos(pi * phase)| repeats once per phase cycle. Phase 0 gives 1, fully open; phase 0.5 gives
  // 0.25, folded; phase 1/6 gives about 0.9.
  const double open = 0.25 + 0.75 * std::abs(std::cos(phase * std::numbers::pi));
  const Colour dark = mix(wings, kBlack, 0.35);
  for (const int side : {-1, 1}) {
    // Only x offsets and widths shrink with `open`, so the wings fold toward the body while
    // keeping their height.
    l.ellipse(side * 22 * open, -12, 22 * open, 20, {wings});
    l.ellipse(side * 17 * open, 14, 15 * open, 14, {dark});
    l.ellipse(side * 24 * open, -16, 6 * open, 6, {rgb(255, 255, 255), 220});
  }
  // The body is drawn after the wings so it covers their inner edges.
  l.ellipse(0, 0, 4, 24, {kBlack});
  l.line(0, -22, -8, -36, 2, {kBlack});
  l.line(0, -22, 8, -36, 2, {kBlack});
}

void bird(Raster& r, double cx, double cy, double s, double phase) {
  const Local l{r, cx, cy, s};
  // Phase 0.25 lifts both wing tips 26 units above rest, since negative y is up, and phase 0.75
  // drops them 26 below.
  const double wing = std::sin(phase * kTau) * 26;
  const Colour body = rgb(70, 90, 160);
  // The far wing is drawn first and darker; the near wing is drawn last and lighter, over the
  // body.
  l.polygon({{-6, -2}, {-26, -4 - wing}, {-4, 8}}, {mix(body, kBlack, 0.25)});
  l.ellipse(0, 4, 26, 12, {body});
  l.ellipse(22, -4, 10, 9, {body});
  l.ellipse(6, 8, 14, 6, {rgb(240, 150, 60)});
  l.polygon({{30, -6}, {42, -2}, {30, 0}}, {rgb(240, 180, 40)});
  l.polygon({{-24, 2}, {-40, -6}, {-40, 12}}, {body});
  l.polygon({{6, -2}, {26, -4 - wing}, {10, 8}}, {mix(body, kWhite, 0.2)});
  l.eye(24, -6, 3);
}

void fish(Raster& r, double cx, double cy, double s, double phase) {
  const Local l{r, cx, cy, s};
  // The tail tips swing 8 units up and down once per cycle.
  const double tail = std::sin(phase * kTau) * 8;
  const Colour body = rgb(240, 140, 40);
  // The tail and the dorsal fin are drawn before and after the body.
  l.polygon({{-26, 0}, {-44, -16 + tail}, {-42, 16 + tail}}, {mix(body, kBlack, 0.15)});
  l.ellipse(0, 0, 30, 16, {body});
  l.polygon({{-6, -12}, {6, -26}, {12, -12}}, {mix(body, kBlack, 0.15)});
  l.line(-4, -10, -4, 10, 3, {rgb(255, 250, 240)});
  l.line(8, -12, 8, 12, 3, {rgb(255, 250, 240)});
  l.eye(18, -4, 4);
}

void bee(Raster& r, double cx, double cy, double s, double phase) {
  const Local l{r, cx, cy, s};
  // |sin| gives two beats per cycle, and the wing height moves between 8 and 14.
  const double wing = 8 + 6 * std::abs(std::sin(phase * kTau));
  l.ellipse(-4, -16, 10, wing, {rgb(220, 240, 255), 200});
  l.ellipse(8, -16, 10, wing, {rgb(220, 240, 255), 200});
  l.ellipse(0, 0, 22, 14, {rgb(250, 200, 30)});
  // The stripes are painted over the yellow body.
  for (const double x : {-10.0, 0.0, 10.0}) l.line(x, -12, x, 12, 5, {kBlack});
  l.ellipse(22, -2, 8, 8, {kBlack});
  l.polygon({{-22, -3}, {-32, 0}, {-22, 3}}, {kBlack});
  l.eye(25, -4, 2.5);
}

void squirrel(Raster& r, double cx, double cy, double s) {
  const Local l{r, cx, cy, s};
  const Colour fur = rgb(196, 96, 36);
  // The bushy tail comes first so the body and head sit in front of it.
  l.ellipse(-24, -10, 20, 32, {mix(fur, rgb(255, 160, 80), 0.3)});
  l.ellipse(-20, -26, 14, 16, {fur});
  l.ellipse(6, 12, 20, 24, {fur});
  l.ellipse(10, 18, 10, 14, {rgb(250, 230, 200)});
  l.ellipse(20, -14, 14, 13, {fur});
  l.polygon({{14, -24}, {18, -38}, {24, -24}}, {fur});
  l.ellipse(6, 34, 12, 5, {mix(fur, kBlack, 0.2)});
  l.ellipse(28, 8, 5, 6, {rgb(150, 100, 40)});
  l.eye(24, -16, 3.5);
  l.ellipse(34, -10, 2, 2, {kBlack});
}

void woodpecker(Raster& r, double cx, double cy, double s) {
  const Local l{r, cx, cy, s};
  // The trunk comes first, so the bird appears to cling to it.
  l.line(-30, -40, -30, 40, 10, {palette::trunk});
  l.ellipse(-6, 6, 14, 26, {kBlack});
  l.ellipse(-2, 12, 9, 16, {kWhite});
  l.ellipse(2, -22, 12, 12, {kBlack});
  l.ellipse(0, -32, 8, 5, {rgb(220, 30, 40)});
  l.polygon({{12, -24}, {28, -20}, {12, -18}}, {rgb(90, 90, 90)});
  l.polygon({{-14, 26}, {-24, 40}, {-10, 32}}, {kBlack});
  l.ellipse(-4, 32, 6, 4, {rgb(220, 30, 40)});
  l.eye(6, -24, 3);
}

void hazelBranch(Raster& r, double cx, double cy, double s) {
  const Local l{r, cx, cy, s};
  l.line(-40, 34, 34, -30, 4, {palette::trunk});
  for (const PointF& p : {PointF{-22, 8}, PointF{0, -14}, PointF{20, -28}, PointF{-8, 26}}) {
    // leaf takes raster coordinates, so the point is mapped by hand. At s 0.42 the leaves are
    // about 42 units long.
    leaf(r, cx + p.x * s, cy + p.y * s, s * 0.42, -0.9, palette::leafLight);
  }
  l.ellipse(10, 6, 8, 9, {rgb(170, 120, 60)});
  l.ellipse(20, 12, 8, 9, {rgb(170, 120, 60)});
  l.ellipse(15, 2, 12, 5, {palette::leafLight});
}

void rosehip(Raster& r, double cx, double cy, double s) {
  const Local l{r, cx, cy, s};
  // The bush base lies 36 units below the centre, so the berries sit in its upper part.
  bush(r, cx, cy + 36 * s, 90 * s, 70 * s, rgb(70, 150, 70));
  for (const PointF& p :
       {PointF{-24, -6}, PointF{-4, -20}, PointF{18, -4}, PointF{6, 12}, PointF{-18, 16}}) {
    l.ellipse(p.x, p.y, 5, 7, {rgb(220, 40, 30)});
  }
}

void strawberry(Raster& r, double cx, double cy, double s) {
  const Local l{r, cx, cy, s};
  // The angles lie between -2.2 and -0.9 radians, where sine is negative, so the three leaves fan
  // out above the point 8 units below the centre.
  for (const double a : {-2.2, -1.57, -0.9}) {
    leaf(r, cx + std::cos(a) * 20 * s, cy + 8 * s + std::sin(a) * 20 * s, s * 0.4, a,
         palette::leaf);
  }
  l.line(0, 30, 0, 8, 2, {palette::grassDark});
  l.line(0, 20, 20, 10, 2, {palette::grassDark});
  for (const PointF& p : {PointF{20, 18}, PointF{-16, 22}}) {
    l.polygon({{p.x - 9, p.y - 6}, {p.x + 9, p.y - 6}, {p.x, p.y + 12}}, {rgb(225, 30, 50)});
    l.ellipse(p.x, p.y - 4, 9, 6, {rgb(225, 30, 50)});
    l.ellipse(p.x, p.y - 9, 7, 3, {palette::leaf});
  }
  l.ellipse(-4, -6, 6, 6, {kWhite});
  l.ellipse(-4, -6, 2.5, 2.5, {rgb(250, 210, 40)});
}

void fern(Raster& r, double cx, double cy, double s) {
  const Local l{r, cx, cy, s};
  for (const double tilt : {-0.6, 0.0, 0.6}) {
    Polygon stem;
    for (int i = 0; i <= 10; ++i) {
      const double t = i / 10.0;
      // For t from 0 to 1, y runs from 36 up to 36 - 72 + 10 = -26. x bends by tilt * 50 * t², so
      // with tilt 0.6 the tip ends 30 units to the side.
      stem.push_back(l.at(tilt * 50 * t * t, 36 - 72 * t + 10 * t * t));
    }
    r.strokePolyline(stem, 2 * s, {palette::grassDark});
    // Leaflets grow from stem points 2 to 9 and shrink toward the tip, from 14.4 * s at i = 2 to
    // 1.8 * s at i = 9. Each slants upward by 0.4 of its length. The stem points are already in
    // pixels, so only the lengths need the scale.
    for (int i = 2; i < 10; ++i) {
      const double len = (10 - i) * 1.8 * s;
      for (const int side : {-1, 1}) {
        r.strokeLine(stem[i], {stem[i].x + side * len, stem[i].y - len * 0.4}, 4 * s,
                     {palette::leaf});
      }
    }
  }
}

void flyAgaric(Raster& r, double cx, double cy, double s) {
  const Local l{r, cx, cy, s};
  l.polygon({{-8, 0}, {8, 0}, {10, 34}, {-10, 34}}, {rgb(245, 240, 225)});
  l.ellipse(0, 12, 12, 3, {rgb(230, 225, 210)});
  l.polygon({{-34, 2}, {-26, -18}, {0, -28}, {26, -18}, {34, 2}}, {rgb(215, 35, 30)});
  for (const PointF& p :
       {PointF{-18, -10}, PointF{0, -18}, PointF{16, -8}, PointF{-4, -4}, PointF{24, -2}}) {
    l.ellipse(p.x, p.y, 3.5, 3, {kWhite});
  }
}

void earthworm(Raster& r, double cx, double cy, double s) {
  const Local l{r, cx, cy, s};
  Polygon body;
  for (int i = 0; i <= 24; ++i) {
    const double t = i / 24.0;
    // 25 points from x -40 to 40, with y tracing 1.2 sine waves of height 10.
    body.push_back(l.at(-40 + 80 * t, 10 * std::sin(t * kTau * 1.2)));
  }
  r.strokePolyline(body, 9 * s, {rgb(214, 120, 130)});
  // Rings sit at points 4, 8, 12, 16 and 20.
  for (int i = 4; i < 24; i += 4)
    r.fillEllipse(body[i].x, body[i].y, 1.5 * s, 4 * s, {rgb(180, 90, 100)});
  // The head dot sits on the last point, at x +40.
  r.fillEllipse(body.back().x, body.back().y, 2 * s, 2 * s, {kBlack});
}

void fox(Raster& r, double cx, double cy, double s) {
  const Local l{r, cx, cy, s};
  const Colour fur = rgb(224, 110, 30);
  l.ellipse(-36, 6, 20, 10, {fur});
  l.ellipse(-52, 8, 8, 7, {kWhite});
  l.ellipse(-2, 4, 30, 16, {fur});
  for (const double x : {-20.0, -10.0, 10.0, 20.0})
    l.line(x, 12, x, 34, 5, {mix(fur, kBlack, 0.5)});
  l.polygon({{20, -4}, {44, -6}, {52, 4}, {30, 10}}, {fur});
  l.ellipse(26, 4, 12, 6, {kWhite});
  l.polygon({{22, -6}, {26, -26}, {34, -6}}, {fur});
  l.polygon({{30, -6}, {38, -24}, {42, -4}}, {mix(fur, kBlack, 0.2)});
  l.ellipse(52, 3, 3, 3, {kBlack});
  l.eye(36, -2, 3);
}

void hedgehog(Raster& r, double cx, double cy, double s) {
  const Local l{r, cx, cy, s};
  Polygon spikes;
  for (int i = 0; i <= 26; ++i) {
    // Angles from pi to 2 pi trace the upper half of an ellipse centred at (-4, 20). Even and odd
    // points alternate between radius 40 and radius 30, which makes 27 zig-zag spike tips.
    // fillPolygon closes the outline straight across the bottom.
    const double a = std::numbers::pi + std::numbers::pi * i / 26;
    const double rad = i % 2 == 0 ? 40 : 30;
    spikes.push_back(l.at(-4 + rad * std::cos(a), 20 + rad * 0.9 * std::sin(a)));
  }
  r.fillPolygon(spikes, {rgb(100, 74, 50)});
  l.ellipse(-4, 8, 32, 18, {rgb(130, 96, 64)});
  l.polygon({{20, 0}, {46, 16}, {20, 22}}, {rgb(215, 180, 140)});
  l.ellipse(46, 16, 3.5, 3.5, {kBlack});
  l.ellipse(-16, 24, 7, 4, {rgb(90, 60, 40)});
  l.ellipse(12, 24, 7, 4, {rgb(90, 60, 40)});
  l.eye(28, 8, 3);
}

void owl(Raster& r, double cx, double cy, double s) {
  const Local l{r, cx, cy, s};
  const Colour feathers = rgb(150, 110, 70);
  l.ellipse(0, 8, 26, 32, {feathers});
  l.ellipse(0, 14, 16, 22, {rgb(225, 200, 160)});
  l.polygon({{-24, -10}, {-18, -36}, {-6, -18}}, {feathers});
  l.polygon({{24, -10}, {18, -36}, {6, -18}}, {feathers});
  l.ellipse(0, -14, 24, 16, {feathers});
  for (const int side : {-1, 1}) {
    l.ellipse(side * 11, -14, 10, 10, {rgb(255, 250, 230)});
    l.ellipse(side * 11, -14, 6, 6, {rgb(250, 170, 20)});
    l.ellipse(side * 11, -14, 3, 3, {kBlack});
  }
  l.polygon({{-4, -4}, {4, -4}, {0, 4}}, {rgb(240, 180, 40)});
  for (const double y : {10.0, 18.0, 26.0}) l.line(-6, y, 6, y, 1.5, {rgb(160, 120, 80)});
  l.ellipse(-8, 40, 6, 3, {rgb(240, 180, 40)});
  l.ellipse(8, 40, 6, 3, {rgb(240, 180, 40)});
}

void deer(Raster& r, double cx, double cy, double s) {
  const Local l{r, cx, cy, s};
  const Colour coat = rgb(176, 112, 60);
  // The legs come first so the body covers their tops.
  for (const double x : {-24.0, -14.0, 16.0, 26.0}) l.line(x, 6, x + 2, 40, 5, {coat});
  l.ellipse(0, 0, 32, 15, {coat});
  l.ellipse(-32, -4, 5, 6, {kWhite});
  l.polygon({{18, -4}, {26, -34}, {36, -30}, {32, 4}}, {coat});
  l.ellipse(36, -34, 12, 8, {coat});
  l.ellipse(24, -44, 4, 8, {coat});
  l.ellipse(47, -31, 3, 3, {kBlack});
  l.eye(36, -37, 2.5);
  // The pale spots on the back are painted last, over the coat.
  for (const PointF& p : {PointF{-10, -6}, PointF{0, -8}, PointF{-18, 0}}) {
    l.ellipse(p.x, p.y, 2.5, 2.5, {rgb(240, 220, 190)});
  }
}

void frog(Raster& r, double cx, double cy, double s) {
  const Local l{r, cx, cy, s};
  const Colour skin = rgb(90, 170, 60);
  l.ellipse(-24, 18, 16, 8, {mix(skin, kBlack, 0.2)});
  l.ellipse(24, 18, 16, 8, {mix(skin, kBlack, 0.2)});
  l.ellipse(0, 6, 28, 18, {skin});
  l.ellipse(0, 12, 18, 10, {rgb(220, 235, 160)});
  l.ellipse(-12, -10, 8, 8, {skin});
  l.ellipse(12, -10, 8, 8, {skin});
  l.eye(-12, -11, 5);
  l.eye(12, -11, 5);
  l.line(-10, 2, 10, 2, 2, {mix(skin, kBlack, 0.5)});
}

void leaf(Raster& r, double cx, double cy, double s, double angle, Colour colour) {
  const double ca = std::cos(angle);
  const double sa = std::sin(angle);
  // Rotates (u, v) by the angle and then scales it. u runs along the leaf and v across it.
  const auto at = [&](double u, double v) {
    return PointF{cx + (u * ca - v * sa) * s, cy + (u * sa + v * ca) * s};
  };
  Polygon blade;
  // The upper edge goes left to right and the lower edge right to left, so the 42 points walk once
  // around the outline. The half-width is 22 * sin, which is zero at both tips.
  for (int i = 0; i <= 20; ++i) {
    const double t = i / 20.0;
    blade.push_back(at(-50 + 100 * t, -22 * std::sin(t * std::numbers::pi)));
  }
  for (int i = 20; i >= 0; --i) {
    const double t = i / 20.0;
    blade.push_back(at(-50 + 100 * t, 22 * std::sin(t * std::numbers::pi)));
  }
  r.fillPolygon(blade, {colour});
  const Paint vein{mix(colour, rgb(255, 255, 220), 0.45)};
  // The midrib starts at u -60, 10 units past the blade's base, to form a short stalk. max(1.0, …)
  // keeps veins at least 1 pixel wide at small scales.
  r.strokeLine(at(-60, 0), at(40, 0), std::max(1.0, 2.5 * s), vein);
  for (int i = -2; i <= 1; ++i) {
    // Four vein pairs start on the midrib at u -32, -16, 0 and 16, each ending 12 units further
    // along, at 0.7 of the half-width there. For i = 0 that gives u 12 and v ≈ 15.4 × sin(0.62 pi)
    // ≈ 14.3.
    const double u = i * 16 + 12;
    const double v = 0.7 * 22 * std::sin((u + 50) / 100 * std::numbers::pi);
    r.strokeLine(at(i * 16, 0), at(u, v), std::max(1.0, 1.5 * s), vein);
    r.strokeLine(at(i * 16, 0), at(u, -v), std::max(1.0, 1.5 * s), vein);
  }
}

}  // namespace vd::demo
