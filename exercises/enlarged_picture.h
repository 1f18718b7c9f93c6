#pragma once

#include "platform/controls.h"

namespace vd {

class TForm1;

// The press handler of a finished forest piece: opens the piece's large photograph
// ("velkeobr/" + the folder word of the picture "ramecek2" + the piece's number + ".jpg") in the
// frame "ramecek1" over the backdrop "mlici", centred in the area of 732 x 477 pixels at 51, 123,
// and shows the piece's description picture. The view stays open.
void OnMouseDownZastupceMaxi(TForm1& form, Control& sender, MouseButton button, ShiftState shift,
                             int x, int y);

}  // namespace vd
