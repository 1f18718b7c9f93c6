#pragma once

#include "tools/demo_title/raster.h"

namespace vd::demo {

// The organisms of the games' pictures (the food web and the relations pieces).
enum class Organism {
  oak,
  spruce,
  hazel,
  rosehip,
  strawberry,
  fern,
  flyAgaric,
  earthworm,
  squirrel,
  woodpecker,
  bee,
  butterfly,
  hedgehog,
  fox,
  owl,
  fallenLeaves,
};

// Draws the organism centred on (cx, cy), about 100 x 90 pixels at scale 1.
void drawOrganism(Raster& r, Organism organism, double cx, double cy, double scale);

}  // namespace vd::demo
