/*
 * Places a piece of the three-column exercise when it is dropped. The piece's `spravne` letter
 * selects its column, and the drop counts only if the piece's centre lies in that column. The
 * piece is then hidden and its drawing is copied from the picture "obr2" onto the page background.
 * The druh slot then blocks any second placement.
 */
#include "exercises/column_drop.h"

#include <string>
#include <string_view>

#include "document/taplikace.h"
#include "exercises/drop_geometry.h"
#include "exercises/page_lines.h"
#include "exercises/picture_access.h"
#include "page/form.h"
#include "page/page_elements.h"

namespace vd {
namespace {

constexpr Point drawingOrigin{165, 139};

struct Column {
  std::string_view letter;
  int left;
};

// Any other letter belongs to the first column.
constexpr Column columns[] = {{"b", 395}, {"c", 625}};
constexpr int firstColumnLeft = 165;

// "b" gives left 395, "c" gives 625, and "a" or any other text keeps 165; every column is 230 wide
// and 266 tall, from top 139.
TargetArea columnOf(const std::string& letter) {
  int left = firstColumnLeft;
  for (const Column& c : columns) {
    if (c.letter == letter) left = c.left;
  }
  return TargetArea{left, 139, 230, 266};
}

// The source rectangle is in obr2's own coordinates; adding drawingOrigin gives the page point, so
// place 10, 20 is painted at 175, 159.
void copyDrawing(TForm1& form, Point at, const NumberList& size) {
  PictureControl* drawing = namedPicture(form, "name", "obr2");
  if (!drawing) return;
  const int w = size[0], h = size[1];
  copyToBackground(form, shownImage(*drawing), Rect{at.x, at.y, at.x + w, at.y + h},
                   Point{at.x + drawingOrigin.x, at.y + drawingOrigin.y});
}

}  // namespace

void columnDrop(TForm1& form, int line) {
  Taplikace& doc = *form.document;
  PictureControl* piece = pictureOfLine(form, line);
  if (!piece) return;
  const TargetArea column = columnOf(doc.getAttribute(line, "spravne"));
  // A druh of 1 marks a piece already placed, so a second drop copies nothing.
  if (doc.record(line).get(slot::druh) != 0) return;
  if (!column.contains(centreOf(*piece))) return;
  piece->hide();
  const NumberList place = numbersOf(form, line, "misto");
  const Point at{place[0], place[1]};
  // velikost1 replaces velikost when it is given; velikost2 adds a second rectangle from the same
  // corner.
  const bool ownSize = !doc.getAttribute(line, "velikost1").empty();
  copyDrawing(form, at, numbersOf(form, line, ownSize ? "velikost1" : "velikost"));
  if (!doc.getAttribute(line, "velikost2").empty()) {
    copyDrawing(form, at, numbersOf(form, line, "velikost2"));
  }
  doc.record(line).set(slot::druh, 1);
}

}  // namespace vd
