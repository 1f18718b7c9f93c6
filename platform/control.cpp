/*
 * Keeps a control's bounds, visibility, enabled state, stacking and parent, and asks its window to
 * repaint what each change touches. Each setter returns early when nothing changes. setBounds and
 * setParent repaint both before and after the change, so the area left and the area taken are both
 * redrawn. The window is the control whose window_ points to itself.
 */
#include <algorithm>

#include "platform/controls.h"
#include "platform/coordinate_limit.h"
#include "platform/window.h"

namespace vd {

Control::~Control() = default;

namespace {

// Sizes become 0 to coordinateLimit, so a negative width such as -5 gives an empty control.
int extent(int v) {
  return std::clamp(v, 0, coordinateLimit);
}

}  // namespace

void Control::setBounds(int left, int top, int width, int height) {
  left = boundedCoordinate(left);
  top = boundedCoordinate(top);
  const Rect r{left, top, left + extent(width), top + extent(height)};
  if (r == bounds_) return;
  invalidate();  // what the control uncovers
  bounds_ = r;
  invalidate();
}

void Control::setVisible(bool v) {
  if (visible_ == v) return;
  visible_ = v;
  invalidate();
}

void Control::setEnabled(bool v) {
  if (enabled_ == v) return;
  enabled_ = v;
  invalidate();
}

void Control::bringToFront() {
  if (!parent_) return;
  Container& parent = *parent_;
  parent.attach(parent.detach(*this));
  invalidate();
}

void Control::setParent(Container& newParent) {
  if (parent_ == &newParent) return;
  // Walks up from the new parent; meeting this control means the target is the control itself or
  // one of its descendants, and the move would make a loop of parents.
  for (const Control* c = &newParent; c; c = c->parent_) {
    if (c == this) return;  // a control cannot move into itself
  }
  invalidate();
  std::shared_ptr<Control> self = parent_ ? parent_->detach(*this) : shared_from_this();
  newParent.attach(self);
  // Every control in the moved subtree takes the new parent's window; the lambda passes itself in
  // so that it can recurse.
  const auto moveToWindow = [](auto& recurse, Control& c, Window* w) -> void {
    c.window_ = w;
    if (auto* box = dynamic_cast<Container*>(&c)) {
      for (const auto& child : box->graphic_) recurse(recurse, *child, w);
      for (const auto& child : box->windowed_) recurse(recurse, *child, w);
    }
  };
  moveToWindow(moveToWindow, *this, newParent.window_);
  invalidate();
}

Point Control::windowOrigin() const {
  Point origin;
  // Stops below the window, whose own position is not added: a picture at (3, 4) in a panel at
  // (10, 20) gives (13, 24).
  for (const Control* c = this; c && c != c->window_; c = c->parent_) {
    origin.x += c->bounds_.left;
    origin.y += c->bounds_.top;
  }
  return origin;
}

bool Control::showing() const {
  for (const Control* c = this; c; c = c->parent_) {
    if (!c->visible_) return false;
  }
  return true;
}

// Only the control's rectangle needs painting again (the whole window when the window itself
// changed), so that a dragged picture repaints just where it was and where it is.
void Control::invalidate() {
  if (!window_) return;
  if (window_ == this) {
    window_->invalidateAll();
    return;
  }
  if (bounds_.empty()) return;
  const Point origin = windowOrigin();
  window_->invalidateArea(Rect{origin.x, origin.y, origin.x + width(), origin.y + height()});
}

}  // namespace vd
