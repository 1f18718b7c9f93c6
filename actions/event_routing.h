#pragma once

#include "platform/controls.h"

namespace vd {

class TForm1;

// The routing handlers: each runs the action attribute of the sender's line (the sender's tag)
// named after its event. The button and the shift state are not examined.
void vyhodnotOnClick(TForm1& form, Control& sender);  // "onclick"
// Records the press point in clickX and clickY, then runs "ondown".
void vyhodnotOnDown(TForm1& form, Control& sender, MouseButton button, ShiftState shift, int x,
                    int y);
void VyhodnotOnMove(TForm1& form, Control& sender, ShiftState shift, int x, int y);  // "onmove"
void vyhodnotOnUp(TForm1& form, Control& sender, MouseButton button, ShiftState shift, int x,
                  int y);                            // "onup"
void vyhodnotOnOver(TForm1& form, Control& sender);  // "onover"
void vyhodnotOnOut(TForm1& form, Control& sender);   // "onout"

}  // namespace vd
