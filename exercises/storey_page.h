#pragma once

#include <functional>
#include <optional>

#include "platform/geometry.h"

namespace vd {

class TForm1;
class PictureControl;

// A forest piece ("<zastupcepatra") of a storey page and what it is judged against.
struct StoreyPiece {
  int line = -1;
  PictureControl* picture = nullptr;
  // The left and top of the last storey picture ("<patropicture") before the piece: map point
  // (x, y) lies under the window point origin + (x, y). Nothing when no storey picture comes
  // before it; a map then counts from its own corner.
  std::optional<Point> storeyOrigin;
  // The last storey map ("<lesnipatra") before the piece.
  PictureControl* storeyMap = nullptr;
};

// Visits the pieces of the current page in page order; pieces that built no picture are skipped.
void forEachStoreyPiece(TForm1& form, const std::function<void(const StoreyPiece&)>& visit);

// Where map point (0, 0) lies for the piece.
Point mapOrigin(const StoreyPiece& piece, const PictureControl& map);

// The colour of `map` under the window point `at`, and at the map point `point`.
std::optional<Colour> colourUnder(const StoreyPiece& piece, PictureControl& map, Point at);
std::optional<Colour> colourAtMapPoint(PictureControl& map, Point point);

// The layer maps of the two-layer and floodplain pages (name1 "spravnevrstva1" and "2").
PictureControl* layerMap(const TForm1& form, int layer);
// The layer being worked on: 1 while the picture whose name1 is "vrstva1" is shown, else 2.
int layerOnShow(const TForm1& form);

// Hides the palette icon a piece was taken from: the element whose name1 is the piece's name1
// without its first character.
void hidePaletteIcon(TForm1& form, int line);

}  // namespace vd
