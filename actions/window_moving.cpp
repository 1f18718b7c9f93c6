#include "actions/window_moving.h"

#include <algorithm>

#include "page/form.h"

namespace vd {
namespace {

// How much of the bar's width stays on the desktop at least, so that the user can grab it again.
constexpr int reachableBarWidth = 60;

int limited(int value, int low, int high) {
  return std::max(low, std::min(value, high));
}

// The window's place moved as little as needed for the bar to keep its whole height and at least
// `reachableBarWidth` pixels of its width on the desktop.
Point keepBarReachable(Point place, const Control& bar, Rect desktop) {
  const Point inWindow = bar.windowOrigin();
  const int grip = std::min(bar.width(), reachableBarWidth);
  const int barLeft =
      limited(place.x + inWindow.x, desktop.left - (bar.width() - grip), desktop.right - grip);
  const int barTop = limited(place.y + inWindow.y, desktop.top, desktop.bottom - bar.height());
  return Point{barLeft - inWindow.x, barTop - inWindow.y};
}

}  // namespace

void formPresun(TForm1& form, Control& sender, ShiftState shift, int x, int y) {
  if (!shift.left) return;
  if (!form.platform.placesWindows()) {
    form.platform.startSystemMove();
    return;
  }
  Window& w = form.window;
  const Point wanted{w.left() + (x - form.grabPoint.x), w.top() + (y - form.grabPoint.y)};
  const Point place = keepBarReachable(wanted, sender, form.platform.desktopArea());
  w.setBounds(place.x, place.y, w.width(), w.height());
}

}  // namespace vd
