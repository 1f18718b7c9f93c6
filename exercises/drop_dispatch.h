#pragma once

#include "platform/controls.h"

namespace vd {

class TForm1;

// The release of a movable element (and of the page background, which is line 0): a forest
// piece records the storey layer on show, then the element goes to the evaluation its line names.
void presunMouseUp(TForm1& form, Control& sender, MouseButton button, ShiftState shift, int x,
                   int y);

}  // namespace vd
