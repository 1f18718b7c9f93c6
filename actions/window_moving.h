#pragma once

#include "platform/controls.h"

namespace vd {

class TForm1;

// Mouse-move of the window-moving bar: while the left button is held the window follows the
// mouse, so the press point stays under the pointer, except that the bar always keeps its height
// and a grip of its width on the desktop. Where the window system places windows itself, the move
// is handed to it.
void formPresun(TForm1& form, Control& sender, ShiftState shift, int x, int y);

}  // namespace vd
