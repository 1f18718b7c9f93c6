/*
 * Wraps form routines as named control handlers. Each wrapper captures the form by reference and
 * passes the control's event arguments on to the routine, so the form must outlive every control
 * it binds. A null routine gives an empty handler, which leaves that event unhandled.
 */
#include "page/form_handlers.h"

#include <string>

namespace vd {

MouseHandler pressHandler(TForm1& form, std::string_view name, PressEntry routine) {
  if (!routine) return nullptr;
  return MouseHandler(std::string(name),
                      [&form, routine](Control& c, MouseButton b, ShiftState s, int x, int y) {
                        routine(form, c, b, s, x, y);
                      });
}

MoveHandler moveHandler(TForm1& form, std::string_view name, MoveEntry routine) {
  if (!routine) return nullptr;
  return MoveHandler(std::string(name), [&form, routine](Control& c, ShiftState s, int x, int y) {
    routine(form, c, s, x, y);
  });
}

NotifyHandler notifyHandler(TForm1& form, std::string_view name, NotifyEntry routine) {
  if (!routine) return nullptr;
  return NotifyHandler(std::string(name), [&form, routine](Control& c) { routine(form, c); });
}

// Null members of `drag` replace any earlier handler of that event with none.
void bindDragHandlers(TForm1& form, Control& control, const DragEntries& drag) {
  control.onMouseDown = pressHandler(form, drag.downName, drag.down);
  control.onMouseMove = moveHandler(form, drag.moveName, drag.move);
  control.onMouseUp = pressHandler(form, drag.upName, drag.up);
}

}  // namespace vd
