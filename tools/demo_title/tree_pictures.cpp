/*
 * Draws the demo title's tree pictures into Bitmaps through a Raster: quizTree shows a growth
 * stage of one of two species, and treePortrait shows one TreeKind in one season. The helpers
 * paint the scene first, then the trunk, then a crown or bare branches. Order matters because each
 * fill covers what is under it. Random placement uses RandomNumbers seeded with constants or a
 * caller's seed. Seasons run 1 to 4 and index the colour tables as season - 1.
 */
#include <cmath>
#include <numbers>

#include "tools/demo_title/creatures.h"
#include "tools/demo_title/game_pictures.h"
#include "tools/demo_title/landscape.h"
#include "tools/demo_title/random_numbers.h"

namespace vd::demo {

namespace {

constexpr double kPi = std::numbers::pi;

// Branches without leaves: each splits in two until `depth` runs out.
void bareBranches(Raster& r, PointF from, double length, double angle, int depth, double width,
                  Colour bark) {
  // y is subtracted because raster rows grow downward, so angle pi/2 points straight up: angle
  // pi/2 with length 50 from (90, 200) ends at (90, 150).
  const PointF to{from.x + length * std::cos(angle), from.y - length * std::sin(angle)};
  r.strokeLine(from, to, width, {bark});
  if (depth == 0) return;
  // Each level shortens the branch to 0.72 or 0.74 of its length, narrows it to 0.66 of its width
  // and turns it 0.42 left or 0.36 right. Depth d draws 2^(d+1) - 1 strokes, so depth 4 draws 31.
  bareBranches(r, to, length * 0.72, angle + 0.42, depth - 1, width * 0.66, bark);
  bareBranches(r, to, length * 0.74, angle - 0.36, depth - 1, width * 0.66, bark);
}

// A crown of overlapping leaf clouds around (cx, cy), rx by ry, with lighter spots.
void leafCrown(Raster& r, double cx, double cy, double rx, double ry, Colour leaves,
               std::uint32_t seed) {
  RandomNumbers rng(seed);
  // The base ellipse is the leaf colour mixed with black at 0.15. The 14 clouds sit 0.2 to 0.75 of
  // the radii out from the centre and are 0.42 by 0.38 of the radii, so they overlap the base's
  // edge.
  r.fillEllipse(cx, cy, rx, ry, {mix(leaves, rgb(0, 0, 0), 0.15)});
  for (int i = 0; i < 14; ++i) {
    const double a = rng.uniform(0, 2 * kPi);
    const double d = rng.uniform(0.2, 0.75);
    r.fillEllipse(cx + rx * d * std::cos(a), cy + ry * d * std::sin(a), rx * 0.42, ry * 0.38,
                  {mix(leaves, rgb(255, 255, 210), rng.uniform(0, 0.25))});
  }
}

void trunk(Raster& r, double x, double ground, double top, double width, Colour bark) {
  // A tapered quad: full half-width at the ground and 0.45 of it at the top.
  r.fillPolygon(
      {{x - width, ground}, {x - width * 0.45, top}, {x + width * 0.45, top}, {x + width, ground}},
      {bark});
}

// The sky and the ground of a season, 1 spring to 4 winter.
void seasonScene(Raster& r, int season, double ground) {
  const Colour skies[][2] = {{rgb(150, 200, 240), rgb(226, 242, 250)},
                             {rgb(90, 160, 230), rgb(200, 228, 250)},
                             {rgb(170, 180, 190), rgb(236, 226, 206)},
                             {rgb(190, 200, 214), rgb(240, 242, 246)}};
  const Colour grounds[] = {rgb(130, 200, 90), rgb(90, 160, 60), rgb(176, 130, 60),
                            rgb(246, 248, 252)};
  // The sky gradient runs from row 0 to the ground row; the fill below it covers the ground.
  r.verticalGradient(0, static_cast<int>(ground), skies[season - 1][0], skies[season - 1][1]);
  r.fillRect(0, ground, r.width(), r.height(), {grounds[season - 1]});
  // Only autumn scatters 30 small leaves, from seed 5, starting 4 pixels below the ground line.
  if (season == 3) {
    RandomNumbers rng(5);
    for (int i = 0; i < 30; ++i) {
      r.fillEllipse(rng.uniform(0, r.width()), rng.uniform(ground + 4, r.height()), 3, 2,
                    {mix(rgb(220, 120, 30), rgb(150, 60, 20), rng.uniform(0, 1))});
    }
  }
}

// Colours of broadleaf crowns in spring, summer and autumn.
struct Foliage {
  Colour spring, summer, autumn;
};

Colour foliage(const Foliage& f, int season) {
  // Any season other than 1 or 2 gets the autumn colour; broadleaf never asks for winter because
  // it returns before this.
  return season == 1 ? f.spring : season == 2 ? f.summer : f.autumn;
}

void broadleaf(Raster& r, int season, const Foliage& f, double crownRx, double crownRy,
               double crownY, double trunkWidth, Colour bark, std::uint32_t seed) {
  // The ground is 36 pixels above the bottom, so on a 300-high portrait it is 264, the same ground
  // treePortrait passes to seasonScene.
  const double x = r.width() / 2.0, ground = r.height() - 36.0;
  trunk(r, x, ground, crownY, trunkWidth, bark);
  if (season == 4) {
    // Winter draws three bare branch fans instead of a crown, with 1.57 pointing almost straight
    // up and the others leaning either side.
    for (const double a : {1.15, 1.57, 2.0}) {
      bareBranches(r, {x, crownY + 30}, crownRy * 0.55, a, 4, trunkWidth * 0.7, bark);
    }
    return;
  }
  leafCrown(r, x, crownY, crownRx, crownRy, foliage(f, season), seed);
}

void spruceTree(Raster& r, int season, Colour needles, double slim) {
  const double x = r.width() / 2.0, ground = r.height() - 36.0;
  trunk(r, x, ground, ground - 60, 9, palette::trunk);
  for (int tier = 0; tier < 6; ++tier) {
    // Tiers rise 38 pixels each from 30 above the ground and narrow by 13 times slim. With slim 1,
    // tier 0 is 86 wide each side at ground - 30 and tier 5 is 21 wide at ground - 220. Each
    // triangle is 70 high, so neighbouring tiers overlap.
    const double bottom = ground - 30 - tier * 38;
    const double half = (86 - tier * 13) * slim;
    r.fillPolygon({{x - half, bottom}, {x, bottom - 70}, {x + half, bottom}},
                  {mix(needles, season == 1 ? rgb(150, 220, 90) : needles, 0.15 * tier)});
    if (season == 4) {
      r.fillPolygon({{x - half * 0.9, bottom - 4},
                     {x, bottom - 30},
                     {x + half * 0.9, bottom - 4},
                     {x, bottom - 14}},
                    {rgb(250, 252, 255)});
    }
  }
}

void pine(Raster& r, int season) {
  const double x = r.width() / 2.0, ground = r.height() - 36.0;
  // The trunk tapers up to y 70, and a lighter strip runs from 70 to 150 over it.
  trunk(r, x, ground, 70, 8, rgb(150, 90, 50));
  r.fillRect(x - 4, 70, x + 4, 150, {rgb(214, 120, 60)});
  const Colour needles = rgb(40, 100, 60);
  leafCrown(r, x, 70, 70, 34, needles, 21);
  leafCrown(r, x - 40, 100, 34, 20, needles, 22);
  if (season == 4) {
    r.fillEllipse(x, 48, 56, 10, {rgb(250, 252, 255)});
    r.fillEllipse(x - 42, 84, 24, 6, {rgb(250, 252, 255)});
  }
}

void birchMarks(Raster& r, double x, double ground, double top) {
  // The marks fall every 22 pixels from 14 above the ground to no higher than 10 below top.
  // treePortrait passes top 120 in winter, when no crown is drawn, and 206 otherwise.
  for (double y = ground - 14; y > top + 10; y -= 22) {
    r.fillRect(x - 5, y, x + 2, y + 3, {rgb(30, 30, 30)});
  }
}

}  // namespace

Bitmap quizTree(int species, int stage) {
  Bitmap b(180, 240);
  Raster r(b);
  r.fill(colours::white);  // a colour of the BMP's palette: no banding
  // Soil runs from 206 to the bottom; the grass strip from 204 to 210 is painted over the top of
  // the soil.
  r.fillRect(0, 206, 180, 240, {rgb(150, 104, 62)});
  r.fillRect(0, 204, 180, 210, {palette::grass});
  const double x = 90, ground = 206;
  // Stage 0 is a seedling: a 22-pixel stem with two leaves. It returns before any trunk is drawn.
  if (stage == 0) {
    r.strokeLine({x, ground}, {x, ground - 22}, 3, {palette::grassDark});
    leaf(r, x - 9, ground - 22, 0.16, 2.6, palette::leafLight);
    leaf(r, x + 9, ground - 24, 0.16, 0.4, palette::leafLight);
    return b;
  }
  // The height grows 32 per stage, from 72 at stage 1 to 200 at stage 5. The trunk reaches 0.55 of
  // it and is 3 + 2.2 × stage wide.
  const double height = 40 + stage * 32;
  const Colour crown = species == 0 ? rgb(60, 124, 50) : rgb(112, 170, 64);
  trunk(r, x, ground, ground - height * 0.55, 3 + stage * 2.2, palette::trunk);
  // Species 0 gets a crown wider than it is tall (0.42 by 0.3); the other gets a taller one (0.3
  // by 0.38). Their seeds also differ per species and stage.
  if (species == 0) {
    leafCrown(r, x, ground - height * 0.68, height * 0.42, height * 0.3, crown, 40 + stage);
  } else {
    leafCrown(r, x, ground - height * 0.64, height * 0.3, height * 0.38, crown, 50 + stage);
  }
  // Stage 5 adds five fruits at x 50 to 130 in steps of 20, with every other one 18 pixels lower.
  if (stage == 5) {
    const Colour fruit = species == 0 ? rgb(150, 100, 40) : rgb(240, 220, 120);
    for (int i = 0; i < 5; ++i) {
      r.fillEllipse(x - 40 + i * 20, ground - height * 0.6 + (i % 2) * 18, 4, 5, {fruit});
    }
  }
  return b;
}

Bitmap treePortrait(TreeKind kind, int season) {
  Bitmap b(220, 300);
  Raster r(b);
  seasonScene(r, season, 264);
  switch (kind) {
    case TreeKind::oak:
      broadleaf(r, season, {rgb(150, 200, 80), rgb(50, 116, 44), rgb(176, 110, 40)}, 96, 70, 110,
                14, rgb(96, 70, 46), 1);
      break;
    case TreeKind::beech:
      broadleaf(r, season, {rgb(170, 220, 90), rgb(64, 140, 56), rgb(200, 100, 30)}, 80, 96, 116,
                10, rgb(150, 150, 146), 2);
      break;
    case TreeKind::spruce:
      spruceTree(r, season, rgb(24, 84, 54), 1.0);
      break;
    case TreeKind::pine:
      pine(r, season);
      break;
    case TreeKind::linden:
      broadleaf(r, season, {rgb(160, 214, 90), rgb(80, 150, 60), rgb(230, 190, 50)}, 84, 100, 120,
                12, rgb(110, 86, 60), 3);
      // A linden in summer gets 24 pale dots, from seed 9, over the crown area.
      if (season == 2) {
        RandomNumbers rng(9);
        for (int i = 0; i < 24; ++i) {
          r.fillEllipse(rng.uniform(50, 170), rng.uniform(40, 190), 2.5, 2.5, {rgb(250, 236, 150)});
        }
      }
      break;
    case TreeKind::birch:
      broadleaf(r, season, {rgb(180, 226, 110), rgb(110, 176, 70), rgb(240, 200, 40)}, 56, 90, 120,
                7, rgb(246, 246, 240), 4);
      birchMarks(r, 110, 264, season == 4 ? 120 : 206);
      break;
  }
  return b;
}

}  // namespace vd::demo
