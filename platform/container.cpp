/*
 * Paints a container and its children. Each visible child gets its own canvas, with the origin at
 * the child's place and the clip narrowed to the child's bounds. Graphic children paint before
 * windowed ones, so windowed children end up on top. attach and detach keep each child's parent_
 * in step with its entry in one of the two lists.
 */
#include <algorithm>

#include "platform/controls.h"

namespace vd {
namespace {

void paintChildren(Canvas& canvas, const std::vector<std::shared_ptr<Control>>& children) {
  for (const auto& child : children) {
    if (!child->visible()) continue;
    // Bounds are in the parent's canvas coordinates; the origin shift puts them in target
    // coordinates.
    const Rect place = child->bounds().translated(canvas.origin().x, canvas.origin().y);
    const Rect clip = intersection(place, canvas.clip());
    if (clip.empty()) continue;
    Canvas inner(canvas.target(), Point{place.left, place.top}, clip);
    child->paint(inner);
  }
}

}  // namespace

void Container::paint(Canvas& canvas) {
  paintBackground(canvas);
  paintChildren(canvas, graphic_);
  paintChildren(canvas, windowed_);
}

void Container::attach(std::shared_ptr<Control> child) {
  child->parent_ = this;
  (child->windowed() ? windowed_ : graphic_).push_back(std::move(child));
}

std::shared_ptr<Control> Container::detach(Control& child) {
  // The list is picked by the child's windowed() at this call. A child that is not found returns
  // nullptr, and its parent_ is left unchanged.
  auto& list = child.windowed() ? windowed_ : graphic_;
  const auto it = std::find_if(list.begin(), list.end(), [&](const std::shared_ptr<Control>& c) {
    return c.get() == &child;
  });
  if (it == list.end()) return nullptr;
  std::shared_ptr<Control> kept = std::move(*it);
  list.erase(it);
  child.parent_ = nullptr;
  return kept;
}

}  // namespace vd
