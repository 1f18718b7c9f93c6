#pragma once

#include "platform/controls.h"

namespace vd {

class TForm1;

// Mouse-move of the window-moving bar: while the left button is held the window follows the
// mouse, so the press point stays under the pointer.
void formPresun(TForm1& form, Control& sender, ShiftState shift, int x, int y);

}  // namespace vd
