#pragma once

#include "platform/controls.h"

namespace vd {

class TForm1;

// Mouse-down of a movable element (and of the window-moving bar): records the grab point, raises
// the control and, while the coordinate readout is on, shows where it lies.
void presunMouseDown(TForm1& form, Control& sender, MouseButton button, ShiftState shift, int x,
                     int y);
// Mouse-move and mouse-up of a movable element.
void presunMouseMove(TForm1& form, Control& sender, ShiftState shift, int x, int y);
void presunMouseUp(TForm1& form, Control& sender, MouseButton button, ShiftState shift, int x,
                   int y);

// Press, move and release of a strip that slides sideways ("onspecialni1").
void presunMouseDown1(TForm1& form, Control& sender, MouseButton button, ShiftState shift, int x,
                      int y);
void presunMouseMove1(TForm1& form, Control& sender, ShiftState shift, int x, int y);
void presunMouseUp1(TForm1& form, Control& sender, MouseButton button, ShiftState shift, int x,
                    int y);

}  // namespace vd
