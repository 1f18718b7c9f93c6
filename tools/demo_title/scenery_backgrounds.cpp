/*
 * Builds the full-page backgrounds at kPageWidth by kPageHeight. Each one paints a scene or sky
 * first, then pictures and plates, and pageFrame or navigationBand last so the border lies on top.
 * cutOutBackground also paints a blank card at a fixed spot whose area the player copies over the
 * place a picture was cut from. flashBackground reserves a dark screen rectangle for a movie.
 */
#include <cmath>
#include <numbers>

#include "tools/demo_title/creatures.h"
#include "tools/demo_title/landscape.h"
#include "tools/demo_title/page_backgrounds.h"
#include "tools/demo_title/scenes.h"

namespace vd::demo {

namespace {

// The blank card that cut-out pictures leave behind: the player copies the area of the cut's
// size that starts here over the place the picture was cut from.
constexpr int kCardLeft = 294;
constexpr int kCardTop = 99;
constexpr int kCardWidth = 140;
constexpr int kCardHeight = 110;

// A 140 by 110 card at (294, 99) with a paper fill and a dashed border inset 4 px. Inside it are a
// hook stroke and a dot below it, both centred on the card.
void blankCard(Raster& r) {
  const double l = kCardLeft;
  const double t = kCardTop;
  r.fillRect(l, t, l + kCardWidth, t + kCardHeight, {rgb(244, 234, 204)});
  dashedFrame(r, l + 4, t + 4, l + kCardWidth - 4, t + kCardHeight - 4, rgb(150, 110, 60));
  const double cx = l + kCardWidth / 2.0;
  const double cy = t + kCardHeight / 2.0;
  Polygon hook;
  for (int i = 0; i <= 12; ++i) {
    // Thirteen points sweep 225 degrees, starting from the left side of a radius-16 circle centred
    // 16 px above the card's middle. A straight stroke then runs down to cy + 10.
    const double a = std::numbers::pi * (1.0 + 1.25 * i / 12);
    hook.push_back({cx + 16 * std::cos(a), cy - 16 + 16 * std::sin(a)});
  }
  hook.push_back({cx, cy + 10});
  r.strokePolyline(hook, 7, {rgb(170, 130, 80)});
  r.fillEllipse(cx, cy + 26, 5, 5, {rgb(170, 130, 80)});
}

// A translucent white disc with two red rings of radius 28 and 18 and a cross reaching 36 px out.
// Each ring has 49 points, the last repeating the first to close it.
void target(Raster& r, double x, double y) {
  r.fillEllipse(x, y, 30, 30, {rgb(255, 255, 255), 150});
  for (const double rad : {28.0, 18.0}) {
    Polygon ring;
    for (int i = 0; i <= 48; ++i) {
      const double a = 2 * std::numbers::pi * i / 48;
      ring.push_back({x + rad * std::cos(a), y + rad * std::sin(a)});
    }
    r.strokePolyline(ring, 3, {rgb(210, 40, 40)});
  }
  r.strokeLine({x - 36, y}, {x + 36, y}, 2, {rgb(210, 40, 40)});
  r.strokeLine({x, y - 36}, {x, y + 36}, 2, {rgb(210, 40, 40)});
}

}  // namespace

Bitmap menuBackground() {
  Bitmap b(kPageWidth, kPageHeight);
  Raster r(b);
  r.verticalGradient(0, 560, palette::skyTop, palette::skyBottom);
  sun(r, 920, 80, 38);
  cloud(r, 150, 70, 1.0);
  cloud(r, 640, 50, 0.8);
  hills(r, 470, 26, 800, 0.6, rgb(120, 170, 150));
  hills(r, 560, 34, 620, 2.2, palette::grass);
  // Eight conifers 26 px apart. i % 3 and i % 2 vary base height and size in a fixed pattern.
  for (int i = 0; i < 8; ++i) conifer(r, 20 + i * 26, 520 + (i % 3) * 8, 70 + (i % 2) * 20);
  broadleafTree(r, 960, 600, 190, palette::leaf);
  plate(r, 70, 126, 954, 688, 175);
  pageFrame(r);
  return b;
}

Bitmap introBackground() {
  Bitmap b(kPageWidth, kPageHeight);
  Raster r(b);
  riverValley(r);
  plate(r, 22, 58, 604, 132, 190);
  pageFrame(r);
  return b;
}

Bitmap cutOutBackground() {
  Bitmap b(kPageWidth, kPageHeight);
  Raster r(b);
  meadow(r, 0.36);
  r.fillEllipse(210, 560, 190, 86, {rgb(70, 130, 190)});
  r.fillEllipse(210, 560, 170, 72, {rgb(90, 160, 215)});
  r.fillEllipse(130, 590, 26, 12, {rgb(60, 150, 70)});
  r.fillEllipse(300, 600, 22, 10, {rgb(60, 150, 70)});
  broadleafTree(r, 900, 380, 230, palette::leaf);
  fox(r, 670, 360, 1.25);
  frog(r, 220, 540, 1.3);
  hedgehog(r, 490, 600, 1.2);
  target(r, 820, 560);
  target(r, 930, 450);
  blankCard(r);
  plate(r, 452, 94, 1006, 166, 200);
  pageFrame(r);
  return b;
}

Bitmap panelBackground() {
  Bitmap b(kPageWidth, kPageHeight);
  Raster r(b);
  lakeView(r);
  plate(r, 28, 88, 420, 300, 170);
  pageFrame(r);
  return b;
}

Bitmap showHideBackground() {
  Bitmap b(kPageWidth, kPageHeight);
  Raster r(b);
  meadow(r, 0.3);
  plate(r, 20, 70, 270, 392, 150);
  plate(r, 290, 372, 1000, 446, 215);
  plate(r, 20, 460, 400, 696, 190);
  plate(r, 410, 505, 1000, 650, 215);
  pageFrame(r);
  return b;
}

Bitmap flashBackground() {
  Bitmap b(kPageWidth, kPageHeight);
  Raster r(b);
  r.verticalGradient(0, kPageHeight, rgb(24, 48, 92), rgb(10, 22, 52));
  for (int i = 0; i < 5; ++i) {
    const double y = 96 + i * 70;
    // Five faint rounded bands, 70 px apart, down the right side.
    r.fillPolygon(roundedRect(662, y - 4, 1006, y + 62, 8), {rgb(255, 255, 255), 28});
  }
  // The screen the movie plays on: dark, so that a movie made smaller sits on it.
  r.fillRect(34, 84, 646, 496, {rgb(0, 0, 0)});
  r.fillRect(40, 90, 640, 490, {rgb(16, 22, 34)});
  // Light marks every 24 px, inside the black border above and below the screen.
  for (int x = 40; x < 640; x += 24) {
    r.fillRect(x + 4, 86, x + 14, 89, {rgb(200, 200, 200)});
    r.fillRect(x + 4, 491, x + 14, 494, {rgb(200, 200, 200)});
  }
  // The navigation band is drawn last, so nothing covers it.
  navigationBand(r);
  return b;
}

}  // namespace vd::demo
