/*
 * Finds the topmost button under the pointer and drives button state changes from pointer moves,
 * presses and releases. Hit testing walks the root display list from the highest depth down, into
 * sprites, testing each button's hit-state records against their drawings. Each transition goes
 * through buttonEvent, which shows the new state, queues the button's actions whose conditions
 * match onto the timeline that placed it, and runs them at once. hovered_ and pressed_ are weak,
 * so a button removed by those actions is no longer tracked.
 */
#include "movie/movie_limits.h"
#include "movie/stage.h"

// The pointer over a movie: buttons change state as it comes over them, presses and releases,
// and run the actions their state changes name.

namespace vd::flash {
namespace {

// Strokes narrower than this are hit-tested at this width.
constexpr double kHairlineTwips = 20;

bool drawingHit(const Drawing& drawing, const draw::Matrix& toStage, draw::PointF at) {
  // A matrix with no inverse, such as a zero scale, hits nothing.
  const auto fromStage = toStage.inverted();
  if (!fromStage) return false;
  const draw::PointF local = fromStage->map(at);
  for (const DrawingPart& part : drawing.parts) {
    // A part with a stroke is tested only as a line, not as a filled area.
    if (!part.stroke) {
      if (draw::areaContains(*part.path, local)) return true;
      continue;
    }
    if (draw::lineCovers(*part.path, std::max(part.stroke->width, kHairlineTwips), local)) {
      return true;
    }
  }
  return false;
}

// Whether `c`, placed into the stage by `toStage`, covers `at`. A sprite counts with its first
// frame.
bool characterHit(const Movie& movie, const Character& c, const draw::Matrix& toStage,
                  draw::PointF at, int level) {
  if (const Drawing* drawing = drawingOf(c)) return drawingHit(*drawing, toStage, at);
  const auto* sprite = std::get_if<Timeline>(&c);
  // Other character kinds never hit; the level bound ends the recursion for a sprite that places
  // itself.
  if (!sprite || sprite->frames.empty() || level > limits::maxNesting) return false;
  for (const PlaceOp& op : sprite->frames.front().ops) {
    if (op.kind != PlaceOp::Kind::place || !op.character) continue;
    const Character* inner = movie.character(*op.character);
    // A place op without a matrix counts as the identity.
    const draw::Matrix m = op.matrix.value_or(draw::Matrix{}) * toStage;
    if (inner && characterHit(movie, *inner, m, at, level + 1)) return true;
  }
  return false;
}

bool buttonHit(const Movie& movie, const ButtonInstance& b, const draw::Matrix& toStage,
               draw::PointF at) {
  for (const ButtonRecord& r : b.button.records) {
    if (!(r.states & hitState)) continue;
    const Character* c = movie.character(r.character);
    if (c && characterHit(movie, *c, r.matrix * toStage, at, b.level)) return true;
  }
  return false;
}

// The topmost button at `at` in `list` and the sprites inside it.
std::shared_ptr<ButtonInstance> buttonIn(const Movie& movie, const DisplayList& list,
                                         const draw::Matrix& toStage, draw::PointF at) {
  // Highest depth first, so the topmost object wins; only sprite lists are searched inside, not a
  // button's own list.
  for (auto it = list.rbegin(); it != list.rend(); ++it) {
    const DisplayObject& o = *it->second;
    const draw::Matrix m = o.placement.matrix * toStage;
    if (o.button && buttonHit(movie, *o.button, m, at)) return o.button;
    if (o.sprite) {
      if (auto inner = buttonIn(movie, o.sprite->list, m, at)) return inner;
    }
  }
  return nullptr;
}

}  // namespace

std::shared_ptr<ButtonInstance> Stage::buttonAt(draw::PointF at) const {
  return buttonIn(*movie_, root_->list, draw::Matrix{}, at);
}

void Stage::buttonEvent(const std::shared_ptr<ButtonInstance>& b, std::uint16_t condition,
                        std::uint8_t state) {
  setButtonState(*b, state);
  if (const auto owner = b->owner.lock()) {
    for (const ButtonAction& a : b->button.actions) {
      if (a.conditions & condition) pending_.push_back({owner, &a.actions});
    }
  }
  runActions();
}

void Stage::pointerMoved(draw::PointF at) {
  if (halted_) return;
  const auto now = buttonAt(at);
  if (const auto pressed = pressed_.lock()) {
    // While a button is held only it changes state: leaving shows its over state, coming back its
    // down state.
    const bool inside = now == pressed;
    if (inside != pressedInside_) {
      pressedInside_ = inside;
      buttonEvent(pressed, inside ? outDownToOverDown : overDownToOutDown,
                  inside ? downState : overState);
    }
  } else if (const auto old = hovered_.lock(); old != now) {
    if (old) buttonEvent(old, overUpToIdle, upState);
    if (now) buttonEvent(now, idleToOverUp, overState);
  }
  // hovered_ follows the pointer even while a button is held, so the release knows what lies under
  // it.
  hovered_ = now;
}

void Stage::pointerPressed(draw::PointF at) {
  // Moving first brings the hover up to date at the press point.
  pointerMoved(at);
  const auto b = hovered_.lock();
  if (!b || halted_) return;
  pressed_ = b;
  pressedInside_ = true;
  buttonEvent(b, overUpToOverDown, downState);
}

void Stage::pointerReleased(draw::PointF at) {
  pointerMoved(at);
  const auto b = pressed_.lock();
  // Cleared before the events so the pointerMoved calls below see no held button.
  pressed_.reset();
  if (!b || halted_) return;
  if (pressedInside_) {
    buttonEvent(b, overDownToOverUp, overState);
    return;
  }
  buttonEvent(b, outDownToIdle, upState);
  // Resetting makes the next move see a change, so the button under the pointer gets the
  // idle-to-over event that was held back while the press lasted.
  hovered_.reset();
  pointerMoved(at);  // the button now under the pointer, if any, is hovered
}

void Stage::pointerLeft() {
  // A held press keeps tracking its button after the pointer leaves.
  if (pressed_.lock()) return;
  if (const auto old = hovered_.lock()) buttonEvent(old, overUpToIdle, upState);
  hovered_.reset();
}

bool Stage::overButton() const {
  return hovered_.lock() != nullptr || pressed_.lock() != nullptr;
}

}  // namespace vd::flash
