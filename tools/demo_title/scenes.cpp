/*
 * Paints the whole scenes used for page backgrounds and smaller pictures. Each function reads the
 * raster's size and places everything by fractions of width and height. k scales lengths against a
 * reference width: 1024 for the landscapes and 160 for the pond. riverValley and meadow use fixed
 * seeds, so they repeat exactly. They skip grass tufts when k is 0.5 or less, which means rasters
 * up to 512 px wide.
 */
#include "tools/demo_title/scenes.h"

#include <cmath>

#include "tools/demo_title/creatures.h"
#include "tools/demo_title/landscape.h"
#include "tools/demo_title/random_numbers.h"

namespace vd::demo {

void riverValley(Raster& r) {
  const double w = r.width();
  const double h = r.height();
  // k is 1 at 1024 px wide and 0.25 at 256 px. It shrinks sizes such as the sun's radius and the
  // clouds with the picture.
  const double k = w / 1024;
  RandomNumbers rng(7);
  r.verticalGradient(0, static_cast<int>(h * 0.6), palette::skyTop, palette::skyBottom);
  sun(r, w * 0.86, h * 0.14, 46 * k);
  cloud(r, w * 0.5, h * 0.22, k);
  cloud(r, w * 0.68, h * 0.1, 0.8 * k);
  hills(r, h * 0.45, h * 0.04, w * 0.9, 0.4, rgb(120, 160, 170));
  hills(r, h * 0.53, h * 0.05, w * 0.7, 2.0, rgb(96, 160, 90));
  for (int i = 0; i < 9; ++i) {
    conifer(r, w * (0.03 + i * 0.03), h * (0.6 + (i % 3) * 0.015), h * (0.16 + (i % 2) * 0.03));
  }
  hills(r, h * 0.64, h * 0.03, w * 1.3, 1.0, palette::grass);
  river(r, {w * 0.5, h * 0.46}, {w * 0.32, h * 1.02}, 6 * k, 190 * k, w * 0.06);
  for (int i = 0; i < 4; ++i) {
    broadleafTree(r, w * (0.66 + i * 0.08), h * (0.7 + (i % 2) * 0.03), h * (0.2 + (i % 3) * 0.03),
                  mix(palette::leaf, palette::leafLight, i * 0.25));
  }
  if (k > 0.5) grassTufts(r, rng, h * 0.72, h, 260);
  const Colour petals[] = {rgb(240, 240, 250), rgb(240, 200, 40), rgb(200, 80, 200),
                           rgb(230, 60, 60)};
  for (int i = 0; i < 26; ++i) {
    const double x = rng.uniform(0, w);
    // Flowers that land within 0.12 of the width around x = 0.36w are skipped, so fewer than 26
    // appear. Skipped ones make no second draw, so later random values shift.
    if (std::abs(x - w * 0.36) < w * 0.12) continue;
    // The petal colour follows i, including skipped i, so colours among the drawn flowers do not
    // strictly cycle.
    flower(r, x, rng.uniform(h * 0.78, h * 0.95), 5 * k + 1, petals[i % 4]);
  }
}

void meadow(Raster& r, double horizon) {
  const double w = r.width();
  const double h = r.height();
  const double k = w / 1024;
  RandomNumbers rng(11);
  // The sky runs four rows past the horizon to leave no gap. The forest line is drawn over those
  // rows, and the meadow gradient then replaces everything below the horizon row.
  r.verticalGradient(0, static_cast<int>(h * horizon) + 4, palette::skyTop, palette::skyBottom);
  cloud(r, w * 0.2, h * 0.1, 0.9 * k);
  cloud(r, w * 0.85, h * 0.08, 0.7 * k);
  // Trees 22k apart from just off the left edge to past the right. The sine varies their heights
  // between 22k and 58k.
  for (double x = -10; x < w + 20; x += 22 * k) {
    conifer(r, x, h * horizon + 6 * k, (40 + 18 * std::sin(x * 0.07)) * k);
  }
  r.verticalGradient(static_cast<int>(h * horizon), static_cast<int>(h), rgb(140, 196, 90),
                     rgb(84, 150, 60));
  if (k > 0.5) grassTufts(r, rng, h * horizon + 10, h, 420);
}

void lakeView(Raster& r) {
  const double w = r.width();
  const double h = r.height();
  const double k = w / 1024;
  r.verticalGradient(0, static_cast<int>(h * 0.55), rgb(120, 170, 230), rgb(230, 238, 250));
  r.fillPolygon({{0, h * 0.5},
                 {w * 0.18, h * 0.22},
                 {w * 0.3, h * 0.36},
                 {w * 0.46, h * 0.16},
                 {w * 0.66, h * 0.42},
                 {w * 0.8, h * 0.26},
                 {w, h * 0.46},
                 {w, h * 0.56},
                 {0, h * 0.56}},
                {rgb(120, 130, 160)});
  // Snow caps on the peaks at 0.46w and 0.8w, sharing their tip points with the mountain outline.
  r.fillPolygon({{w * 0.42, h * 0.21}, {w * 0.46, h * 0.16}, {w * 0.5, h * 0.21}},
                {rgb(250, 250, 255)});
  r.fillPolygon({{w * 0.76, h * 0.31}, {w * 0.8, h * 0.26}, {w * 0.84, h * 0.31}},
                {rgb(250, 250, 255)});
  hills(r, h * 0.52, h * 0.02, w * 0.5, 0.3, rgb(80, 130, 80));
  r.verticalGradient(static_cast<int>(h * 0.56), static_cast<int>(h * 0.86), rgb(90, 150, 200),
                     rgb(50, 110, 170));
  for (int i = 0; i < 12; ++i) {
    const double y = h * (0.6 + i * 0.022);
    // Twelve ripples stepping down 2.2% of the height each. i*37 % 70 scatters their start between
    // 0.1 and 0.79 of the width without random draws.
    r.strokeLine({w * (0.1 + (i * 37 % 70) / 100.0), y}, {w * (0.16 + (i * 37 % 70) / 100.0), y},
                 1.5 * k + 0.5, {palette::waterLight, 160});
  }
  r.verticalGradient(static_cast<int>(h * 0.86), static_cast<int>(h), rgb(150, 190, 100),
                     rgb(110, 160, 70));
  for (int i = 0; i < 40; ++i) {
    // Reeds from 0.55 to about 0.98 of the width. Every fourth reed gets a brown head at its top.
    const double x = w * (0.55 + i * 0.011);
    r.strokeLine({x, h * 0.9}, {x + 4 * k, h * (0.72 + (i % 5) * 0.02)}, 3 * k + 0.5,
                 {rgb(90, 130, 60)});
    if (i % 4 == 0) {
      r.fillEllipse(x + 4 * k, h * (0.72 + (i % 5) * 0.02), 4 * k + 0.5, 12 * k + 1,
                    {rgb(120, 80, 40)});
    }
  }
}

void pond(Raster& r) {
  const double w = r.width();
  const double h = r.height();
  // k is 1 at 160 px wide.
  const double k = w / 160;
  r.verticalGradient(0, static_cast<int>(h), rgb(60, 130, 190), rgb(30, 80, 140));
  for (const PointF& p : {PointF{0.2, 0.25}, PointF{0.8, 0.7}, PointF{0.75, 0.2}}) {
    // Each lily pad is an ellipse with a water-coloured wedge cut from its centre to the right
    // rim, 8k wide at the rim.
    r.fillEllipse(w * p.x, h * p.y, 20 * k, 12 * k, {rgb(60, 150, 70)});
    r.fillPolygon({{w * p.x, h * p.y},
                   {w * p.x + 20 * k, h * p.y - 4 * k},
                   {w * p.x + 20 * k, h * p.y + 4 * k}},
                  {rgb(40, 100, 150)});
  }
  r.fillEllipse(w * 0.78, h * 0.66, 5 * k, 5 * k, {rgb(250, 240, 250)});
  fish(r, w * 0.45, h * 0.5, 1.1 * k, 0.2);
  // Five small translucent bubbles in a diagonal rising up and to the right.
  for (int i = 0; i < 5; ++i) {
    r.fillEllipse(w * (0.3 + i * 0.05), h * (0.35 - i * 0.05), 2 * k, 2 * k,
                  {rgb(200, 230, 255), 200});
  }
}

}  // namespace vd::demo
