#pragma once

#include <vector>

#include "platform/bitmap.h"

namespace vd::demo {

// The pictures of the forest-storey page. The cross-section of the forest lies at (20, 70) of
// the page background; the storey boundaries (hranice.png) and the storey colour map (mapa.gif)
// have the same size and are placed at the same point, so map point (x, y) lies under window
// point (20 + x, 70 + y).
Bitmap storeyPageBackground();
Bitmap storeyBoundaries();
// Every storey in one flat colour of the GIF palette, so the colours survive the GIF exactly.
Bitmap storeyMap();

// The organisms: 96 x 72 on white (the colour the page makes transparent), drawn from x = 16
// so that an arrow picture fits over their left edge.
enum class Organism {
  squirrel,
  woodpecker,
  hazel,
  rosehip,
  strawberry,
  fern,
  flyAgaric,
  earthworm
};
Bitmap organismPiece(Organism organism);

// The arrows of the pieces: 16 x 36 on white. 1 down, 2 up, 3 both ways.
Bitmap storeyArrow(int kind);

}  // namespace vd::demo
