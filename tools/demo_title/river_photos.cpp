/*
 * Draws the fixed-size photo pictures: one landscape per river section, two frog close-ups and a
 * strip of five route cards. Each photo function seeds its own RandomNumbers, so a picture comes
 * out identical on every run. Each one paints back to front, so later calls cover earlier ones.
 * sectionFrames alone starts from a transparent bitmap, so the area outside each rounded card
 * stays see-through.
 */
#include <cmath>
#include <numbers>

#include "tools/demo_title/creatures.h"
#include "tools/demo_title/game_pictures.h"
#include "tools/demo_title/landscape.h"
#include "tools/demo_title/picture_finishing.h"
#include "tools/demo_title/random_numbers.h"

namespace vd::demo {

namespace {

// The river and frog photos share this size. Route cards are 300 by 150 each, five side by side.
constexpr int kPhotoWidth = 420;
constexpr int kPhotoHeight = 315;
constexpr int kFrameWidth = 300;
constexpr int kFrameHeight = 150;
constexpr Colour kRock = rgb(130, 126, 120);
constexpr Colour kFoam = rgb(240, 248, 255);

void sky(Raster& r, double horizon) {
  // The sky runs two rows past the horizon, so the ground drawn next overlaps it without a gap.
  r.verticalGradient(0, static_cast<int>(horizon) + 2, palette::skyTop, palette::skyBottom);
}

// Each rock is a shaded ellipse 1.3 times as wide as tall, with a translucent light highlight up
// and to the left. The random draws happen in a fixed order, so changing `count` shifts every
// later random value in the photo.
void rocks(Raster& r, RandomNumbers& rng, double left, double right, double top, double bottom,
           int count) {
  for (int i = 0; i < count; ++i) {
    const double x = rng.uniform(left, right), y = rng.uniform(top, bottom);
    const double size = rng.uniform(8, 20);
    r.fillEllipse(x, y, size * 1.3, size, {mix(kRock, rgb(80, 76, 70), rng.uniform(0, 0.6))});
    r.fillEllipse(x - size * 0.3, y - size * 0.4, size * 0.6, size * 0.3,
                  {rgb(190, 188, 182), 160});
  }
}

void forestEdge(Raster& r, double groundY, double height, double from, double to) {
  for (double x = from; x < to; x += 16) {
    // fmod of x gives a fixed jitter instead of random draws: a base offset below 9 and a height
    // factor from 0.8 to 1.2. Example: x = 6 gives offset fmod(42, 9) = 6 and factor 0.8 +
    // fmod(78, 40)/100 = 1.18.
    conifer(r, x, groundY + std::fmod(x * 7, 9), height * (0.8 + std::fmod(x * 13, 40) / 100));
  }
}

void springPhoto(Raster& r) {
  RandomNumbers rng(31);
  sky(r, 120);
  hills(r, 110, 10, 300, 0.8, rgb(80, 130, 80));
  forestEdge(r, 130, 70, -10, 430);
  r.verticalGradient(130, kPhotoHeight, rgb(110, 150, 70), rgb(70, 110, 50));
  grassTufts(r, rng, 140, kPhotoHeight, 160);
  rocks(r, rng, 150, 270, 170, 215, 9);
  // The pool, its highlight, the river and the foam come after the rocks and grass, so they sit on
  // top of them.
  r.fillEllipse(210, 214, 40, 14, {palette::water});
  r.fillEllipse(204, 210, 18, 5, {palette::waterLight});
  river(r, {210, 222}, {260, 330}, 8, 40, 18);
  r.fillEllipse(208, 196, 6, 10, {kFoam, 200});
  fern(r, 110, 250, 0.5);
  fern(r, 330, 260, 0.45);
}

void middlePhoto(Raster& r) {
  RandomNumbers rng(33);
  sky(r, 100);
  cloud(r, 300, 40, 0.5);
  hills(r, 100, 8, 260, 1.2, rgb(110, 160, 110));
  r.verticalGradient(110, kPhotoHeight, rgb(140, 196, 90), rgb(96, 160, 64));
  river(r, {80, 112}, {260, 330}, 12, 110, 130);
  for (const double x : {40.0, 330.0, 380.0}) {
    broadleafTree(r, x, 170 + std::fmod(x, 30), 70, palette::leaf);
  }
  grassTufts(r, rng, 130, kPhotoHeight, 120);
}

void lowerPhoto(Raster& r) {
  RandomNumbers rng(34);
  sky(r, 130);
  cloud(r, 90, 50, 0.6);
  cloud(r, 330, 70, 0.5);
  r.fillRect(0, 124, kPhotoWidth, 140, {rgb(100, 150, 90)});
  // A row of trees every 34 px along the far-bank strip. The water band drawn next starts at their
  // base row, 140.
  for (double x = 0; x < kPhotoWidth; x += 34) broadleafTree(r, x, 140, 40, palette::leaf);
  r.verticalGradient(140, 280, rgb(90, 140, 190), rgb(60, 110, 170));
  // Eighteen translucent horizontal strokes, 30 px long, scattered over the water band.
  for (int i = 0; i < 18; ++i) {
    const double y = rng.uniform(150, 270), x = rng.uniform(0, kPhotoWidth);
    r.strokeLine({x, y}, {x + 30, y}, 2, {palette::waterLight, 170});
  }
  r.fillEllipse(300, 220, 100, 18, {rgb(226, 206, 150)});
  // The near bank covers the bottom of the water band, and grass blades rise from the bottom edge
  // over it.
  r.fillRect(0, 280, kPhotoWidth, kPhotoHeight, {rgb(120, 170, 80)});
  for (int i = 0; i < 40; ++i) {
    const double x = rng.uniform(0, 160);
    r.strokeLine({x, 315}, {x + 3, rng.uniform(240, 280)}, 2, {rgb(90, 130, 60)});
  }
}

void floodplainPhoto(Raster& r) {
  RandomNumbers rng(35);
  r.verticalGradient(0, 180, rgb(120, 170, 110), rgb(170, 200, 150));
  r.verticalGradient(180, kPhotoHeight, rgb(70, 110, 110), rgb(40, 80, 90));
  for (int i = 0; i < 7; ++i) {
    const double x = 30 + i * 60 + rng.uniform(-10, 10);
    const Colour crown = mix(palette::leaf, palette::leafLight, rng.uniform(0, 0.6));
    broadleafTree(r, x, 200, rng.uniform(170, 220), crown);
    // The translucent dark band runs 60 px down from each trunk's base across the water.
    r.fillRect(x - 6, 200, x + 6, 200 + 60, {rgb(60, 70, 60), 120});  // reflection
  }
  for (int i = 0; i < 20; ++i) {
    const double y = rng.uniform(200, 310), x = rng.uniform(0, kPhotoWidth);
    r.strokeLine({x, y}, {x + 24, y}, 1.5, {rgb(180, 210, 210), 140});
  }
  for (int i = 0; i < 5; ++i) {
    r.fillEllipse(rng.uniform(40, 380), rng.uniform(240, 300), 14, 5, {rgb(70, 140, 60)});
  }
}

// Draws card `section` of the strip at x = section * 300. Every card has the same map with five
// stations, and only the station matching `section` gets a glow and a larger red dot. Example:
// section 2 puts its card at x 600 and highlights station (752, 110).
void framePanel(Raster& r, int section) {
  const double left = section * kFrameWidth;
  const Polygon card = roundedRect(left + 4, 4, left + kFrameWidth - 4, kFrameHeight - 4, 14);
  r.fillPolygon(card, {rgb(255, 250, 232), 235});
  r.fillPolygon(
      {{left + 14, 80}, {left + 44, 28}, {left + 70, 62}, {left + 96, 24}, {left + 130, 86}},
      {rgb(150, 170, 150)});
  r.fillRect(left + 14, 112, left + kFrameWidth - 14, 136, {rgb(170, 210, 130)});
  const PointF stations[] = {
      {left + 60, 62}, {left + 104, 92}, {left + 152, 110}, {left + 206, 118}, {left + 254, 122}};
  Polygon course;
  for (const PointF& p : stations) course.push_back(p);
  r.strokePolyline(course, 6, {palette::water});
  for (int i = 0; i < 5; ++i) {
    const PointF p = stations[i];
    if (i == section) {
      r.glow(p.x, p.y, 30, {rgb(255, 220, 60), 230});
      r.fillEllipse(p.x, p.y, 11, 11, {rgb(220, 60, 30)});
    } else {
      r.fillEllipse(p.x, p.y, 5, 5, {rgb(90, 110, 130)});
    }
  }
  // Appending the first point again makes the stroke close the outline back to the start.
  Polygon outline = card;
  outline.push_back(card.front());
  r.strokePolyline(outline, 3, {rgb(110, 130, 160)});
}

}  // namespace

Bitmap riverPhoto(RiverSection section) {
  Bitmap b(kPhotoWidth, kPhotoHeight);
  Raster r(b);
  switch (section) {
    case RiverSection::spring:
      springPhoto(r);
      break;
    case RiverSection::middle:
      middlePhoto(r);
      break;
    case RiverSection::lower:
      lowerPhoto(r);
      break;
    case RiverSection::floodplain:
      floodplainPhoto(r);
      break;
  }
  return b;
}

Bitmap frogPhoto(int view) {
  Bitmap b(kPhotoWidth, kPhotoHeight);
  Raster r(b);
  // The seed depends on the view, so each view scatters its leaves differently.
  RandomNumbers rng(40 + view);
  r.verticalGradient(0, kPhotoHeight, rgb(60, 110, 100), rgb(30, 70, 70));
  for (int i = 0; i < 9; ++i) {
    const double x = rng.uniform(0, kPhotoWidth), y = rng.uniform(0, kPhotoHeight);
    r.fillEllipse(x, y, 40, 18, {rgb(60, 140, 60)});
  }
  // View 0 shows the frog on a pad with a dark wedge cut into it. Any other value shows it on mud
  // among reed strokes.
  if (view == 0) {
    r.fillEllipse(220, 190, 110, 46, {rgb(80, 160, 70)});
    r.fillPolygon({{220, 190}, {330, 170}, {330, 210}}, {rgb(40, 90, 80)});
    frog(r, 210, 160, 2.6);
  } else {
    r.fillRect(0, 200, kPhotoWidth, kPhotoHeight, {rgb(110, 90, 50)});
    for (int i = 0; i < 30; ++i) {
      const double x = rng.uniform(0, kPhotoWidth);
      r.strokeLine({x, 260}, {x + 5, rng.uniform(40, 150)}, 4, {rgb(100, 150, 60)});
    }
    frog(r, 160, 210, 2.2);
  }
  return b;
}

Bitmap sectionFrames() {
  // Only the cards are opaque. Each card is inset 4 px from its 300-px slot.
  Bitmap b = transparentBitmap(5 * kFrameWidth, kFrameHeight);
  Raster r(b);
  for (int section = 0; section < 5; ++section) framePanel(r, section);
  return b;
}

}  // namespace vd::demo
