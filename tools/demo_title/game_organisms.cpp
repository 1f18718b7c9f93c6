/*
 * Maps each value of the Organism enum to one call into the creature and landscape drawing
 * helpers, scaled by s and centred on cx, cy. Trees are anchored by their ground line, so they are
 * placed 46 * s below the centre. The fern is nudged down and shrunk to 0.9, the bee is drawn at
 * 1.2 times the scale, and fallenLeaves is made from three rotated leaves.
 */
#include "tools/demo_title/game_organisms.h"

#include "tools/demo_title/creatures.h"
#include "tools/demo_title/landscape.h"

namespace vd::demo {

void drawOrganism(Raster& r, Organism organism, double cx, double cy, double s) {
  switch (organism) {
    case Organism::oak:
      // The ground line sits 46 * s below the centre with a height of 96 * s. The crown's centre
      // lies at 0.68 of the height above the ground, so it ends up about 19 * s above cy.
      broadleafTree(r, cx, cy + 46 * s, 96 * s, rgb(60, 124, 50));
      break;
    case Organism::spruce:
      conifer(r, cx, cy + 46 * s, 96 * s);
      break;
    case Organism::hazel:
      hazelBranch(r, cx, cy, s);
      break;
    case Organism::rosehip:
      rosehip(r, cx, cy, s);
      break;
    case Organism::strawberry:
      strawberry(r, cx, cy, s);
      break;
    case Organism::fern:
      fern(r, cx, cy + 10 * s, 0.9 * s);
      break;
    case Organism::flyAgaric:
      flyAgaric(r, cx, cy, s);
      break;
    case Organism::earthworm:
      earthworm(r, cx, cy, s);
      break;
    case Organism::squirrel:
      squirrel(r, cx, cy, s);
      break;
    case Organism::woodpecker:
      woodpecker(r, cx, cy, s);
      break;
    case Organism::bee:
      // The bee is scaled by 1.2 and the butterfly is given a fixed orange. The 0.1 and 0.15
      // arguments are passed through to the creature helpers unchanged.
      bee(r, cx, cy, 1.2 * s, 0.1);
      break;
    case Organism::butterfly:
      butterfly(r, cx, cy, s, 0.15, rgb(240, 130, 20));
      break;
    case Organism::hedgehog:
      hedgehog(r, cx, cy, s);
      break;
    case Organism::fox:
      fox(r, cx, cy, s);
      break;
    case Organism::owl:
      owl(r, cx, cy, s);
      break;
    case Organism::fallenLeaves:
      // Three leaves around the centre at different offsets, angles and browns. Their sizes use
      // 0.5 * s and 0.45 * s.
      leaf(r, cx - 18 * s, cy + 6 * s, 0.5 * s, -0.5, rgb(190, 110, 40));
      leaf(r, cx + 16 * s, cy - 4 * s, 0.5 * s, 0.7, rgb(220, 160, 40));
      leaf(r, cx, cy + 18 * s, 0.45 * s, 2.8, rgb(150, 80, 30));
      break;
  }
}

}  // namespace vd::demo
