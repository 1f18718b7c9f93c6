#include "actions/window_moving.h"

#include "page/form.h"

namespace vd {

void formPresun(TForm1& form, Control&, ShiftState shift, int x, int y) {
  if (!shift.left) return;
  Window& w = form.window;
  w.setBounds(w.left() + (x - form.grabPoint.x), w.top() + (y - form.grabPoint.y), w.width(),
              w.height());
}

}  // namespace vd
