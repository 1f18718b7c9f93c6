#pragma once

#include "platform/geometry.h"
#include "platform/timer.h"

namespace vd {

class Window;

// Turns one finger on a touch screen into the mouse input the window knows:
// - a tap is a left click where the finger went down (a finger that shakes by no more than
//   `tolerance` screen pixels still taps);
// - a finger that moves further drags with the left button held, from where it went down;
// - a finger that rests for `holdMs` is a right click where it went down; the rest of that touch
//   does nothing.
// The finger first moves the pointer to where it touches, as a mouse would come there. Further
// fingers are ignored while one is down. Points come twice: in screen pixels (to measure the
// shake) and in page pixels (for the window).
class TouchGestures {
 public:
  static constexpr double tolerance = 12;
  static constexpr int holdMs = 600;

  TouchGestures(Window& window, Scheduler& scheduler);

  void begin(double x, double y, Point page);
  void move(double x, double y, Point page);
  void end(Point page);
  // The touch was taken away (by the window system): a drag ends where it last was, without a
  // click.
  void cancel();
  bool touching() const { return state_ != State::idle; }

 private:
  enum class State { idle, pending, dragging, held };
  void held();
  Window& window_;
  Timer holdTimer_;
  State state_ = State::idle;
  double startX_ = 0;
  double startY_ = 0;
  Point startPage_;
  Point lastPage_;
};

}  // namespace vd
