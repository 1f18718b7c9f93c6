/*
 * Implements the exercise fixture's helpers on top of ActionPlayer's name lookups. Each helper
 * finds a control by name and then does one of two things. It drives the form's window with mouse
 * events, or it reads state back: a corner, a record slot, a shown colour or a handler name. wait
 * only advances the platform clock.
 */
#include "tests/exercises/exercise_player.h"

#include "document/taplikace.h"
#include "page/form.h"
#include "platform/window.h"

namespace vd::testing {

// The release point is offset from the press point by exactly how far the corner must move. The
// grip stays on the same spot of the control. For example, a corner at (700, 100) sent to (462,
// 300) moves the mouse by (-238, +200). An unknown name does nothing.
void ExercisePlayer::dragTo(std::string_view name, int left, int top) {
  Control* c = object(name);
  if (!c) return;
  const Point from = at(name);
  const Point to{from.x + left - c->left(), from.y + top - c->top()};
  Window& w = form().window;
  w.mouseMove(from);
  w.mouseDown(from, MouseButton::left);
  // A move halfway sits between the press and the release, so the drag passes through an
  // intermediate position.
  w.mouseMove(Point{(from.x + to.x) / 2, (from.y + to.y) / 2});
  w.mouseMove(to);
  w.mouseUp(to, MouseButton::left);
}

Point ExercisePlayer::corner(std::string_view name) {
  const Control* c = object(name);
  // An unknown name gives (-1, -1).
  return c ? Point{c->left(), c->top()} : Point{-1, -1};
}

int ExercisePlayer::slot(std::string_view name, int n) {
  return form().document->record(line(name)).get(n);
}

Colour ExercisePlayer::shown(std::string_view name, int x, int y) {
  PictureControl* p = picture(name);
  // An unknown picture reads as black. A loaded PNG takes precedence over the control's own
  // pixels.
  if (!p) return colours::black;
  if (const Bitmap* png = p->png()) return png->colour(x, y);
  return p->pixel(x, y);
}

std::string ExercisePlayer::downHandler(std::string_view name) {
  const Control* c = object(name);
  // An unknown name yields "(none)", which differs from a handler whose name is empty.
  return c ? c->onMouseDown.name() : std::string("(none)");
}

void ExercisePlayer::wait(long long ms) {
  platform().advance(ms);
}

}  // namespace vd::testing
