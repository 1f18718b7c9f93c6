/*
 * Shows a pair of numbers as "s: a,b" on Label1, raised above the page, only while showCoordinates
 * is 1.
 */
#include "exercises/coordinate_readout.h"

#include <string>

#include "page/form.h"

namespace vd {

void showCoordinatePair(TForm1& form, int a, int b) {
  if (form.showCoordinates != 1) return;
  form.Label1->show();
  form.Label1->bringToFront();
  form.Label1->setCaption("s: " + std::to_string(a) + "," + std::to_string(b));
}

}  // namespace vd
