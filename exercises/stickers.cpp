/*
 * Finds stickers by their "stit" name and judges or labels them using the page's pictures. The
 * region test compares two colours of the map, and labelling copies a rectangle of the names
 * picture onto the background at the same position.
 */
#include "exercises/stickers.h"

#include "actions/run_action.h"
#include "exercises/drop_geometry.h"
#include "exercises/page_lines.h"
#include "exercises/picture_access.h"
#include "page/form.h"
#include "page/page_elements.h"

namespace vd {

Sticker stickerNamed(const TForm1& form, const std::string& k) {
  const int line = elementLine(form, "name", "stit" + k);
  return Sticker{line, pictureOfLine(form, line)};
}

bool stickerOnItsRegion(TForm1& form, const Sticker& sticker) {
  PictureControl* map = namedPicture(form, "name", "resenigif");
  if (!map || !sticker) return false;
  const Point at = rightMiddleOf(*sticker.picture);
  const NumberList reference = numbersOf(form, sticker.line, "spravne");
  // sameColour is false when either point lies off the map image, so a sticker dragged off the map
  // is judged wrong.
  return sameColour(mapColour(*map, at.x, at.y), mapColour(*map, reference[0], reference[1]));
}

void writeStickerName(TForm1& form, const Sticker& sticker) {
  PictureControl* names = namedPicture(form, "name", "nazvy");
  // Only the line is checked here, so a sticker whose picture is missing can still have its name
  // written.
  if (!names || sticker.line < 0) return;
  const TargetArea r = areaOfList(numbersOf(form, sticker.line, "spravne2"));
  copyToBackground(form, shownImage(*names), Rect{r.x, r.y, r.x + r.w, r.y + r.h}, Point{r.x, r.y});
}

void runDisplay(TForm1& form, const std::string& action) {
  runAction(form, action, -1);
}

}  // namespace vd
