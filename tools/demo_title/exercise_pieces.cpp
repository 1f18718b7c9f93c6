/*
 * Draws the small pictures of the exercise pages. That covers three organisms drawn here (grub,
 * mole, boletus) and a dispatcher that fits every Creature into about the same 96 x 72 box at s =
 * 0.7. The pieces, stickers, cards, icons and water-cycle frames are built on top of it. Each
 * builder makes its own bitmap, mostly transparent, wraps a Raster around it, paints back to front
 * and returns it; later fills cover earlier ones, so the order of calls inside a builder is the
 * layering. Sizes that must agree with the pages come from exercise_layout.h.
 */
#include <cmath>

#include "tools/demo_title/creatures.h"
#include "tools/demo_title/exercise_layout.h"
#include "tools/demo_title/exercise_pictures.h"
#include "tools/demo_title/landscape.h"
#include "tools/demo_title/picture_finishing.h"
#include "tools/demo_title/stroke_font.h"

namespace vd::demo {

namespace {

constexpr Colour kInk = rgb(40, 60, 40);
constexpr Colour kLabel = rgb(255, 250, 220);
constexpr Colour kLabelEdge = rgb(150, 120, 60);

// Nine overlapping segments step along an arc from 0.6 to 4.6 radians, shading from cream to tan.
void grub(Raster& r, double cx, double cy, double s) {
  for (int i = 0; i < 9; ++i) {
    const double a = 0.6 + i * 0.5;
    r.fillEllipse(cx + std::cos(a) * 18 * s, cy + std::sin(a) * 14 * s, 9 * s, 8 * s,
                  {mix(rgb(250, 240, 210), rgb(230, 210, 170), i / 9.0)});
  }
  // The brown head at 0.4 radians, just before the first segment, is drawn last so it lies on top
  // of it.
  r.fillEllipse(cx + std::cos(0.4) * 19 * s, cy + std::sin(0.4) * 14 * s, 7 * s, 6 * s,
                {rgb(170, 100, 40)});
}

void mole(Raster& r, double cx, double cy, double s) {
  // The body is 68 x 40 at s = 1; the pink snout at cx + 34 s and the eye near it make the mole
  // face right.
  r.fillEllipse(cx, cy, 34 * s, 20 * s, {rgb(60, 55, 60)});
  r.fillEllipse(cx + 34 * s, cy + 2 * s, 8 * s, 5 * s, {rgb(230, 150, 160)});
  for (const double x : {-18.0, 16.0})
    r.fillEllipse(cx + x * s, cy + 18 * s, 9 * s, 5 * s, {rgb(230, 150, 160)});
  r.fillEllipse(cx + 22 * s, cy - 6 * s, 2 * s, 2 * s, {rgb(20, 20, 20)});
}

void boletus(Raster& r, double cx, double cy, double s) {
  // Stem first, then the cap over its top edge, then a half-transparent (alpha 180) highlight on
  // the cap.
  r.fillPolygon(
      {{cx - 9 * s, cy + 28 * s}, {cx - 12 * s, cy}, {cx + 12 * s, cy}, {cx + 9 * s, cy + 28 * s}},
      {rgb(236, 226, 200)});
  r.fillEllipse(cx, cy - 2 * s, 32 * s, 18 * s, {rgb(140, 86, 40)});
  r.fillEllipse(cx - 8 * s, cy - 10 * s, 12 * s, 5 * s, {rgb(180, 120, 70), 180});
}

// Little frames of dashes.
void dashes(Raster& r, double left, double top, double right, double bottom, Paint p) {
  // Dashes are 6 long with 4-pixel gaps and 2 thick; std::min cuts the last dash at the edge, so a
  // 25-wide edge gets dashes at 0, 10 and 20 to 25.
  for (double x = left; x < right; x += 10) {
    r.fillRect(x, top, std::min(x + 6, right), top + 2, p);
    r.fillRect(x, bottom - 2, std::min(x + 6, right), bottom, p);
  }
  for (double y = top; y < bottom; y += 10) {
    r.fillRect(left, y, left + 2, std::min(y + 6, bottom), p);
    r.fillRect(right - 2, y, right, std::min(y + 6, bottom), p);
  }
}

}  // namespace

// Each case shifts and scales its drawing so that all of them fill about the same box around (cx,
// cy); a value outside the enum matches no case and draws nothing.
void drawCreature(Raster& r, Creature c, double cx, double cy, double s) {
  switch (c) {
    case Creature::squirrel:
      return squirrel(r, cx - 4 * s, cy, s * 0.9);
    case Creature::woodpecker:
      return woodpecker(r, cx + 6 * s, cy, s * 0.8);
    case Creature::hazel:
      return hazelBranch(r, cx, cy, s);
    case Creature::rosehip:
      return rosehip(r, cx, cy - 2 * s, s * 0.85);
    case Creature::strawberry:
      return strawberry(r, cx, cy - 4 * s, s * 1.2);
    case Creature::fern:
      return fern(r, cx, cy - 2 * s, s * 1.25);
    case Creature::flyAgaric:
      return flyAgaric(r, cx, cy - 4 * s, s * 1.05);
    case Creature::earthworm:
      return earthworm(r, cx, cy, s);
    case Creature::grub:
      return grub(r, cx, cy, s);
    case Creature::mole:
      return mole(r, cx - 4 * s, cy, s);
    case Creature::frog:
      return frog(r, cx, cy, s * 0.8);
    case Creature::fish:
      return fish(r, cx, cy, s * 0.8, 0.2);
    case Creature::fox:
      return fox(r, cx + 6 * s, cy, s * 0.75);
    case Creature::deer:
      return deer(r, cx, cy - 2 * s, s * 0.75);
    case Creature::bee:
      return bee(r, cx, cy, s * 0.9, 0.3);
    case Creature::butterfly:
      return butterfly(r, cx, cy, s * 0.8, 0.15, rgb(240, 150, 40));
    case Creature::owl:
      return owl(r, cx, cy, s * 0.9);
    case Creature::boletus:
      return boletus(r, cx, cy, s);
  }
}

Bitmap creaturePiece(Creature c, int width, int height) {
  Bitmap b = transparentBitmap(width, height);
  Raster r(b);
  // Scales by the tighter of the two ratios to the 96 x 72 design size so the creature keeps its
  // shape: a 192 x 72 piece gives min(2, 1) * 0.7 = 0.7.
  drawCreature(r, c, width / 2.0, height / 2.0, std::min(width / 96.0, height / 72.0) * 0.7);
  return b;
}

Bitmap creatureOnWhite(Creature c) {
  Bitmap b = transparentBitmap(96, 72);
  Raster r(b);
  // Drawn at the design scale but centred at x = 56 rather than the middle 48, then flattened
  // against white.
  drawCreature(r, c, 56, 36, 0.7);
  return flattenOnKey(b, colours::white);
}

Bitmap nameSticker(const std::string& name, int width, int height) {
  Bitmap b = transparentBitmap(width, height);
  Raster r(b);
  r.fillPolygon(roundedRect(0, 0, width, height, 6), {kLabelEdge});
  r.fillPolygon(roundedRect(2, 2, width - 2, height - 2, 5), {kLabel});
  // Starts at 42 % of the height, 13.44 for a 32-high sticker, and shrinks by 0.5 until the text
  // leaves 7 pixels each side or the size falls to 6 or just below.
  double size = height * 0.42;
  while (strokeTextWidth(name, size) > width - 14 && size > 6) size -= 0.5;
  strokeTextCentred(r, width / 2.0, height / 2.0, size, name, {kInk});
  return b;
}

Bitmap descriptionCard(Creature c, const std::string& line1, const std::string& line2) {
  // A 350 x 124 card: 3-pixel green rim, the creature at full scale on a pale disc at the left,
  // and two lines starting at x = 146, the second smaller and lighter.
  Bitmap b = transparentBitmap(350, 124);
  Raster r(b);
  r.fillPolygon(roundedRect(0, 0, 350, 124, 12), {rgb(120, 150, 100)});
  r.fillPolygon(roundedRect(3, 3, 347, 121, 10), {rgb(252, 250, 238)});
  r.fillEllipse(72, 62, 58, 50, {rgb(220, 236, 206)});
  drawCreature(r, c, 72, 62, 1.0);
  strokeText(r, 146, 34, 17, line1, {kInk});
  strokeText(r, 146, 70, 13, line2, {rgb(90, 110, 80)});
  return b;
}

Bitmap creaturePhoto(Creature c) {
  // Opaque, unlike the pieces: the gradient covers every pixel, and the creature goes on at three
  // times full scale over a soft white halo.
  Bitmap b(480, 320);
  Raster r(b);
  r.verticalGradient(0, 320, rgb(196, 224, 238), rgb(226, 240, 214));
  hills(r, 250, 10, 300, 0.7, rgb(150, 196, 120));
  r.fillEllipse(240, 180, 170, 120, {colours::white, 90});
  drawCreature(r, c, 240, 170, 3.0);
  return b;
}

Bitmap slotFrame(int width, int height) {
  Bitmap b = transparentBitmap(width, height);
  Raster r(b);
  // A faint white wash (alpha 120) under the dashed rim marks the slot while the picture behind
  // still shows through.
  r.fillRect(0, 0, width, height, {colours::white, 120});
  dashes(r, 0, 0, width, height, {rgb(110, 140, 100)});
  return b;
}

Bitmap tickMark() {
  Bitmap b = transparentBitmap(26, 26);
  Raster r(b);
  r.fillEllipse(13, 13, 12, 12, {rgb(40, 150, 60)});
  r.strokePolyline({{7, 13}, {11, 18}, {19, 8}}, 3, {colours::white});
  return b;
}

Bitmap infoIcon() {
  Bitmap b = transparentBitmap(24, 24);
  Raster r(b);
  r.fillEllipse(12, 12, 11, 11, {rgb(40, 100, 200)});
  r.fillEllipse(12, 6.5, 2, 2, {colours::white});
  r.fillRect(10.5, 10, 13.5, 19, {colours::white});
  return b;
}

Bitmap closeCross() {
  Bitmap b = transparentBitmap(24, 24);
  Raster r(b);
  r.fillEllipse(12, 12, 11, 11, {rgb(170, 40, 40)});
  r.strokeLine({7, 7}, {17, 17}, 3, {colours::white});
  r.strokeLine({17, 7}, {7, 17}, 3, {colours::white});
  return b;
}

Bitmap infoCard() {
  // Sized from the layout's information place so the card fits exactly where the information
  // pictures go.
  Bitmap b = transparentBitmap(exercise::kInfoWidth, exercise::kInfoHeight);
  Raster r(b);
  r.fillPolygon(roundedRect(0, 0, b.width(), b.height(), 12), {rgb(60, 100, 160)});
  r.fillPolygon(roundedRect(3, 3, b.width() - 3, b.height() - 3, 10), {rgb(248, 250, 255)});
  return b;
}

Bitmap startButton() {
  Bitmap b = transparentBitmap(160, 40);
  Raster r(b);
  r.fillPolygon(roundedRect(0, 0, 160, 40, 12), {rgb(40, 120, 200)});
  // The highlight band is a plain rectangle that reaches into the rounded corners; the cut to the
  // outline comes after it and before the lettering.
  r.fillRect(0, 0, 160, 20, {colours::white, 40});
  cutToShape(b, roundedRect(0, 0, 160, 40, 12));
  strokeTextCentred(r, 80, 20, 16, "ZAČÍT", {colours::white});
  return b;
}

Bitmap photoFrame() {
  Bitmap b = transparentBitmap(756, 501);
  Raster r(b);
  r.fillPolygon(roundedRect(0, 0, 756, 501, 14), {rgb(110, 80, 50)});
  r.fillPolygon(roundedRect(6, 6, 750, 495, 10), {rgb(246, 240, 222)});
  return b;
}

Bitmap backdrop() {
  Bitmap b(1024, 768);
  Raster r(b);
  // Cleared first so that the only colour is the dark wash at alpha 150 over the whole window.
  r.clearTransparent();
  r.fillRect(0, 0, 1024, 768, {rgb(20, 30, 20), 150});
  return b;
}

Bitmap magnifier() {
  Bitmap b = transparentBitmap(14, 14);
  Raster r(b);
  r.fillEllipse(5.5, 5.5, 5, 5, {rgb(40, 60, 120)});
  r.fillEllipse(5.5, 5.5, 3, 3, {rgb(210, 230, 255)});
  r.strokeLine({9, 9}, {13, 13}, 2.5, {rgb(40, 60, 120)});
  return b;
}

// Frame 1 draws four upward arrows over the sea target, frame 2 seven drops in a staggered row
// over the rain target, and any other frame four leftward arrows by the runoff target. Targets are
// read from kWaterTargets by index, so reordering that array moves the arrows.
Bitmap waterFrame(int frame) {
  const exercise::Area sea = exercise::kWaterTargets[0];
  const exercise::Area rain = exercise::kWaterTargets[2];
  const exercise::Area runoff = exercise::kWaterTargets[3];
  Bitmap b = transparentBitmap(1024, 768);
  Raster r(b);
  const Paint blue{rgb(40, 110, 220), 230};
  if (frame == 1) {
    for (int i = 0; i < 4; ++i) {
      // Shafts at x = 140, 180, 220 and 260 run from y = 440 up to 375, with the arrowhead tip at
      // 366.
      const double x = sea.x + 10 + i * 40;
      r.strokeLine({x, sea.y + 110.0}, {x, sea.y + 45.0}, 4, blue);
      r.fillPolygon({{x - 8, sea.y + 50.0}, {x + 8, sea.y + 50.0}, {x, sea.y + 36.0}}, blue);
    }
  } else if (frame == 2) {
    for (int i = 0; i < 7; ++i) {
      const double x = rain.x - 20 + i * 26, y = rain.y - 70 + (i % 3) * 16;
      r.fillEllipse(x, y, 4, 7, blue);
    }
  } else {
    for (int i = 0; i < 4; ++i) {
      // With runoff at (560, 470) the arrows sit at x = 500, 430, 360 and 290, each 10 lower than
      // the one before, starting at y = 540.
      const double x = runoff.x - 60 - i * 70, y = runoff.y + 70 + i * 10;
      r.strokeLine({x + 30, y - 4}, {x, y}, 4, blue);
      r.fillPolygon({{x + 4, y - 8}, {x + 4, y + 8}, {x - 10, y + 1}}, blue);
    }
  }
  return b;
}

}  // namespace vd::demo
