/*
 * Draws the game pages' standalone pictures: the food web scene, and small icons with an alpha
 * channel for difficulty, time, uncovering, counters and the team on turn. It also draws the
 * relations grid. Icons start from transparentBitmap and are drawn in place, while the food web
 * and the grid fill their whole canvas. The grid's cells use an exact colour-cube colour so that
 * it survives the GIF palette unchanged.
 */
#include <cmath>
#include <numbers>

#include "tools/demo_title/creatures.h"
#include "tools/demo_title/game_organisms.h"
#include "tools/demo_title/game_pictures.h"
#include "tools/demo_title/gif_palette.h"
#include "tools/demo_title/landscape.h"
#include "tools/demo_title/picture_finishing.h"
#include "tools/demo_title/scenes.h"

namespace vd::demo {

namespace {

constexpr double kTau = 2 * std::numbers::pi;

// The food web's organisms on their spots (the same places as in sit.txt).
struct Spot {
  Organism organism;
  PointF at;
};

// Eight spots laid out on the 940 x 560 canvas. Every spot keeps its 74 px disc inside the edges:
// for example, 110, 130 reaches x 36 to 184.
constexpr Spot kFoodWeb[] = {
    {Organism::fallenLeaves, {645, 435}}, {Organism::hazel, {860, 480}},
    {Organism::earthworm, {150, 460}},    {Organism::squirrel, {625, 220}},
    {Organism::woodpecker, {860, 160}},   {Organism::hedgehog, {445, 355}},
    {Organism::owl, {310, 80}},           {Organism::fox, {110, 130}},
};

// Builds 49 points from angle 0 to tau inclusive. The last point repeats the first, so the
// polyline closes without any extra point.
Polygon circle(double cx, double cy, double radius) {
  Polygon p;
  for (int i = 0; i <= 48; ++i) {
    p.push_back({cx + radius * std::cos(kTau * i / 48), cy + radius * std::sin(kTau * i / 48)});
  }
  return p;
}

}  // namespace

Bitmap foodWebPicture() {
  Bitmap b(940, 560);
  Raster r(b);
  r.verticalGradient(0, 560, rgb(250, 252, 242), rgb(232, 240, 220));
  for (const Spot& spot : kFoodWeb) {
    // A translucent white disc with alpha 220, then a grey rim of the same radius, and finally the
    // organism at full scale on top.
    r.fillEllipse(spot.at.x, spot.at.y, 74, 74, {rgb(255, 255, 255), 220});
    r.strokePolyline(circle(spot.at.x, spot.at.y, 74), 2, {rgb(190, 200, 170)});
    drawOrganism(r, spot.organism, spot.at.x, spot.at.y, 1.0);
  }
  return b;
}

Bitmap difficultyIcon(int columns, int rows) {
  Bitmap photo(96, 72);
  Raster p(photo);
  riverValley(p);
  // White dividers 2 px wide at each inner column and row boundary. For example, columns = 4 puts
  // them at x 24, 48 and 72, plus or minus 1. A count of 1 or less draws no divider.
  for (int c = 1; c < columns; ++c)
    p.fillRect(96.0 * c / columns - 1, 0, 96.0 * c / columns + 1, 72, {colours::white});
  for (int row = 1; row < rows; ++row) {
    p.fillRect(0, 72.0 * row / rows - 1, 96, 72.0 * row / rows + 1, {colours::white});
  }
  // The photo's corners are rounded first and then drawn onto a transparent canvas, so the corners
  // stay clear in the result.
  cutToShape(photo, roundedRect(0, 0, 96, 72, 10));
  Bitmap b = transparentBitmap(96, 72);
  Raster r(b);
  r.drawBitmap(photo, 0, 0);
  Polygon outline = roundedRect(1, 1, 95, 71, 10);
  outline.push_back(outline.front());
  r.strokePolyline(outline, 2, {rgb(40, 90, 50)});
  return b;
}

Bitmap clockIcon() {
  Bitmap b = transparentBitmap(40, 40);
  Raster r(b);
  r.fillEllipse(20, 20, 18, 18, {rgb(40, 90, 50)});
  r.fillEllipse(20, 20, 15, 15, {rgb(255, 252, 236)});
  // Twelve hour dots on a radius of 12 px around the centre, inside the 15 px face.
  for (int i = 0; i < 12; ++i) {
    const double a = kTau * i / 12;
    r.fillEllipse(20 + 12 * std::cos(a), 20 + 12 * std::sin(a), 1.2, 1.2, {rgb(60, 60, 60)});
  }
  // A dark hand 11 px long points straight up, and a thinner red one points down and to the right.
  r.strokeLine({20, 20}, {20, 9}, 2.5, {rgb(40, 40, 40)});
  r.strokeLine({20, 20}, {28, 24}, 2, {rgb(200, 40, 30)});
  return b;
}

Bitmap eyeIcon() {
  Bitmap b = transparentBitmap(40, 40);
  Raster r(b);
  // A green hexagonal lid outline, then the white, the blue iris and the black pupil, each drawn
  // smaller on top of the last.
  r.fillPolygon({{2, 20}, {12, 10}, {28, 10}, {38, 20}, {28, 30}, {12, 30}}, {rgb(40, 90, 50)});
  r.fillEllipse(20, 20, 14, 8, {rgb(255, 252, 236)});
  r.fillEllipse(20, 20, 7, 7, {rgb(60, 120, 190)});
  r.fillEllipse(20, 20, 3, 3, {rgb(20, 20, 20)});
  return b;
}

Bitmap counterPlate() {
  Bitmap b = transparentBitmap(200, 48);
  Raster r(b);
  r.fillPolygon(roundedRect(0, 0, 200, 48, 16), {rgb(255, 250, 226), 235});
  Polygon outline = roundedRect(1, 1, 199, 47, 16);
  outline.push_back(outline.front());
  r.strokePolyline(outline, 2, {rgb(150, 130, 90)});
  return b;
}

Bitmap teamMark() {
  Bitmap b = transparentBitmap(44, 44);
  Raster r(b);
  Polygon star;
  // Ten points alternate between radius 21 and radius 9, starting at minus a quarter turn, so the
  // first outer tip points straight up and the shape is a five-pointed star centred on 22, 23.
  for (int i = 0; i < 10; ++i) {
    const double a = kTau * i / 10 - kTau / 4;
    const double radius = i % 2 == 0 ? 21 : 9;
    star.push_back({22 + radius * std::cos(a), 23 + radius * std::sin(a)});
  }
  r.fillPolygon(star, {rgb(250, 200, 40)});
  star.push_back(star.front());
  r.strokePolyline(star, 2, {rgb(180, 110, 20)});
  return b;
}

Bitmap relationsGrid() {
  Bitmap b(400, 395);
  Raster r(b);
  r.fill(colours::white);
  for (int row = 0; row < 5; ++row) {
    for (int col = 0; col < 5; ++col) {
      const double x = col * 80, y = row * 79;
      // Made from cube steps, so the colour maps to its own palette entry when written to a GIF.
      r.fillRect(x + 3, y + 3, x + 77, y + 76, {gif_palette::cube(5, 5, 4)});
    }
  }
  return b;
}

}  // namespace vd::demo
