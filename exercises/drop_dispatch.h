#pragma once

#include <string_view>

#include "platform/controls.h"

namespace vd {

class TForm1;

// The release of a movable element (and of the page background, which is line 0): a forest
// piece records the storey layer on show, then the element goes to the evaluation its line names.
void presunMouseUp(TForm1& form, Control& sender, MouseButton button, ShiftState shift, int x,
                   int y);

// Whether the drop of a movable element reads this `onup` value itself as the name of an
// evaluation, instead of running it as an action.
bool dropReadsItself(std::string_view onup);

}  // namespace vd
