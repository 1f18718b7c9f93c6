/*
 * Draws the reusable scenery pieces (sun, clouds, hills, rivers, trees, bushes, flowers and grass)
 * onto a Raster from simple shapes. Each function is self-contained and works in the raster's
 * pixel coordinates, with sizes scaled from a single height or size argument. roundedRect builds
 * the open 36-point outline that the game pictures and backgrounds reuse for cards, plates and
 * icons.
 */
#include "tools/demo_title/landscape.h"

#include <cmath>
#include <numbers>

namespace vd::demo {

namespace {

constexpr double kTau = 2 * std::numbers::pi;

}  // namespace

void sun(Raster& r, double cx, double cy, double radius) {
  // A glow of three times the radius goes down first, then twelve ray triangles and the disc on
  // top, so the rays appear to come out from under the disc.
  r.glow(cx, cy, radius * 3, {rgb(255, 240, 170), 150});
  for (int i = 0; i < 12; ++i) {
    const double a = kTau * i / 12;
    const double b = a + 0.12;
    const double c = a - 0.12;
    // Each ray's base spans plus or minus 0.12 rad at 1.15 radii, just outside the disc, and its
    // tip is at 1.7 radii.
    r.fillPolygon({{cx + radius * 1.15 * std::cos(b), cy + radius * 1.15 * std::sin(b)},
                   {cx + radius * 1.7 * std::cos(a), cy + radius * 1.7 * std::sin(a)},
                   {cx + radius * 1.15 * std::cos(c), cy + radius * 1.15 * std::sin(c)}},
                  {palette::sun, 220});
  }
  r.fillEllipse(cx, cy, radius, radius, {palette::sun});
  r.fillEllipse(cx - radius * 0.25, cy - radius * 0.25, radius * 0.55, radius * 0.55,
                {rgb(255, 236, 130), 160});
}

void cloud(Raster& r, double cx, double cy, double s) {
  const Paint white{rgb(252, 253, 255)};
  r.fillEllipse(cx - 40 * s, cy + 6 * s, 34 * s, 22 * s, white);
  r.fillEllipse(cx, cy - 8 * s, 42 * s, 32 * s, white);
  r.fillEllipse(cx + 44 * s, cy + 4 * s, 36 * s, 24 * s, white);
  // A rounded base under the three puffs gives the cloud a flat, filled underside from 64 * s left
  // to 70 * s right of the centre.
  r.fillPolygon(roundedRect(cx - 64 * s, cy - 4 * s, cx + 70 * s, cy + 28 * s, 16 * s), white);
}

void hills(Raster& r, double base, double amplitude, double wavelength, double phase,
           Colour colour) {
  // Adds a second, smaller sine to the main one: 0.35 of the amplitude, 0.43 of the wavelength,
  // and a phase scaled by 2.1. This keeps the ridge from repeating exactly.
  const auto ridge = [=](double x) {
    return base + amplitude * std::sin(kTau * x / wavelength + phase) +
           amplitude * 0.35 * std::sin(kTau * x / (wavelength * 0.43) + phase * 2.1);
  };
  // The fill runs 4 px past each side edge and down to 2 px below the bottom, so no gap shows at
  // the borders.
  r.fillBetween(-4, r.width() + 4, ridge, [&](double) { return r.height() + 2.0; }, {colour});
}

void river(Raster& r, PointF from, PointF to, double w0, double w1, double wiggle) {
  Polygon left;
  Polygon right;
  const int steps = 60;
  for (int i = 0; i <= steps; ++i) {
    // Samples 61 points from t = 0 to 1 along a straight path, bent sideways by a sine of 1.3
    // periods scaled by wiggle.
    const double t = static_cast<double>(i) / steps;
    const double bend = wiggle * std::sin(t * kTau * 1.3);
    const double x = from.x + (to.x - from.x) * t + bend;
    const double y = from.y + (to.y - from.y) * t;
    // The half-width grows with t squared, so the river widens mostly near its end. For example,
    // w0 = 20 and w1 = 80 give 10 at the start, 17.5 at t = 0.5 and 40 at the end.
    const double w = (w0 + (w1 - w0) * t * t) / 2;
    left.push_back({x - w, y});
    right.push_back({x + w, y});
  }
  Polygon band(left);
  // Appending the right bank in reverse order walks the outline down one bank and back up the
  // other, forming one simple polygon.
  band.insert(band.end(), right.rbegin(), right.rend());
  r.fillPolygon(band, {palette::water});
  // Ripple strokes on every fifth sample from index 2. Each one is offset left of the centre and
  // gets thicker downstream, from 1 toward 3 px.
  for (int i = 2; i < steps; i += 5) {
    const double t = static_cast<double>(i) / steps;
    const double cx = (left[i].x + right[i].x) / 2;
    const double w = (right[i].x - left[i].x) * 0.3;
    r.strokeLine({cx - w, left[i].y}, {cx + w * 0.6, left[i].y}, 1 + 2 * t,
                 {palette::waterLight, 200});
  }
}

void conifer(Raster& r, double x, double groundY, double height) {
  const double trunkW = height * 0.07;
  r.fillRect(x - trunkW / 2, groundY - height * 0.2, x + trunkW / 2, groundY, {palette::trunk});
  for (int tier = 0; tier < 3; ++tier) {
    // Tier bottoms are 0.12, 0.38 and 0.64 of the height above the ground, each tier 0.45 tall, so
    // the top tip reaches 1.09 times the height. The half-widths shrink from 0.3 to 0.16, and the
    // colour shifts toward leaf green by 0.15 per tier.
    const double bottom = groundY - height * (0.12 + tier * 0.26);
    const double top = bottom - height * 0.45;
    const double half = height * (0.3 - tier * 0.07);
    r.fillPolygon({{x - half, bottom}, {x, top}, {x + half, bottom}},
                  {mix(palette::needle, palette::leaf, tier * 0.15)});
  }
}

void broadleafTree(Raster& r, double x, double groundY, double height, Colour crown) {
  const double trunkW = height * 0.1;
  // The trunk tapers from 0.1 of the height on each side of x at the ground to 0.045 at 0.55 of
  // the height, which the crown then covers.
  r.fillPolygon({{x - trunkW, groundY},
                 {x - trunkW * 0.45, groundY - height * 0.55},
                 {x + trunkW * 0.45, groundY - height * 0.55},
                 {x + trunkW, groundY}},
                {palette::trunk});
  // The crown's main ellipse is centred at 0.68 of the height with a vertical radius of 0.3, so
  // its top is at 0.98 of the height. Two side lobes sit lower and a translucent pale highlight
  // sits up and to the left.
  const double cy = groundY - height * 0.68;
  const double rad = height * 0.3;
  r.fillEllipse(x, cy, rad * 1.1, rad, {crown});
  r.fillEllipse(x - rad * 0.7, cy + rad * 0.25, rad * 0.7, rad * 0.6, {crown});
  r.fillEllipse(x + rad * 0.7, cy + rad * 0.25, rad * 0.7, rad * 0.6, {crown});
  r.fillEllipse(x - rad * 0.25, cy - rad * 0.3, rad * 0.55, rad * 0.45,
                {mix(crown, rgb(255, 255, 200), 0.25), 200});
}

void bush(Raster& r, double cx, double groundY, double width, double height, Colour colour) {
  const double rx = width / 4;
  // Two lower lobes sit a quarter-width either side of the centre, under a wider, slightly lighter
  // top lobe.
  r.fillEllipse(cx - rx, groundY - height * 0.4, rx * 1.2, height * 0.42, {colour});
  r.fillEllipse(cx + rx, groundY - height * 0.4, rx * 1.2, height * 0.42, {colour});
  r.fillEllipse(cx, groundY - height * 0.6, rx * 1.4, height * 0.42,
                {mix(colour, rgb(255, 255, 200), 0.15)});
}

void flower(Raster& r, double x, double y, double size, Colour petals) {
  // The stem hangs 2.2 sizes down from the flower head, with a width of at least 1.5 px so small
  // flowers still show a stem.
  r.strokeLine({x, y}, {x, y + size * 2.2}, std::max(1.5, size * 0.18), {palette::grassDark});
  for (int i = 0; i < 5; ++i) {
    const double a = kTau * i / 5;
    r.fillEllipse(x + size * 0.6 * std::cos(a), y + size * 0.6 * std::sin(a), size * 0.45,
                  size * 0.45, {petals});
  }
  r.fillEllipse(x, y, size * 0.35, size * 0.35, {rgb(250, 200, 40)});
}

void grassTufts(Raster& r, RandomNumbers& rng, double top, double bottom, int count) {
  for (int i = 0; i < count; ++i) {
    // Each tuft draws four random values in a fixed order (x, y, height, shade), so the same
    // generator state repeats the same grass.
    const double x = rng.uniform(0, r.width());
    const double y = rng.uniform(top, bottom);
    const double h = rng.uniform(6, 14);
    const Paint blade{mix(palette::grassDark, palette::leafLight, rng.uniform(0, 1)), 220};
    // Three blades per tuft, leaning left, nearly upright and right, with the middle one 1.2 times
    // taller.
    r.strokeLine({x, y}, {x - 3, y - h}, 1.6, blade);
    r.strokeLine({x + 2, y}, {x + 3, y - h * 1.2}, 1.6, blade);
    r.strokeLine({x + 4, y}, {x + 8, y - h * 0.9}, 1.6, blade);
  }
}

Polygon roundedRect(double left, double top, double right, double bottom, double radius) {
  Polygon p;
  // Corner centres are listed clockwise on screen, from top-right to bottom-right, bottom-left and
  // top-left.
  const PointF centres[] = {{right - radius, top + radius},
                            {right - radius, bottom - radius},
                            {left + radius, bottom - radius},
                            {left + radius, top + radius}};
  for (int corner = 0; corner < 4; ++corner) {
    for (int i = 0; i <= 8; ++i) {
      // Corner k sweeps a quarter turn starting at (k - 1) quarter turns. The first point, at
      // minus a quarter turn, is the top edge's right end, and each corner gives nine points, for
      // 36 in all. The outline is left open, so callers that stroke it append its first point.
      const double a = kTau * (corner - 1) / 4 + kTau / 4 * i / 8;
      p.push_back(
          {centres[corner].x + radius * std::cos(a), centres[corner].y + radius * std::sin(a)});
    }
  }
  return p;
}

}  // namespace vd::demo
