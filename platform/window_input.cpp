/*
 * Records the pointer and the held buttons on every event. Only while the window is enabled does
 * it pick a target and pass the event to deliver. The target is the captured control when there is
 * one, otherwise what controlAt finds. Capture starts with the first press and ends when no button
 * is held. clickTarget_ remembers where the left button went down, so mouseUp can decide whether a
 * click happened.
 */
#include <utility>

#include "platform/coordinate_limit.h"
#include "platform/window.h"

// Mouse input of the window: hit testing, capture, click synthesis, enter and leave.

namespace vd {
namespace {

void setHeld(ShiftState& held, MouseButton button, bool down) {
  switch (button) {
    case MouseButton::left:
      held.left = down;
      break;
    case MouseButton::right:
      held.right = down;
      break;
    case MouseButton::middle:
      held.middle = down;
      break;
  }
}

bool anyHeld(ShiftState s) {
  return s.left || s.right || s.middle;
}

Point localPoint(const Control& c, Point p) {
  const Point origin = c.windowOrigin();
  return Point{p.x - origin.x, p.y - origin.y};
}

bool insideClient(const Control& c, Point local) {
  return Rect{0, 0, c.width(), c.height()}.contains(local);
}

}  // namespace

void Window::deliver(const std::shared_ptr<Control>& target,
                     const std::function<void(Control&)>& fn) {
  // Events for a control that was destroyed meanwhile, or that belongs to another window, are
  // dropped.
  if (!target || target->window_ != this) return;
  const std::shared_ptr<Control> keep = target;  // alive even if the handler destroys it
  platform_.runEntry([&] { fn(*keep); });
}

void Window::updateHover() {
  std::shared_ptr<Control> now = hold(controlAt(pointer_));
  if (now == hovered_) return;
  const std::shared_ptr<Control> old = std::exchange(hovered_, now);
  deliver(old, [](Control& c) {
    c.ownMouseLeave();
    if (const auto h = c.onMouseLeave) h(c);
  });
  deliver(now, [](Control& c) {
    if (const auto h = c.onMouseEnter) h(c);
  });
}

void Window::mouseDown(Point p, MouseButton button) {
  pointer_ = p = boundedPoint(p);
  // Buttons are tracked even while the window is disabled, so a later release still matches its
  // press.
  setHeld(held_, button, true);
  if (!enabled()) return;
  updateHover();
  // A press made while another button is held goes to the control that already has the capture.
  if (!captured_) captured_ = hold(controlAt(p));
  const std::shared_ptr<Control> target = captured_;
  if (button == MouseButton::left) clickTarget_ = target;
  // Coordinates are relative to the target's window origin. Example: a press at (120, 80) on a
  // control at (100, 50) arrives as (20, 30).
  const Point at = localPoint(*target, p);
  const ShiftState shift = held_;
  deliver(target, [&](Control& c) {
    c.ownMouseDown(button, at.x, at.y);
    if (const auto h = c.onMouseDown) h(c, button, shift, at.x, at.y);
  });
}

void Window::mouseMove(Point p) {
  pointer_ = p = boundedPoint(p);
  if (!enabled()) return;
  updateHover();
  const std::shared_ptr<Control> target = captured_ ? captured_ : hold(controlAt(p));
  const Point at = localPoint(*target, p);
  const ShiftState shift = held_;
  deliver(target, [&](Control& c) {
    c.ownMouseMove(at.x, at.y);
    if (const auto h = c.onMouseMove) h(c, shift, at.x, at.y);
  });
}

void Window::mouseUp(Point p, MouseButton button) {
  pointer_ = p = boundedPoint(p);
  setHeld(held_, button, false);
  const bool released = !anyHeld(held_);
  if (!enabled()) {
    // No event is sent while disabled, but capture and the click target are still cleared, so
    // nothing left over from before remains when input resumes.
    if (released) captured_.reset();
    if (button == MouseButton::left) clickTarget_.reset();
    return;
  }
  const std::shared_ptr<Control> target = captured_ ? captured_ : hold(controlAt(p));
  // Capture is let go only once every button is up. Example: releasing right while left is held
  // keeps the capture.
  if (released) captured_.reset();
  const Point at = localPoint(*target, p);
  // Example: left is pressed on a button, dragged off it and released outside. The button still
  // gets the mouse-up through the capture, but insideClient fails, so there is no click.
  const bool click =
      button == MouseButton::left && clickTarget_ == target && insideClient(*target, at);
  if (button == MouseButton::left) clickTarget_.reset();
  const ShiftState shift = held_;
  if (click) {
    deliver(target, [](Control& c) {
      if (const auto h = c.onClick) h(c);
    });
  }
  deliver(target, [&](Control& c) {
    c.ownMouseUp(button, at.x, at.y);
    if (const auto h = c.onMouseUp) h(c, button, shift, at.x, at.y);
  });
  // After a release, the control under the pointer may differ from the one that held the capture.
  updateHover();
}

void Window::mouseCancelled(Point p, MouseButton button) {
  // Clearing the click target first makes the click test in mouseUp fail.
  if (button == MouseButton::left) clickTarget_.reset();
  mouseUp(p, button);
}

void Window::mouseLeft() {
  // During a capture, the hovered control keeps its hover until the buttons are released.
  if (!enabled() || captured_) return;
  const std::shared_ptr<Control> old = std::exchange(hovered_, nullptr);
  deliver(old, [](Control& c) {
    c.ownMouseLeave();
    if (const auto h = c.onMouseLeave) h(c);
  });
}

void Window::repressMouse() {
  // The weak pointer lets posted work see that the window was destroyed before the work ran.
  const std::weak_ptr<bool> alive = alive_;
  platform_.post([this, alive] {
    if (!alive.expired()) repress();
  });
}

// Injected input: the left button goes up at the control holding the capture (without a click)
// and down again at the pointer. Nothing happens when the button was let go meanwhile.
void Window::repress() {
  if (!held_.left) return;
  // Left is cleared before delivery, so the handler's shift state shows it up.
  held_.left = false;
  // With the capture emptied, the mouseDown below captures whatever is under the pointer now.
  const std::shared_ptr<Control> target = std::exchange(captured_, nullptr);
  clickTarget_.reset();
  if (target && enabled()) {
    const Point at = localPoint(*target, pointer_);
    const ShiftState shift = held_;
    deliver(target, [&](Control& c) {
      c.ownMouseUp(MouseButton::left, at.x, at.y);
      if (const auto h = c.onMouseUp) h(c, MouseButton::left, shift, at.x, at.y);
    });
  }
  mouseDown(pointer_, MouseButton::left);
}

}  // namespace vd
