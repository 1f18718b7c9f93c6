/*
 * Runs a state machine for one finger. A touch moves it from idle to pending, then to dragging
 * once the finger passes the tolerance, or to held once the hold timer fires; end or cancel
 * returns it to idle. The left press is held back until the touch turns out to be a drag or a tap.
 */
#include "platform/touch_gestures.h"

#include <cmath>
#include <utility>

#include "platform/window.h"

namespace vd {

TouchGestures::TouchGestures(Window& window, Scheduler& scheduler)
    : window_(window), holdTimer_(scheduler, "touchHold", holdMs) {
  holdTimer_.setHandler("touchHold", [this] { held(); });
}

void TouchGestures::begin(double x, double y, Point page) {
  if (state_ != State::idle) return;
  state_ = State::pending;
  startX_ = x;
  startY_ = y;
  startPage_ = lastPage_ = page;
  window_.mouseMove(page);
  holdTimer_.setEnabled(true);
}

void TouchGestures::move(double x, double y, Point page) {
  // Example: a move from (100, 100) to (108, 109) covers about 12.04 screen pixels, just over the
  // tolerance, so the drag starts.
  if (state_ == State::pending && std::hypot(x - startX_, y - startY_) > tolerance) {
    holdTimer_.setEnabled(false);
    state_ = State::dragging;
    // The press lands where the finger went down; the move below then brings the pointer to the
    // finger.
    window_.mouseDown(startPage_, MouseButton::left);
  }
  if (state_ != State::dragging) return;
  lastPage_ = page;
  window_.mouseMove(page);
}

void TouchGestures::end(Point page) {
  holdTimer_.setEnabled(false);
  const State was = std::exchange(state_, State::idle);
  if (was == State::pending) {
    window_.mouseDown(startPage_, MouseButton::left);
    window_.mouseUp(startPage_, MouseButton::left);
  } else if (was == State::dragging) {
    if (page != lastPage_) window_.mouseMove(page);
    window_.mouseUp(page, MouseButton::left);
  }
}

void TouchGestures::cancel() {
  holdTimer_.setEnabled(false);
  if (std::exchange(state_, State::idle) == State::dragging) {
    window_.mouseCancelled(lastPage_, MouseButton::left);
  }
}

void TouchGestures::held() {
  // The timer is disabled first so it does not tick again while the finger keeps resting.
  holdTimer_.setEnabled(false);
  if (state_ != State::pending) return;
  state_ = State::held;
  window_.mouseDown(startPage_, MouseButton::right);
  window_.mouseUp(startPage_, MouseButton::right);
}

}  // namespace vd
