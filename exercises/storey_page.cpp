/*
 * Walks the lines of the current page, carrying the latest storey picture origin and storey map
 * forward, and hands each forest piece to a visitor. The other helpers work with what the visitor
 * gets: they turn a window point into a map point through the piece's origin, read map colours,
 * find the layer maps and hide the palette icon a piece came from. The one StoreyPiece object is
 * reused for every piece, so a piece sees the origin and map set by earlier lines.
 */
#include "exercises/storey_page.h"

#include <string>

#include "document/taplikace.h"
#include "exercises/description_pictures.h"
#include "exercises/picture_access.h"
#include "page/form.h"
#include "page/page_elements.h"
#include "platform/controls.h"

namespace vd {

void forEachStoreyPiece(TForm1& form, const std::function<void(const StoreyPiece&)>& visit) {
  const Taplikace& doc = *form.document;
  // A page number outside 1 to maxPages leaves the visitor uncalled.
  if (doc.currentPage < 1 || doc.currentPage > Taplikace::maxPages) return;
  const PageRange range = doc.pageTable[doc.currentPage];
  StoreyPiece piece;
  // The walk ends at the first line validLine rejects, even if range.last is not yet reached.
  for (int line = range.first; line <= range.last && doc.validLine(line); ++line) {
    const std::string& tag = doc.attributes(line)[0];
    PictureControl* picture = pictureOfLine(form, line);
    if (tag == "<patropicture" && picture) {
      piece.storeyOrigin = Point{picture->left(), picture->top()};
    } else if (tag == "<lesnipatra") {
      // Set even when the line built no picture, so such a map line resets storeyMap to null for
      // the pieces after it.
      piece.storeyMap = picture;
    } else if (tag == "<zastupcepatra" && picture) {
      piece.line = line;
      piece.picture = picture;
      // The same object is passed every time, with only line and picture replaced.
      visit(piece);
    }
  }
}

Point mapOrigin(const StoreyPiece& piece, const PictureControl& map) {
  // Example: storey origin (100, 50) and window point (130, 70) give map point (30, 20) in
  // colourUnder.
  return piece.storeyOrigin.value_or(Point{map.left(), map.top()});
}

std::optional<Colour> colourUnder(const StoreyPiece& piece, PictureControl& map, Point at) {
  const Point origin = mapOrigin(piece, map);
  return mapColour(map, at.x - origin.x, at.y - origin.y);
}

std::optional<Colour> colourAtMapPoint(PictureControl& map, Point point) {
  return mapColour(map, point.x, point.y);
}

PictureControl* layerMap(const TForm1& form, int layer) {
  return namedPicture(form, "name1", "spravnevrstva" + std::to_string(layer));
}

int layerOnShow(const TForm1& form) {
  const PictureControl* layer1 = namedPicture(form, "name1", "vrstva1");
  // A missing "vrstva1" picture counts as layer 2.
  return layer1 && layer1->visible() ? 1 : 2;
}

void hidePaletteIcon(TForm1& form, int line) {
  const std::string icon = pieceSuffix(form.document->getAttribute(line, "name1"));
  // An empty suffix means there is no icon to look up.
  if (icon.empty()) return;
  if (Control* object = shownObjectOfLine(form, elementLine(form, "name1", icon))) object->hide();
}

}  // namespace vd
