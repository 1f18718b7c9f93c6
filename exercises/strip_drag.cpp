/*
 * A mouse-down stores the grab point in form.grabPoint; each move with the left button held
 * computes the strip's new left from it, clamps it, moves the riding texts by the same distance
 * and shows or hides the two arrows. Mouse-up does nothing, so the strip stays where it was
 * dropped.
 */
#include "exercises/strip_drag.h"

#include "exercises/coordinate_readout.h"
#include "page/form.h"
#include "page/page_elements.h"

namespace vd {
namespace {

constexpr int stripLeftLimit = 28;
constexpr int stripRightLimit = 996;

void showIf(PictureControl* arrow, bool shown) {
  if (arrow) arrow->setVisible(shown);
}

}  // namespace

void presunMouseDown1(TForm1& form, Control&, MouseButton, ShiftState, int x, int y) {
  form.grabPoint = Point{x, y};
  showCoordinatePair(form, x, y);
}

void presunMouseMove1(TForm1& form, Control& sender, ShiftState shift, int x, int) {
  if (!shift.left) return;
  const PictureControl* strip = namedPicture(form, "name", "pruh");
  if (!strip) return;
  // x is relative to the sender, so adding x minus the grab x keeps the grabbed spot under the
  // cursor.
  int left = sender.left() + x - form.grabPoint.x;
  const int oldLeft = strip->left();
  const int width = strip->width();
  // Example: width 1200 gives a lowest left of -204, and a left of 50 is cut back to 28. With
  // width 900 the lowest left is 96, and the next check brings it back to 28, so the left limit
  // wins.
  if (left + width < stripRightLimit) left = stripRightLimit - width;
  if (left > stripLeftLimit) left = stripLeftLimit;
  for (int line : elementLines(form, "name1", "pruh")) {
    // Each text moves by the strip's change, left minus oldLeft, so its place on the strip is
    // kept.
    if (LabelControl* text = textOfLine(form, line)) text->setLeft(text->left() + left - oldLeft);
  }
  sender.setLeft(left);
  showIf(namedPicture(form, "name1", "leva"), left < stripLeftLimit);
  showIf(namedPicture(form, "name1", "prava"), left + width > stripRightLimit);
  showCoordinatePair(form, left, sender.top());
}

void presunMouseUp1(TForm1&, Control&, MouseButton, ShiftState, int, int) {}

}  // namespace vd
