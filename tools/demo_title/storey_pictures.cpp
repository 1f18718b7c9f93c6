/*
 * Draws the forest-storey page: the page background with a forest cross-section, a dashed boundary
 * overlay and a flat-colour storey map, all 600 x 630, plus the organism pieces and the arrows.
 * The background's label plates, storeyBoundaries and storeyMap all read the kStoreys table, so
 * those three stay aligned. The scenery's rows are written out separately and must be moved along
 * with the table: the sky to 520, the moss band from 520 to 570 and the soil from 570. Section
 * coordinates start at the section's top-left corner, which the background places at
 * (kSectionLeft, kSectionTop).
 */
#include "tools/demo_title/storey_pictures.h"

#include <array>

#include "tools/demo_title/creatures.h"
#include "tools/demo_title/gif_palette.h"
#include "tools/demo_title/landscape.h"
#include "tools/demo_title/page_backgrounds.h"
#include "tools/demo_title/picture_finishing.h"
#include "tools/demo_title/random_numbers.h"

namespace vd::demo {

namespace {

constexpr int kSectionLeft = 20;
constexpr int kSectionTop = 70;
constexpr int kSectionWidth = 600;
constexpr int kSectionHeight = 630;

// One horizontal band of the section. Bands are listed top to bottom, and each bottom equals the
// next top, so together they cover rows 0 to 630 with no gap.
struct Storey {
  int top;
  int bottom;
  Colour mapColour;
};

// Tree, shrub, herb, moss and root storeys, top to bottom, in section coordinates.
constexpr std::array<Storey, 5> kStoreys{{
    {0, 260, gif_palette::cube(0, 2, 0)},
    {260, 410, gif_palette::cube(2, 3, 0)},
    {410, 520, gif_palette::cube(3, 4, 1)},
    {520, 570, gif_palette::cube(0, 3, 2)},
    {570, 630, gif_palette::cube(3, 2, 1)},
}};

constexpr int kPieceWidth = 96;
constexpr int kPieceHeight = 72;

void trees(Raster& r) {
  for (const double x : {90.0, 300.0, 510.0}) {
    r.fillPolygon({{x - 16, 530}, {x - 9, 120}, {x + 9, 120}, {x + 16, 530}}, {palette::trunk});
    r.strokeLine({x - 14, 540}, {x - 44, 600}, 6, {palette::trunk});
    r.strokeLine({x + 14, 540}, {x + 50, 610}, 6, {palette::trunk});
    r.strokeLine({x, 540}, {x + 4, 620}, 5, {palette::trunk});
  }
  for (const double x : {90.0, 510.0}) {
    // Only the two outer trunks get broadleaf crowns; the middle trunk is covered by a conifer.
    // The left tree (x = 90) keeps palette::leaf, and the right one is mixed 30% towards
    // leafLight.
    const Colour crown = x < 300 ? palette::leaf : mix(palette::leaf, palette::leafLight, 0.3);
    r.fillEllipse(x - 50, 170, 70, 60, {crown});
    r.fillEllipse(x + 50, 170, 70, 60, {crown});
    r.fillEllipse(x, 120, 100, 90, {crown});
    r.fillEllipse(x - 20, 90, 50, 40, {mix(crown, rgb(255, 255, 200), 0.25), 200});
  }
  conifer(r, 300, 290, 300);
}

void undergrowth(Raster& r) {
  // Seeded with a constant, so the moss and flowers land in the same places each time. Adding or
  // removing a draw moves every later item.
  RandomNumbers rng(5);
  bush(r, 195, 420, 160, 170, rgb(70, 150, 70));
  bush(r, 410, 420, 150, 150, rgb(90, 160, 60));
  r.verticalGradient(520, 570, rgb(96, 70, 40), rgb(80, 58, 36));
  for (int i = 0; i < 40; ++i) {
    const double x = rng.uniform(0, kSectionWidth);
    r.fillEllipse(x, 528, rng.uniform(10, 26), rng.uniform(6, 12),
                  {mix(rgb(60, 120, 40), rgb(110, 160, 60), rng.uniform(0, 1))});
  }
  for (int i = 0; i < 9; ++i) fern(r, 30 + i * 66, 488, 0.9);
  for (int i = 0; i < 14; ++i) {
    flower(r, rng.uniform(10, 590), rng.uniform(440, 500), 5,
           i % 2 == 0 ? rgb(250, 250, 255) : rgb(240, 200, 60));
  }
}

void soil(Raster& r) {
  RandomNumbers rng(9);
  r.verticalGradient(570, kSectionHeight, rgb(120, 82, 50), rgb(90, 60, 38));
  for (int i = 0; i < 30; ++i) {
    r.fillEllipse(rng.uniform(0, kSectionWidth), rng.uniform(580, 625), rng.uniform(3, 8),
                  rng.uniform(2, 5), {rgb(150, 140, 130)});
  }
}

Bitmap forestSection() {
  // Layer order matters: sky, then soil, then trees so the roots lie on the soil, then undergrowth
  // so the bushes and the moss band cover the trunk bases.
  Bitmap b(kSectionWidth, kSectionHeight);
  Raster r(b);
  r.verticalGradient(0, 520, rgb(150, 200, 240), rgb(210, 236, 220));
  soil(r);
  trees(r);
  undergrowth(r);
  for (const Storey& s : kStoreys) {
    // Each storey gets a dark translucent plate at x 8 to 168, running from s.top + 4 to s.top +
    // 32. For example, the tree storey's plate spans rows 4 to 32.
    const double top = s.top + 2;
    r.fillPolygon(roundedRect(8, top + 2, 168, top + 30, 8), {rgb(20, 40, 20), 150});
  }
  return b;
}

void drawOrganism(Raster& r, Organism organism) {
  // Each organism is placed near (56, 36) of the 96 x 72 piece at scale 0.7, then nudged and
  // rescaled per kind. A value outside the eight cases draws nothing.
  constexpr double cx = 56;
  constexpr double cy = 36;
  constexpr double s = 0.7;
  switch (organism) {
    case Organism::squirrel:
      squirrel(r, cx - 4, cy, s * 0.9);
      break;
    case Organism::woodpecker:
      woodpecker(r, cx + 6, cy, s * 0.8);
      break;
    case Organism::hazel:
      hazelBranch(r, cx, cy, s);
      break;
    case Organism::rosehip:
      rosehip(r, cx, cy - 2, s * 0.85);
      break;
    case Organism::strawberry:
      strawberry(r, cx, cy - 4, s * 1.2);
      break;
    case Organism::fern:
      fern(r, cx, cy - 2, s * 1.25);
      break;
    case Organism::flyAgaric:
      flyAgaric(r, cx, cy - 4, s * 1.05);
      break;
    case Organism::earthworm:
      earthworm(r, cx, cy, s);
      break;
  }
}

}  // namespace

Bitmap storeyPageBackground() {
  Bitmap b(kPageWidth, kPageHeight);
  Raster r(b);
  r.verticalGradient(0, kPageHeight, rgb(214, 232, 206), rgb(176, 206, 160));
  pageFrame(r);
  // Brown border: this rectangle is 3 px larger on every side than the section drawn over it next.
  r.fillRect(kSectionLeft - 3, kSectionTop - 3, kSectionLeft + kSectionWidth + 3,
             kSectionTop + kSectionHeight + 3, {rgb(70, 50, 30)});
  r.drawBitmap(forestSection(), kSectionLeft, kSectionTop);
  plate(r, 645, 100, 1005, 505, 190);
  // Two columns by four rows of dashed frames on the plate, each 122 x 80. For example, the first
  // frame runs from (656, 116) to (778, 196).
  for (const int left : {660, 830}) {
    for (const int top : {120, 210, 300, 390}) {
      dashedFrame(r, left - 4, top - 4, left + 118, top + 76, rgb(120, 150, 110));
    }
  }
  plate(r, 650, 572, 1005, 700, 200);
  return b;
}

Bitmap storeyBoundaries() {
  Bitmap b = transparentBitmap(kSectionWidth, kSectionHeight);
  Raster r(b);
  // Starts at 1 because the first storey's top is the section's top edge. Each later top gets a 3
  // px high line of 11 px dashes every 18 px.
  for (std::size_t i = 1; i < kStoreys.size(); ++i) {
    const double y = kStoreys[i].top;
    for (double x = 0; x < kSectionWidth; x += 18) {
      r.fillRect(x, y - 1.5, x + 11, y + 1.5, {colours::white, 230});
    }
  }
  return b;
}

Bitmap storeyMap() {
  Bitmap b(kSectionWidth, kSectionHeight);
  Raster r(b);
  for (const Storey& s : kStoreys) r.fillRect(0, s.top, kSectionWidth, s.bottom, {s.mapColour});
  return b;
}

Bitmap organismPiece(Organism organism) {
  Bitmap b = transparentBitmap(kPieceWidth, kPieceHeight);
  Raster r(b);
  drawOrganism(r, organism);
  return flattenOnKey(b, colours::white);
}

Bitmap storeyArrow(int kind) {
  Bitmap b(16, 36);
  Raster r(b);
  const Paint red{rgb(190, 30, 30)};
  // Kind 1 sets only down, 2 only up, and 3 both. Any other kind sets neither and leaves a plain
  // bar from row 2 to 34. Each arrowhead shortens the bar at its end so the bar stops inside the
  // triangle.
  const bool down = kind == 1 || kind == 3;
  const bool up = kind == 2 || kind == 3;
  r.fillRect(6, up ? 10 : 2, 10, down ? 26 : 34, red);
  if (down) r.fillPolygon({{1, 24}, {15, 24}, {8, 35}}, red);
  if (up) r.fillPolygon({{1, 12}, {15, 12}, {8, 1}}, red);
  return b;
}

}  // namespace vd::demo
