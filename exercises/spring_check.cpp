/*
 * Checks the spring exercise. checkSpring finds the target element and tests each unsolved spring
 * piece at its corner plus half the area's size. The target piece solves the spring, and any other
 * piece inside the area is sent back to its pozice. Solving hides the piece, covers the area with
 * a blank patch copied from the background and copies the caller's caption out of obr2 onto its
 * place. It then sets the target's druh slot to 1, so the early return skips that target on later
 * calls.
 */
#include "exercises/spring_check.h"

#include <string>

#include "document/taplikace.h"
#include "exercises/drop_geometry.h"
#include "exercises/page_lines.h"
#include "exercises/picture_access.h"
#include "page/form.h"
#include "page/page_elements.h"
#include "page/picture_drawing.h"

namespace vd {
namespace {

constexpr Rect blankPatch{780, 120, 970, 170};

void writeSolved(TForm1& form, int callingLine, const TargetArea& area) {
  const Bitmap patch = copyPngRect(form.Image1->bitmap(), blankPatch.left, blankPatch.top,
                                   blankPatch.width(), blankPatch.height());
  // The patch goes 4 pixels left of and 5 pixels above the area's corner, so it covers a little
  // beyond the area.
  copyToBackground(form, patch, Rect{0, 0, patch.width(), patch.height()},
                   Point{area.x - 4, area.y - 5});
  const NumberList place = numbersOf(form, callingLine, "pozice");
  const NumberList caption = numbersOf(form, callingLine, "prepis");
  // The caption rectangle ends at pozice's y. With pozice 100, 200 and prepis 60, 20 it spans x
  // 100 to 160 and y 180 to 200, and it is copied to the same place.
  const Rect source{place[0], place[1] - caption[1], place[0] + caption[0], place[1]};
  if (PictureControl* drawing = namedPicture(form, "name", "obr2")) {
    copyToBackground(form, shownImage(*drawing), source, Point{source.left, source.top});
  }
  if (Control* caller = shownObjectOfLine(form, callingLine)) caller->hide();
}

}  // namespace

void checkSpring(TForm1& form, int callingLine, int n) {
  Taplikace& doc = *form.document;
  const int target = elementLine(form, "name1", std::to_string(n));
  if (target < 0 || doc.record(target).get(slot::druh) != 0) return;
  const TargetArea area =
      areaOf(numbersOf(form, target, "spravne"), numbersOf(form, target, "velikost"));
  for (int line : pageLinesWhere(form, "name2", "pramen")) {
    if (doc.record(line).get(slot::druh) != 0) continue;
    PictureControl* piece = pictureOfLine(form, line);
    if (!piece) continue;
    const Point test{piece->left() + area.w / 2, piece->top() + area.h / 2};
    if (!area.contains(test)) continue;
    // The loop carries on after the target is solved, so other pieces lying in the area are still
    // sent back.
    if (line == target) {
      piece->hide();
      writeSolved(form, callingLine, area);
      doc.record(target).set(slot::druh, 1);
    } else {
      const NumberList start = numbersOf(form, line, "pozice");
      piece->setBounds(start[0], start[1], piece->width(), piece->height());
    }
  }
}

}  // namespace vd
