/*
 * Implements the window's side of the control tree: hit testing, adding and removing controls,
 * animation queries and painting. hitIn and the animation helpers descend into windowed containers
 * and treat graphic children as leaves. forget unlinks a removed subtree from the window,
 * including any capture, hover or click target inside it. Changes are reported to the host through
 * the invalidation callbacks.
 */
#include "platform/window.h"

namespace vd {
namespace {

// The topmost visible and enabled control at `p` (in `box`'s coordinates) inside `box`; the box
// itself when none takes it. Windowed children lie above graphic ones; disabled controls let the
// point through.
Control* hitIn(Container& box, Point p) {
  const auto takes = [&](const std::shared_ptr<Control>& c) {
    return c->visible() && c->enabled() && c->bounds().contains(p);
  };
  const auto& windowed = box.windowedChildren();
  // Children are tried from the back of the list forward, so the last child that takes the point
  // wins.
  for (auto it = windowed.rbegin(); it != windowed.rend(); ++it) {
    if (!takes(*it)) continue;
    if (auto* inner = dynamic_cast<Container*>(it->get())) {
      // The point moves into the container's coordinates. Example: (50, 40) in a panel whose left
      // and top are (10, 20) is tested at (40, 20).
      return hitIn(*inner, Point{p.x - inner->left(), p.y - inner->top()});
    }
    return it->get();
  }
  const auto& graphic = box.graphicChildren();
  for (auto it = graphic.rbegin(); it != graphic.rend(); ++it) {
    if (takes(*it)) return it->get();
  }
  // The result is never null, which hintAtPointer and effectiveCursor rely on.
  return &box;
}

bool animatingIn(const Container& box) {
  for (const auto& c : box.graphicChildren()) {
    const auto* picture = dynamic_cast<const PictureControl*>(c.get());
    if (c->visible() && picture && picture->animating()) return true;
  }
  for (const auto& c : box.windowedChildren()) {
    const auto* inner = dynamic_cast<const Container*>(c.get());
    if (c->visible() && inner && animatingIn(*inner)) return true;
  }
  return false;
}

void collectAnimated(const Container& box, std::vector<Rect>& areas) {
  for (const auto& c : box.graphicChildren()) {
    const auto* picture = dynamic_cast<const PictureControl*>(c.get());
    if (!c->showing() || !picture || !picture->animating()) continue;
    const Point origin = c->windowOrigin();
    areas.push_back(Rect{origin.x, origin.y, origin.x + c->width(), origin.y + c->height()});
  }
  for (const auto& c : box.windowedChildren()) {
    const auto* inner = dynamic_cast<const Container*>(c.get());
    if (c->visible() && inner) collectAnimated(*inner, areas);
  }
}

}  // namespace

Window::Window(Platform& platform) : platform_(platform) {
  // The window counts as its own window, so deliver accepts events addressed to it.
  window_ = this;
}

Window::~Window() {
  // Children may outlive the window through other owners; forgetting them clears their link back
  // to it.
  for (const auto& c : graphicChildren()) forget(*c);
  for (const auto& c : windowedChildren()) forget(*c);
}

void Window::destroy(Control& control) {
  // The window itself, and controls of another window or ones already removed, are left alone.
  if (&control == this || control.window_ != this) return;
  // The pointer is kept until the call ends, so the control is not freed while it is being
  // forgotten.
  const std::shared_ptr<Control> kept =
      control.parent_ ? control.parent_->detach(control) : nullptr;
  forget(control);
  invalidateAll();
}

void Window::adopt(std::shared_ptr<Control> control, Container& parent) {
  control->window_ = this;
  parent.attach(std::move(control));
  invalidateAll();
}

void Window::forget(Control& control) {
  control.window_ = nullptr;
  control.leftWindow();
  // A removed control must not go on receiving input through capture, hover or a pending click.
  for (auto* held : {&captured_, &hovered_, &clickTarget_}) {
    if (held->get() == &control) held->reset();
  }
  if (auto* box = dynamic_cast<Container*>(&control)) {
    for (const auto& c : box->graphicChildren()) forget(*c);
    for (const auto& c : box->windowedChildren()) forget(*c);
  }
}

std::shared_ptr<Control> Window::hold(Control* control) {
  // Aliasing an empty owner gives a pointer to the window that never keeps it alive or frees it.
  if (control == this) return std::shared_ptr<Control>(std::shared_ptr<Control>(), this);
  return control ? control->shared_from_this() : nullptr;
}

Control* Window::controlAt(Point p) {
  return hitIn(*this, p);
}

Cursor Window::effectiveCursor() {
  if (platform_.applicationCursor() != Cursor::standard) return platform_.applicationCursor();
  // The walk goes from the control under the pointer up through its parents to the window.
  for (const Control* c = controlAt(pointer_); c; c = c->parent()) {
    if (c->cursor != Cursor::standard) return c->cursor;
  }
  return Cursor::standard;
}

std::string Window::hintAtPointer() {
  const Control* c = controlAt(pointer_);
  return c->showHint ? c->hint : std::string();
}

bool Window::animating() {
  return animatingIn(*this);
}

std::vector<Rect> Window::animatedAreas() {
  std::vector<Rect> areas;
  collectAnimated(*this, areas);
  return areas;
}

void Window::render(Bitmap& target) {
  render(target, Rect{0, 0, width(), height()});
}

void Window::render(Bitmap& target, Rect area) {
  if (target.width() != width() || target.height() != height()) {
    target.setSizeForOverwrite(width(), height());  // the background paints every pixel
    // A resized target keeps nothing of an earlier picture, so the whole client area is composed.
    area = Rect{0, 0, width(), height()};
  }
  Canvas canvas(target, Point{}, area);
  paint(canvas);
}

void Window::invalidateAll() {
  if (onInvalidate) onInvalidate();
}

void Window::invalidateArea(Rect area) {
  if (onInvalidateArea) {
    onInvalidateArea(area);
  } else {
    invalidateAll();
  }
}

void Window::paintBackground(Canvas& canvas) {
  canvas.brush = Brush{colour, BrushStyle::solid};
  canvas.fillRect(Rect{0, 0, width(), height()});
}

}  // namespace vd
