/*
 * Builds and updates the display lists as timelines move between frames. enterFrame replays the
 * place operations of the frames up to the target into a Placements map, reconcile turns that map
 * into DisplayObjects (create makes nested sprite timelines and buttons), and the entered frame's
 * action lists and event sounds are queued. Queued actions run only in runActions, in order, after
 * the frame change that queued them, so gotos inside actions enter further frames whose actions
 * join the same queue. A limit met anywhere calls halt, which stops the main timeline, drops
 * queued actions and makes every later create return null.
 */
#include "movie/stage.h"

#include <cctype>
#include <utility>

#include "movie/movie_limits.h"

namespace vd::flash {
namespace {

// Character and serial are left out because reconcile matches objects by serial first; an object
// whose look is unchanged is neither copied nor marked changed.
bool sameLook(const Placement& a, const Placement& b) {
  return a.matrix == b.matrix && a.colourTransform == b.colourTransform && a.ratio == b.ratio &&
         a.clipDepth == b.clipDepth;
}

// A placement that names a character without the move flag, or lands on an empty depth, starts
// from a fresh Placement, so fields the op leaves out take their defaults. A move keeps the
// depth's fields and overwrites only those it carries. Example: depth 5 has a matrix; a place op
// naming character 7 with no matrix and no move flag leaves depth 5 holding character 7 with the
// default matrix.
void apply(Placements& placements, const PlaceOp& op) {
  if (op.kind == PlaceOp::Kind::remove) {
    placements.erase(op.depth);
    return;
  }
  const auto it = placements.find(op.depth);
  Placement* target = it == placements.end() ? nullptr : &it->second;
  if (op.character && (!op.move || !target)) {
    target = &(placements[op.depth] = Placement{});
  }
  if (!target) return;  // a move at an empty depth
  if (op.character) {
    target->character = *op.character;
    target->serial = op.serial;
  }
  if (op.matrix) target->matrix = *op.matrix;
  if (op.colourTransform) target->colourTransform = *op.colourTransform;
  if (op.ratio) target->ratio = *op.ratio;
  if (op.clipDepth) target->clipDepth = *op.clipDepth;
}

}  // namespace

// The count lives as long as the object, so erasing it from a display list lowers it again; create
// checks this count against the object limit.
DisplayObject::DisplayObject(Stage& s, const Placement& p, const Character* c, long long born)
    : stage(s), placement(p), character(c), bornTick(born) {
  ++stage.objects_;
}

DisplayObject::~DisplayObject() {
  --stage.objects_;
}

Stage::Stage(std::shared_ptr<const Movie> movie, bool playing)
    : movie_(std::move(movie)),
      problem_(movie_->problem),
      root_(std::make_shared<TimelineInstance>(movie_->main, 0)) {
  root_->playing = playing;
  // The root's frame is still -1, so frame 0 is built from an empty list; the root must already be
  // held by a shared_ptr because enterFrame calls shared_from_this.
  enterFrame(*root_, 0);
  runActions();
}

Stage::~Stage() = default;

void Stage::setPlaying(bool on) {
  // A halted stage cannot be set playing again; the streams follow the new state at once.
  root_->playing = on && !halted_;
  syncStreams();
}

void Stage::gotoFrame(int frame) {
  if (halted_) return;
  go(*root_, frame);
  runActions();
}

void Stage::tick() {
  if (halted_) return;
  ++tickCount_;
  advance(*root_, true);
  runActions();
}

bool Stage::takeChanged() {
  return std::exchange(changed_, false);
}

void Stage::enterFrame(TimelineInstance& t, int frame) {
  const auto& frames = t.timeline.frames;
  if (frames.empty()) return;
  frame = std::clamp(frame, 0, static_cast<int>(frames.size()) - 1);
  // Going on from the frame shown keeps what it placed; going back starts from an empty list.
  const bool onwards = t.frame >= 0 && frame > t.frame;
  Placements next = onwards ? t.placements : Placements{};
  // Example: from frame 3 to 5 the ops of frames 4 and 5 go onto the kept placements; from 5 back
  // to 2 the ops of frames 0, 1 and 2 go onto an empty map.
  for (int f = onwards ? t.frame + 1 : 0; f <= frame; ++f) {
    for (const PlaceOp& op : frames[f].ops) apply(next, op);
  }
  // Queued actions hold the timeline weakly, so a sprite removed before they run has its actions
  // dropped.
  const std::weak_ptr<TimelineInstance> self = t.shared_from_this();
  reconcile(t.list, next, t.level, self);
  t.placements = std::move(next);
  t.frame = frame;
  // Only the entered frame's actions and sounds are queued; frames jumped over add their
  // placements alone.
  for (const ActionList& actions : frames[frame].actions) pending_.push_back({self, &actions});
  for (const SoundStart& sound : frames[frame].sounds) {
    cues_.push_back({SoundCue::Kind::event, &sound, 0, nullptr, 0});
  }
}

// Makes `list` show `target`: objects whose placing tag is gone are removed, the others follow
// their placement, and new ones are created.
void Stage::reconcile(DisplayList& list, const Placements& target, int level,
                      const std::weak_ptr<TimelineInstance>& owner) {
  // Removing first lets the removed objects leave the count before create checks the limit for the
  // new ones.
  for (auto it = list.begin(); it != list.end();) {
    const auto wanted = target.find(it->first);
    // A new serial means another tag placed this depth, so the old object goes and the loop below
    // creates a fresh one, restarting a sprite at its first frame.
    if (wanted == target.end() || wanted->second.serial != it->second->placement.serial) {
      it = list.erase(it);
      changed_ = true;
    } else {
      ++it;
    }
  }
  for (const auto& [depth, placement] : target) {
    const auto it = list.find(depth);
    if (it != list.end()) {
      if (!sameLook(it->second->placement, placement)) {
        it->second->placement = placement;
        changed_ = true;
      }
      continue;
    }
    // A null result (halted or over a limit) leaves the depth out of the list although it stays in
    // the placements.
    if (auto object = create(placement, level, owner)) {
      list.emplace(depth, std::move(object));
      changed_ = true;
    }
  }
}

std::unique_ptr<DisplayObject> Stage::create(const Placement& p, int level,
                                             const std::weak_ptr<TimelineInstance>& owner) {
  if (halted_) return nullptr;
  if (objects_ >= limits::maxDisplayObjects) {
    halt("too many objects on the stage");
    return nullptr;
  }
  const Character* c = movie_->character(p.character);
  const auto* timeline = c ? std::get_if<Timeline>(c) : nullptr;
  const auto* button = c ? std::get_if<Button>(c) : nullptr;
  // Only sprites and buttons open a new level; a shape placed at the deepest level is still
  // created.
  if ((timeline || button) && level + 1 > limits::maxNesting) {
    halt("sprites and buttons lie too deep inside each other");
    return nullptr;
  }
  // bornTick is the current tick, which advanceChildren uses to hold the new object on its first
  // frame.
  auto object = std::make_unique<DisplayObject>(*this, p, c, tickCount_);
  if (timeline) {
    object->sprite = std::make_shared<TimelineInstance>(*timeline, level + 1);
    // Entering the sprite's first frame builds its children recursively and queues its first-frame
    // actions and sounds.
    enterFrame(*object->sprite, 0);
  } else if (button) {
    object->button = std::make_shared<ButtonInstance>(*button, level + 1, owner);
    setButtonState(*object->button, upState);
  }
  return object;
}

void Stage::advance(TimelineInstance& t, bool main) {
  const int count = static_cast<int>(t.timeline.frames.size());
  if (count == 0) {
    if (main && !movie_->complete) t.playing = false;  // nothing good to show
    return;
  }
  if (t.playing) {
    int next = t.frame + 1;
    if (next >= count) {
      // Example: with 10 frames at frame 9, a sprite goes on to 0 while the main timeline of a
      // cut-short movie stays at 9 and stops.
      const bool standsAtEnd = main && !movie_->complete;
      if (standsAtEnd) t.playing = false;
      next = standsAtEnd ? t.frame : 0;
    }
    if (next != t.frame) enterFrame(t, next);
  }
  // Children move on even when this timeline is stopped.
  advanceChildren(t.list);
}

// Objects created during this tick show their first frame until the next one.
void Stage::advanceChildren(DisplayList& list) {
  for (auto& [depth, object] : list) {
    // tick raises tickCount_ before advancing, so objects made during this tick equal it and are
    // skipped, while those made by the constructor at tick 0 move on at the first tick.
    if (object->bornTick >= tickCount_) continue;
    if (object->sprite) advance(*object->sprite, false);
    if (object->button) advanceChildren(object->button->list);
  }
}

void Stage::runActions() {
  int runs = 0;
  while (!pending_.empty() && !halted_) {
    const PendingActions next = pending_.front();
    pending_.pop_front();
    // Lists queued by gotos run in this loop also count; the first list past the limit halts the
    // stage.
    if (++runs > limits::maxActionListsPerFrame) {
      halt("actions go from frame to frame without end");
      break;
    }
    // The lock keeps the timeline alive while its actions run, even if a goto removes the object
    // that held it.
    if (const auto t = next.timeline.lock()) run(*t, *next.actions);
  }
  // Runs even when nothing was queued, so the streams follow any change of play state or frame.
  syncStreams();
}

// Runs the frame actions on `t`. Actions aimed at another timeline (after a target is set) are
// skipped, as are the actions that were not read.
void Stage::run(TimelineInstance& t, const ActionList& actions) {
  bool elsewhere = false;
  for (const Action& a : actions) {
    if (a.op == ActionOp::setTarget) {
      // A target with text sends what follows elsewhere; an empty target returns to this timeline.
      elsewhere = !a.text.empty();
      continue;
    }
    if (elsewhere || halted_) continue;
    switch (a.op) {
      case ActionOp::stop:
        t.playing = false;
        break;
      case ActionOp::play:
        t.playing = true;
        break;
      case ActionOp::gotoFrame:
        go(t, a.frame);
        break;
      case ActionOp::gotoLabel: {
        std::string label = a.text;
        // Labels are looked up in lower case; the cast through unsigned char keeps tolower defined
        // for bytes above 127. An unknown label does nothing.
        for (char& c : label) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        const auto it = t.timeline.labels.find(label);
        if (it != t.timeline.labels.end()) go(t, it->second);
        break;
      }
      case ActionOp::nextFrame:
        // go clamps, so nextFrame on the last frame only stops the timeline.
        go(t, t.frame + 1);
        t.playing = false;
        break;
      case ActionOp::prevFrame:
        go(t, t.frame - 1);
        t.playing = false;
        break;
      case ActionOp::setTarget:
        break;
    }
  }
}

void Stage::go(TimelineInstance& t, int frame) {
  const int count = static_cast<int>(t.timeline.frames.size());
  if (count == 0) return;
  frame = std::clamp(frame, 0, count - 1);
  // Going to the frame already shown does nothing, so its actions do not run again.
  if (frame != t.frame) enterFrame(t, frame);
}

void Stage::setButtonState(ButtonInstance& b, std::uint8_t state) {
  if (b.state == state) return;
  b.state = state;
  // Serials are the record's index plus one, so a record shown in both the old and new state keeps
  // its object, and a sprite in it keeps playing. Two records at one depth: the later wins.
  Placements shown;
  for (std::size_t i = 0; i < b.button.records.size(); ++i) {
    const ButtonRecord& r = b.button.records[i];
    if (!(r.states & state)) continue;
    shown[r.depth] = Placement{
        r.character, static_cast<std::uint32_t>(i + 1), r.matrix, r.colourTransform, 0, 0};
  }
  reconcile(b.list, shown, b.level, b.owner);
  changed_ = true;
}

void Stage::halt(const std::string& why) {
  halted_ = true;
  problem_ = why;
  root_->playing = false;
  // Clearing the queue ends the loop in runActions.
  pending_.clear();
}

}  // namespace vd::flash
