/*
 * Paints the full-page backgrounds, framed scenes and hidden answer pictures of the exercise pages
 * from the coordinates in exercise_layout.h. Visible pages start from paperPage and add a framed
 * scene, drawn either straight onto the page or through drawClipped when it would spill over its
 * frame. Answer pictures are flat maps in which each region gets one colour from kRegionColours,
 * by rows or by nearest point, so a pixel's colour names the region under it. The hard-coded
 * shapes in the scene drawings sit on the layout's points, which keeps each picture in step with
 * its map.
 */
#include <cmath>
#include <numbers>

#include "tools/demo_title/creatures.h"
#include "tools/demo_title/exercise_layout.h"
#include "tools/demo_title/exercise_pictures.h"
#include "tools/demo_title/gif_palette.h"
#include "tools/demo_title/landscape.h"
#include "tools/demo_title/page_backgrounds.h"
#include "tools/demo_title/picture_finishing.h"
#include "tools/demo_title/random_numbers.h"
#include "tools/demo_title/stroke_font.h"

namespace vd::demo {

using namespace exercise;

namespace {

constexpr Colour kInk = rgb(40, 60, 40);
// Shared by the springs patch and the whole ground of springCaptions, so both show the same blank.
constexpr Colour kBlank = rgb(250, 246, 232);
constexpr double kTau = 2 * std::numbers::pi;

// One flat colour per region of a map; cube colours survive a GIF exactly.
constexpr Colour kRegionColours[] = {gif_palette::cube(0, 2, 0), gif_palette::cube(2, 3, 0),
                                     gif_palette::cube(3, 4, 1), gif_palette::cube(0, 3, 2),
                                     gif_palette::cube(3, 2, 1), gif_palette::cube(1, 1, 4),
                                     gif_palette::cube(4, 1, 1), gif_palette::cube(5, 5, 5)};

// Draws a scene that may spill over its rectangle onto a page of its own, then copies only the
// rectangle onto `page`.
template <class Draw>
void drawClipped(Bitmap& page, Rect area, Draw draw) {
  // The scene is drawn over the page's current pixels; anything it paints outside `area` is
  // discarded by the loop below.
  Bitmap scene = page;
  Raster r(scene);
  draw(r);
  // Left and top are inclusive, right and bottom exclusive: the springs map Rect{20, 70, 640, 700}
  // copies 620 x 630 pixels and leaves the border painted around it untouched.
  for (int y = area.top; y < area.bottom; ++y) {
    for (int x = area.left; x < area.right; ++x) page.setArgb(x, y, scene.argb(x, y));
  }
}

Bitmap paperPage() {
  Bitmap b(kPageWidth, kPageHeight);
  Raster r(b);
  r.verticalGradient(0, kPageHeight, rgb(250, 248, 236), rgb(232, 236, 212));
  // Five leaves 200 apart, alternating between y = 400 and 540, in a colour close to the paper.
  for (int i = 0; i < 5; ++i) {
    leaf(r, 120 + i * 200, 400 + (i % 2) * 140, 1.4, -0.4 + i * 0.5, rgb(236, 240, 218));
  }
  pageFrame(r);
  return b;
}

void labelPlate(Raster& r, double x, double y, const char* text, double size) {
  const double w = strokeTextWidth(text, size);
  // The plate is the text width plus 8 on each side and the size plus 6 above and below: text 100
  // wide at size 13 gives a 116 x 25 plate.
  r.fillPolygon(roundedRect(x, y, x + w + 16, y + size + 12, 6), {colours::white, 200});
  strokeText(r, x + 8, y + 6, size, text, {kInk});
}

void dashedArea(Raster& r, double x, double y, double w, double h) {
  // The translucent white (alpha 110) lightens the scenery under the target box so the dashed
  // frame stays readable.
  r.fillRect(x, y, x + w, y + h, {colours::white, 110});
  dashedFrame(r, x, y, x + w, y + h, rgb(60, 80, 60));
}

// A blob around (cx, cy): an ellipse with a wavy edge.
Polygon blob(double cx, double cy, double rx, double ry, std::uint32_t seed) {
  RandomNumbers rng(seed);
  const double p1 = rng.uniform(0, kTau), p2 = rng.uniform(0, kTau);
  Polygon p;
  // 72 vertices, one every 5 degrees; the two waves scale the radius by between 0.74 and 1.26, and
  // the seed only sets their phases.
  for (int i = 0; i < 72; ++i) {
    const double a = kTau * i / 72;
    const double wave = 1 + 0.16 * std::sin(3 * a + p1) + 0.1 * std::sin(5 * a + p2);
    p.push_back({cx + rx * wave * std::cos(a), cy + ry * wave * std::sin(a)});
  }
  return p;
}

struct ContinentShape {
  double rx, ry;
};
// Radii matched by index to kContinents, so both arrays must keep the same length and order.
constexpr ContinentShape kContinentShapes[] = {{125, 95}, {70, 105}, {70, 45}, {85, 110},
                                               {165, 95}, {75, 50},  {200, 26}};

void drawWorld(Raster& r) {
  r.verticalGradient(kMapTop, kMapBottom, rgb(110, 170, 220), rgb(70, 130, 200));
  for (std::size_t i = 0; i < kContinents.size(); ++i) {
    const Place& c = kContinents[i];
    // Index 6, the last continent, is icy white; the others shade from green towards sand by i /
    // 7.
    const Colour land =
        i == 6 ? rgb(240, 244, 248) : mix(rgb(150, 190, 100), rgb(210, 190, 120), i / 7.0);
    // Seeds 11 to 17 give each continent a different wavy edge.
    r.fillPolygon(blob(c.x, c.y, kContinentShapes[i].rx, kContinentShapes[i].ry, 11 + i), {land});
  }
}

// Each pixel of the rectangle takes the colour of the nearest point; outside it the last colour.
template <std::size_t N, class Points>
Bitmap nearestRegions(const Points& points, int left, int top, int right, int bottom) {
  // The map covers the whole page so it lines up pixel for pixel with the full-window pictures;
  // everything outside the rectangle keeps the spare colour at index 7.
  Bitmap b(kPageWidth, kPageHeight);
  for (int y = 0; y < kPageHeight; ++y) {
    for (int x = 0; x < kPageWidth; ++x) {
      Colour colour = kRegionColours[7];
      // Regions follow the nearest point, not the drawn coastlines, so sea pixels also belong to
      // some region.
      if (x >= left && x < right && y >= top && y < bottom) {
        double best = 1e18;
        // Squared distances are enough to find the nearest, and the strict < keeps the earlier
        // point on a tie. For (600, 300) on the Pangea map, AFRIKA is 55² + 70² = 7925 away
        // against 23300 for EVROPA, so the pixel gets colour 3.
        for (std::size_t i = 0; i < N; ++i) {
          const double d = std::pow(x - points[i].x, 2) + std::pow(y - points[i].y, 2);
          if (d < best) {
            best = d;
            colour = kRegionColours[i];
          }
        }
      }
      b.setColour(x, y, colour);
    }
  }
  return b;
}

void drawKarst(Raster& r) {
  // The sinkhole, abyss, sink, caves and spring below are placed on or near the kKarst points (for
  // example the abyss shaft around x = 330 and the spring at (610, 545)), so moving one needs the
  // other moved too.
  const double left = 20, right = kKarstRight, bottom = kKarstBottom;
  r.verticalGradient(70, 120, rgb(170, 210, 240), rgb(210, 232, 246));
  r.fillRect(left, 120, right, bottom, {rgb(206, 198, 176)});
  for (int i = 0; i < 9; ++i) {
    // Nine strata lines, every 50 pixels from y = 150 to 550.
    const double y = 150 + i * 50;
    r.fillRect(left, y, right, y + 2, {rgb(180, 170, 148)});
  }
  // A grass strip over the top edge of the rock, which the sinkhole then cuts into.
  r.fillRect(left, 112, right, 124, {rgb(110, 170, 80)});
  // Sinkhole, abyss, stream sink.
  r.fillPolygon({{90, 118}, {210, 118}, {165, 175}, {135, 175}}, {rgb(120, 160, 80)});
  r.fillRect(318, 118, 342, 330, {rgb(60, 55, 50)});
  r.strokePolyline({{400, 140}, {470, 150}, {515, 165}}, 8, {palette::water});
  r.fillEllipse(522, 170, 14, 10, {rgb(60, 55, 50)});
  // Caves with dripstones, the underground river and its spring.
  r.fillEllipse(250, 430, 110, 60, {rgb(70, 62, 56)});
  r.fillEllipse(450, 420, 90, 55, {rgb(70, 62, 56)});
  for (int i = 0; i < 7; ++i) {
    const double x = 390 + i * 18;
    // Stalactites hang from y = 370 and stalagmites rise from 470, both over the right-hand cave;
    // i % 3 and i % 2 vary their lengths.
    r.fillPolygon({{x - 5, 370}, {x + 5, 370}, {x, 400.0 + (i % 3) * 10}}, {rgb(235, 225, 200)});
    r.fillPolygon({{x + 4, 470}, {x + 12, 470}, {x + 8, 450.0 - (i % 2) * 8}},
                  {rgb(235, 225, 200)});
  }
  r.strokePolyline({{180, 480}, {300, 488}, {420, 472}, {520, 500}, {600, 540}}, 10,
                   {palette::water});
  // The green slope goes on after the underground river and covers its end, then the spring and
  // its outflow are drawn over the slope.
  r.fillPolygon({{600, 124}, {right, 124}, {right, bottom}, {640, bottom}, {600, 560}},
                {rgb(110, 170, 80)});
  r.fillEllipse(610, 545, 10, 8, {palette::water});
  r.strokePolyline({{612, 548}, {640, 575}, {660, 598}}, 6, {palette::water});
}

void drawWaterScene(Raster& r) {
  r.verticalGradient(70, 600, rgb(150, 200, 240), rgb(214, 236, 250));
  sun(r, 110, 140, 40);
  hills(r, 380, 90, 500, 2.2, rgb(120, 150, 110));
  r.fillPolygon(
      {{620, 420}, {760, 200}, {880, 330}, {960, 240}, {1004, 300}, {1004, 600}, {620, 600}},
      {rgb(130, 140, 150)});
  r.fillPolygon({{730, 245}, {760, 200}, {792, 250}}, {colours::white});
  r.fillPolygon({{20, 430}, {380, 470}, {420, 600}, {20, 600}}, {palette::water});
  river(r, {820, 380}, {400, 540}, 10, 40, 30);
  cloud(r, 470, 160, 1.6);
  cloud(r, 760, 150, 1.3);
  // Target boxes come last so no scenery covers them; they use the sticker size, 150 x 32.
  for (const Area& a : kWaterTargets) dashedArea(r, a.x, a.y, kStickerWidth, kStickerHeight);
}

void drawSpringMap(Raster& r) {
  r.fillRect(20, 70, 640, 700, {rgb(170, 206, 140)});
  hills(r, 200, 30, 300, 1.0, rgb(150, 190, 120));
  r.fillPolygon({{20, 70}, {240, 70}, {180, 160}, {110, 120}, {20, 200}}, {rgb(140, 130, 120)});
  river(r, {130, 150}, {560, 690}, 6, 46, 70);
  for (int i = 0; i < 12; ++i) conifer(r, 60 + i * 48, 300 + (i % 3) * 30, 40);
  // The name areas come last, at 180 x 40, so the river and trees never hide them.
  for (const Area& a : kSpringAreas) dashedArea(r, a.x, a.y, kAreaWidth, kAreaHeight);
}

void drawForestLayer(Raster& r, int layer) {
  // Layer 1 draws the above-ground storeys; any other value draws the ground ones.
  const auto& bands = layer == 1 ? kAboveGround : kBelowGround;
  if (layer == 1) {
    r.verticalGradient(0, kSceneHeight, rgb(160, 206, 238), rgb(200, 230, 190));
    for (const double x : {80.0, 300.0, 520.0}) broadleafTree(r, x, 200, 190, palette::leaf);
    for (const double x : {170.0, 420.0}) bush(r, x, 310, 170, 110, rgb(80, 150, 70));
    r.fillRect(0, 310, kSceneWidth, kSceneHeight, {rgb(120, 170, 80)});
    RandomNumbers rng(4);
    for (int i = 0; i < 30; ++i) {
      flower(r, rng.uniform(10, 590), rng.uniform(330, 440), 5, rgb(250, 250, 240));
    }
  } else {
    // The three gradients follow the below-ground bands 0 to 110, 110 to 280 and 280 to 450.
    r.verticalGradient(0, 110, rgb(120, 86, 50), rgb(100, 70, 40));
    r.verticalGradient(110, 280, rgb(110, 76, 46), rgb(90, 62, 38));
    r.verticalGradient(280, kSceneHeight, rgb(150, 140, 126), rgb(120, 112, 100));
    RandomNumbers rng(6);
    for (int i = 0; i < 60; ++i) {
      leaf(r, rng.uniform(0, 600), rng.uniform(5, 100), 0.18, rng.uniform(0, 6),
           mix(rgb(190, 120, 40), rgb(140, 90, 30), rng.uniform(0, 1)));
    }
    for (int i = 0; i < 40; ++i) {
      r.fillEllipse(rng.uniform(0, 600), rng.uniform(290, 445), rng.uniform(6, 16),
                    rng.uniform(4, 10), {rgb(170, 165, 150)});
    }
  }
  // Dividers start at the second band, so the top edge has none; each is a row of dashes 11 long
  // every 18, 3 thick, centred on the band's top.
  for (std::size_t i = 1; i < bands.size(); ++i) {
    for (double x = 0; x < kSceneWidth; x += 18) {
      r.fillRect(x, bands[i].top - 1.5, x + 11, bands[i].top + 1.5, {colours::white, 220});
    }
  }
  // Every band gets its name plate 8 pixels inside its top-left corner.
  for (const Band& band : bands) labelPlate(r, 8, band.top + 8, band.name, 13);
}

}  // namespace

Bitmap exerciseBackground() {
  return paperPage();
}

Bitmap columnsBackground() {
  Bitmap b = paperPage();
  Raster r(b);
  const Colour panels[] = {rgb(222, 238, 204), rgb(240, 230, 200), rgb(230, 218, 204)};
  for (int i = 0; i < 3; ++i) {
    // Panels at x = 165, 395 and 625, each 230 wide, with a 40-high header strip above in a
    // slightly darker mix of the panel colour.
    const double x = kColumnsLeft + i * kColumnWidth;
    r.fillRect(x, kColumnsTop, x + kColumnWidth, kColumnsTop + kColumnHeight, {panels[i]});
    r.fillRect(x, kColumnsTop - 40, x + kColumnWidth, kColumnsTop, {mix(panels[i], kInk, 0.15)});
  }
  // i runs to 3 so the four dividers include both outer edges, at 165 and 855.
  for (int i = 0; i <= 3; ++i) {
    const double x = kColumnsLeft + i * kColumnWidth;
    r.fillRect(x - 1, kColumnsTop - 40, x + 1, kColumnsTop + kColumnHeight, {rgb(120, 130, 100)});
  }
  plate(r, 30, 430, 994, 690, 170);
  return b;
}

Bitmap springsBackground() {
  Bitmap b = paperPage();
  Raster r(b);
  // A 3-pixel dark border first; the map is then clipped to the inside of it.
  r.fillRect(17, 67, 643, 703, {rgb(90, 70, 50)});
  drawClipped(b, Rect{20, 70, 640, 700}, drawSpringMap);
  navigationBand(r);
  // The patch gets a 3-pixel frame and the same blank as the captions picture.
  r.fillRect(kPatchLeft - 3, kPatchTop - 3, kPatchRight + 3, kPatchBottom + 3,
             {rgb(200, 190, 160)});
  r.fillRect(kPatchLeft, kPatchTop, kPatchRight, kPatchBottom, {kBlank});
  plate(r, 680, 230, 1000, 520, 190);
  return b;
}

Bitmap pangeaBackground() {
  Bitmap b = paperPage();
  Raster r(b);
  // A 3-pixel frame around the map rectangle from x = 20 to 1004.
  r.fillRect(17, kMapTop - 3, 1007, kMapBottom + 3, {rgb(60, 80, 110)});
  drawWorld(r);
  return b;
}

Bitmap karstBackground() {
  Bitmap b = paperPage();
  Raster r(b);
  r.fillRect(17, 67, kKarstRight + 3, kKarstBottom + 3, {rgb(90, 80, 70)});
  drawKarst(r);
  plate(r, 696, 80, 1004, 430, 190);
  return b;
}

Bitmap waterBackground() {
  Bitmap b = paperPage();
  Raster r(b);
  r.fillRect(17, 67, 1007, 603, {rgb(60, 80, 110)});
  drawClipped(b, Rect{20, 70, 1004, 600}, drawWaterScene);
  return b;
}

Bitmap forestLayer(int layer) {
  Bitmap b(kSceneWidth, kSceneHeight);
  Raster r(b);
  drawForestLayer(r, layer);
  return b;
}

Bitmap forestLayerMap(int layer) {
  const auto& bands = layer == 1 ? kAboveGround : kBelowGround;
  Bitmap b(kSceneWidth, kSceneHeight);
  Raster r(b);
  for (std::size_t i = 0; i < bands.size(); ++i) {
    // Colour index i + 3 * (layer - 1): layer 1 uses colours 0 to 2 and layer 2 colours 3 to 5, so
    // the six storeys never share a colour.
    r.fillRect(0, bands[i].top, kSceneWidth, bands[i].bottom,
               {kRegionColours[i + 3 * (layer - 1)]});
  }
  return b;
}

Bitmap floodplainScene() {
  Bitmap b(kSceneWidth, kSceneHeight);
  Raster r(b);
  r.verticalGradient(0, kSceneHeight, rgb(170, 210, 236), rgb(196, 226, 190));
  for (const double x : {60.0, 190.0, 330.0, 470.0})
    broadleafTree(r, x, 230, 210, mix(palette::leaf, palette::leafLight, x / 600));
  r.fillRect(0, kFloodShrubBottom, kSceneWidth, kSceneHeight, {rgb(130, 180, 90)});
  for (const double x : {120.0, 300.0}) bush(r, x, kFloodShrubBottom, 150, 100, rgb(80, 150, 70));
  // The river's left edge slants from x = 420 at its top to 400 at the bottom of the scene.
  r.fillPolygon({{kRiverLeft + 20.0, kRiverTop}, {600, kRiverTop}, {600, 450}, {kRiverLeft, 450}},
                {palette::water});
  for (int i = 0; i < 5; ++i) {
    const double y = kRiverTop + 30 + i * 36;
    r.strokeLine({kRiverLeft + 40.0, y}, {kRiverLeft + 120.0, y}, 2, {palette::waterLight});
  }
  labelPlate(r, 8, 8, "KORUNY STROMŮ", 13);
  labelPlate(r, 8, kFloodTreeBottom + 8, "KEŘE", 13);
  labelPlate(r, 8, kFloodShrubBottom + 8, "LOUKA", 13);
  labelPlate(r, kRiverLeft + 40, kRiverTop + 150, "ŘEKA", 13);
  return b;
}

Bitmap floodplainMap() {
  Bitmap b(kSceneWidth, kSceneHeight);
  for (int y = 0; y < kSceneHeight; ++y) {
    for (int x = 0; x < kSceneWidth; ++x) {
      // Rows split at y = 170 and 300, then the river rectangle overrides: (450, 200) lies above
      // the river top and is shrub (1), while (450, 300) is river (3).
      int region = y < kFloodTreeBottom ? 0 : y < kFloodShrubBottom ? 1 : 2;
      if (x >= kRiverLeft && y >= kRiverTop) region = 3;
      b.setColour(x, y, kRegionColours[region]);
    }
  }
  return b;
}

Bitmap columnsDrawing() {
  // Indexed by ColumnPiece::organism, so this order decides which creature each piece shows.
  static constexpr Creature organisms[] = {
      Creature::hazel, Creature::strawberry, Creature::fern,    Creature::squirrel, Creature::fox,
      Creature::owl,   Creature::flyAgaric,  Creature::boletus, Creature::earthworm};
  Bitmap background = columnsBackground();
  // 690 x 266: the three columns' part of the background, read from window (165, 139).
  Bitmap b(3 * kColumnWidth, kColumnHeight);
  for (int y = 0; y < b.height(); ++y) {
    for (int x = 0; x < b.width(); ++x) {
      b.setArgb(x, y, background.argb(kColumnsLeft + x, kColumnsTop + y));
    }
  }
  Raster r(b);
  for (const ColumnPiece& p : kColumnPieces) {
    // Each piece is centred in its 96 x 72 box: the fox piece at (340, 96) centres on (388, 132),
    // which is window (553, 271), inside column b.
    drawCreature(r, organisms[p.organism], p.mistoX + 48, p.mistoY + 36, 0.7);
  }
  return b;
}

Bitmap springCaptions() {
  Bitmap b(kPageWidth, kPageHeight);
  Raster r(b);
  // The whole page is the blank, with only the names drawn on it, centred in their areas.
  r.fill(kBlank);
  for (const Area& a : kSpringAreas) {
    strokeTextCentred(r, a.x + kAreaWidth / 2.0, a.y + kAreaHeight / 2.0, 16, a.name,
                      {rgb(30, 70, 140)});
  }
  return b;
}

Bitmap pangeaNames() {
  Bitmap b = transparentBitmap(kPageWidth, kPageHeight);
  Raster r(b);
  for (const Place& c : kContinents) {
    // A 170 x 26 plate with a 1-pixel border around each continent's point, under its name.
    r.fillRect(c.x - 85, c.y - 13, c.x + 85, c.y + 13, {rgb(60, 80, 110)});
    r.fillRect(c.x - 84, c.y - 12, c.x + 84, c.y + 12, {rgb(252, 250, 240)});
    strokeTextCentred(r, c.x, c.y, 13, c.name, {rgb(30, 40, 90)});
  }
  return b;
}

Bitmap pangeaRegions() {
  // The nearest of the seven continent points decides each pixel of the map, from x = 20 to 1004.
  return nearestRegions<7>(kContinents, 20, kMapTop, 1004, kMapBottom);
}

Bitmap karstRegions() {
  // The six karst points share the cross-section from x = 20 to 680 and y = 70 to 600.
  return nearestRegions<6>(kKarst, 20, 70, kKarstRight, kKarstBottom);
}

Bitmap karstInformation(int feature) {
  // Indexed by `feature` together with kKarst, so both keep the same order of six.
  static constexpr const char* lines[] = {"MÍSTO, KDE SE PROPADLA",  "SVISLÁ CESTA DO HLOUBKY",
                                          "TADY MIZÍ POTOK POD ZEM", "PODZEMNÍ DUTINA VE VÁPENCI",
                                          "ROSTOU Z KAPEK VODY",     "VODA SE VRACÍ NA POVRCH"};
  const Feature& f = kKarst[feature];
  Bitmap b = transparentBitmap(kPageWidth, kPageHeight);
  Raster r(b);
  // The card is drawn at the information place on an otherwise transparent full-window bitmap.
  const double x = kInfoLeft, y = kInfoTop;
  r.fillPolygon(roundedRect(x, y, x + kInfoWidth, y + kInfoHeight, 12), {rgb(60, 100, 160)});
  r.fillPolygon(roundedRect(x + 3, y + 3, x + kInfoWidth - 3, y + kInfoHeight - 3, 10),
                {rgb(248, 250, 255)});
  strokeTextCentred(r, x + kInfoWidth / 2.0, y + 30, 20, f.name, {rgb(30, 60, 120)});
  r.fillEllipse(x + kInfoWidth / 2.0, y + 100, 60, 36, {rgb(206, 198, 176)});
  r.fillEllipse(x + kInfoWidth / 2.0, y + 100, 34, 18, {rgb(70, 62, 56)});
  strokeTextCentred(r, x + kInfoWidth / 2.0, y + 170, 11, lines[feature], {kInk});
  return b;
}

Bitmap waterCloudInformation() {
  // Opaque and exactly the information place's size, 300 x 200.
  Bitmap b(kInfoWidth, kInfoHeight);
  Raster r(b);
  r.verticalGradient(0, kInfoHeight, rgb(120, 170, 230), rgb(220, 236, 250));
  cloud(r, 150, 90, 2.0);
  for (int i = 0; i < 5; ++i)
    r.fillEllipse(90 + i * 30, 150 + (i % 2) * 10, 3, 6, {rgb(40, 110, 220)});
  strokeTextCentred(r, 150, 24, 16, "JAK VZNIKAJÍ MRAKY", {colours::white});
  return b;
}

Bitmap waterLandscapeInformation() {
  Bitmap b = transparentBitmap(kInfoWidth, kInfoHeight);
  Raster r(b);
  r.fillPolygon(roundedRect(0, 0, kInfoWidth, kInfoHeight, 14), {rgb(200, 230, 190)});
  hills(r, 120, 12, 200, 0.4, rgb(110, 170, 90));
  river(r, {60, 90}, {230, 200}, 6, 26, 20);
  strokeTextCentred(r, 150, 24, 16, "VODA V KRAJINĚ", {kInk});
  // The cut comes after the drawing so the hills and river also end at the rounded outline.
  cutToShape(b, roundedRect(0, 0, kInfoWidth, kInfoHeight, 14));
  return b;
}

}  // namespace vd::demo
