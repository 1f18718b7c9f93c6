#pragma once

#include <string_view>

#include "page/entry_points.h"
#include "platform/controls.h"

namespace vd {

// Control handlers that run a routine of the form, named after the routine.
MouseHandler pressHandler(TForm1& form, std::string_view name, PressEntry routine);
MoveHandler moveHandler(TForm1& form, std::string_view name, MoveEntry routine);
NotifyHandler notifyHandler(TForm1& form, std::string_view name, NotifyEntry routine);

// Gives the control the press, move and release handlers of a drag.
void bindDragHandlers(TForm1& form, Control& control, const DragEntries& drag);

}  // namespace vd
