#pragma once

#include "platform/controls.h"

namespace vd {

class TForm1;

// Free dragging of a movable element (and the press of the window-moving bar).

// Records the grab point, raises the control and shows the grab point on the readout. For an
// element of the document it then runs what the element's line asks of a press: the description
// picture of a forest piece, and the sticker texts of the sticker and floodplain pages.
void presunMouseDown(TForm1& form, Control& sender, MouseButton button, ShiftState shift, int x,
                     int y);
// While the left button is held the control follows the mouse (no clamping, no snapping).
void presunMouseMove(TForm1& form, Control& sender, ShiftState shift, int x, int y);

}  // namespace vd
