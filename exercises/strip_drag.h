#pragma once

#include "platform/controls.h"

namespace vd {

class TForm1;

// Sliding a strip (a picture wider than the window, named "pruh") sideways with the mouse. The
// strip stops with its right edge at 996 and, winning over that, its left edge at 28; the texts
// whose name1 is "pruh" ride on it, and the arrows (name1 "leva", "prava") show whether more
// lies to either side.

// Records the grab point and shows it on the readout; the strip is not raised.
void presunMouseDown1(TForm1& form, Control& sender, MouseButton button, ShiftState shift, int x,
                      int y);
// While the left button is held, slides the control sideways within the strip's limits.
void presunMouseMove1(TForm1& form, Control& sender, ShiftState shift, int x, int y);
// Does nothing: the strip stays where it was left.
void presunMouseUp1(TForm1& form, Control& sender, MouseButton button, ShiftState shift, int x,
                    int y);

}  // namespace vd
