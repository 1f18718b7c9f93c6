#pragma once

#include "tools/demo_title/raster.h"

namespace vd::demo {

// Animals and plants drawn from simple shapes. Each is centred on (cx, cy) and about 100 x 80
// pixels at scale s = 1. `phase` (0 to 1) moves wings, tails and the like for animations.
void butterfly(Raster& r, double cx, double cy, double s, double phase, Colour wings);
void bird(Raster& r, double cx, double cy, double s, double phase);
void fish(Raster& r, double cx, double cy, double s, double phase);
void bee(Raster& r, double cx, double cy, double s, double phase);
void squirrel(Raster& r, double cx, double cy, double s);
void woodpecker(Raster& r, double cx, double cy, double s);
void hazelBranch(Raster& r, double cx, double cy, double s);
void rosehip(Raster& r, double cx, double cy, double s);
void strawberry(Raster& r, double cx, double cy, double s);
void fern(Raster& r, double cx, double cy, double s);
void flyAgaric(Raster& r, double cx, double cy, double s);
void earthworm(Raster& r, double cx, double cy, double s);
void fox(Raster& r, double cx, double cy, double s);
void hedgehog(Raster& r, double cx, double cy, double s);
void owl(Raster& r, double cx, double cy, double s);
void deer(Raster& r, double cx, double cy, double s);
void frog(Raster& r, double cx, double cy, double s);
// A leaf pointing along `angle` (radians), about 100 pixels long at s = 1.
void leaf(Raster& r, double cx, double cy, double s, double angle, Colour colour);

}  // namespace vd::demo
