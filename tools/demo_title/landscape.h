#pragma once

#include "tools/demo_title/random_numbers.h"
#include "tools/demo_title/raster.h"

namespace vd::demo {

// Pieces of scenery shared by the backgrounds and the small pictures.

// Colours used across the title.
namespace palette {
constexpr Colour skyTop = rgb(84, 150, 222);
constexpr Colour skyBottom = rgb(200, 228, 250);
constexpr Colour sun = rgb(255, 214, 64);
constexpr Colour grass = rgb(108, 176, 70);
constexpr Colour grassDark = rgb(64, 132, 52);
constexpr Colour leaf = rgb(52, 140, 60);
constexpr Colour leafLight = rgb(120, 190, 80);
constexpr Colour needle = rgb(30, 96, 62);
constexpr Colour trunk = rgb(120, 78, 44);
constexpr Colour water = rgb(70, 140, 210);
constexpr Colour waterLight = rgb(150, 200, 240);
constexpr Colour soil = rgb(132, 92, 58);
constexpr Colour paper = rgb(250, 246, 232);
constexpr Colour ink = rgb(40, 60, 40);
}  // namespace palette

void sun(Raster& r, double cx, double cy, double radius);
void cloud(Raster& r, double cx, double cy, double scale);
// A range of hills: the ground below y = base + amplitude * wave(x), down to the bottom edge.
void hills(Raster& r, double base, double amplitude, double wavelength, double phase,
           Colour colour);
// A river that winds from (x0, y0) to (x1, y1), widening from w0 to w1.
void river(Raster& r, PointF from, PointF to, double w0, double w1, double wiggle);
void conifer(Raster& r, double x, double groundY, double height);
void broadleafTree(Raster& r, double x, double groundY, double height, Colour crown);
void bush(Raster& r, double cx, double groundY, double width, double height, Colour colour);
void flower(Raster& r, double x, double y, double size, Colour petals);
void grassTufts(Raster& r, RandomNumbers& rng, double top, double bottom, int count);
// A rounded rectangle (corner radius `radius`).
Polygon roundedRect(double left, double top, double right, double bottom, double radius);

}  // namespace vd::demo
