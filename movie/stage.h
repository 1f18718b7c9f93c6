#pragma once

#include <algorithm>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "movie/movie.h"

// A movie playing: the display lists of its timelines, the playheads, the actions they run and
// the buttons the pointer works. Time and drawing are up to the owner: `tick` plays one frame
// period, the renderer draws the display lists.

namespace vd::flash {

// What the tags say about one depth of a display list.
struct Placement {
  std::uint16_t character = 0;
  std::uint32_t serial = 0;  // the tag that created the object; a new serial is a new object
  draw::Matrix matrix;
  ColourTransform colourTransform;
  int ratio = 0;
  int clipDepth = 0;  // above 0: the object masks the depths above it up to this one
};
using Placements = std::map<int, Placement>;

class Stage;
struct DisplayObject;

// What the playing asks of the movie's sound: the start or stop of an event sound that a frame
// holds, or the start (at a frame) or stop of a timeline's stream.
struct SoundCue {
  enum class Kind { event, streamStart, streamStop };
  Kind kind = Kind::event;
  const SoundStart* start = nullptr;   // event
  std::uint64_t stream = 0;            // stream cues: which timeline's stream, by a number
  const SoundStream* sound = nullptr;  // streamStart
  int frame = 0;                       // streamStart: the timeline's frame
};
using DisplayList = std::map<int, std::unique_ptr<DisplayObject>>;

// A timeline being played: the movie's own or a sprite's.
struct TimelineInstance : std::enable_shared_from_this<TimelineInstance> {
  TimelineInstance(const Timeline& t, int nesting) : timeline(t), level(nesting) {}
  const Timeline& timeline;
  int level;
  int frame = -1;  // -1 until the first frame is entered
  bool playing = true;
  Placements placements;
  DisplayList list;
};

struct ButtonInstance {
  ButtonInstance(const Button& b, int nesting, std::weak_ptr<TimelineInstance> o)
      : button(b), level(nesting), owner(std::move(o)) {}
  const Button& button;
  int level;
  std::weak_ptr<TimelineInstance> owner;  // the timeline its actions act on
  std::uint8_t state = 0;                 // upState, overState or downState
  DisplayList list;
};

struct DisplayObject {
  DisplayObject(Stage& s, const Placement& p, const Character* c, long long born);
  ~DisplayObject();
  DisplayObject(const DisplayObject&) = delete;
  DisplayObject& operator=(const DisplayObject&) = delete;

  Stage& stage;
  Placement placement;
  const Character* character;  // null when the id names no character
  long long bornTick;
  std::shared_ptr<TimelineInstance> sprite;
  std::shared_ptr<ButtonInstance> button;
};

class Stage {
 public:
  // Enters the first frame of `movie` (its actions run); the main timeline plays or not.
  Stage(std::shared_ptr<const Movie> movie, bool playing);
  ~Stage();
  Stage(const Stage&) = delete;
  Stage& operator=(const Stage&) = delete;

  const Movie& movie() const { return *movie_; }
  const TimelineInstance& root() const { return *root_; }
  int frameCount() const { return static_cast<int>(movie_->main.frames.size()); }
  int frame() const { return std::max(root_->frame, 0); }
  bool playing() const { return root_->playing; }
  void setPlaying(bool on);
  // Goes to `frame` (clamped into the movie) as a goto action would, and runs its actions.
  void gotoFrame(int frame);
  // One frame period: every timeline that plays moves on a frame, then the actions run. A movie
  // that was cut short stands at its last good frame.
  void tick();
  // Whether what is drawn may have changed since the last call.
  bool takeChanged();
  // Why the movie stands: the problem met when it was read, or a limit met while it plays.
  const std::string& problem() const { return problem_; }
  bool halted() const { return halted_; }

  // The pointer, in stage twips: moves, a press and a release of the button, leaving the movie.
  void pointerMoved(draw::PointF at);
  void pointerPressed(draw::PointF at);
  void pointerReleased(draw::PointF at);
  void pointerLeft();
  // Whether the pointer is over a button (or holds one pressed).
  bool overButton() const;

  // What the sound is to do since the last call, in order.
  std::vector<SoundCue> takeSoundCues() { return std::exchange(cues_, {}); }

 private:
  friend struct DisplayObject;
  struct PendingActions {
    std::weak_ptr<TimelineInstance> timeline;
    const ActionList* actions;
  };
  // A timeline whose stream plays: up to which of its frames.
  struct StreamState {
    std::weak_ptr<const TimelineInstance> timeline;
    std::uint64_t number = 0;
    int frame = 0;
    bool running = false;  // false while it waits for a frame with a block
  };

  void enterFrame(TimelineInstance& t, int frame);
  void reconcile(DisplayList& list, const Placements& target, int level,
                 const std::weak_ptr<TimelineInstance>& owner);
  std::unique_ptr<DisplayObject> create(const Placement& p, int level,
                                        const std::weak_ptr<TimelineInstance>& owner);
  void advance(TimelineInstance& t, bool main);
  void advanceChildren(DisplayList& list);
  void runActions();
  void run(TimelineInstance& t, const ActionList& actions);
  void go(TimelineInstance& t, int frame);
  void setButtonState(ButtonInstance& b, std::uint8_t state);
  void buttonEvent(const std::shared_ptr<ButtonInstance>& b, std::uint16_t condition,
                   std::uint8_t state);
  std::shared_ptr<ButtonInstance> buttonAt(draw::PointF at) const;
  void halt(const std::string& why);
  // Starts, moves on and stops the streams of the timelines as they play, stop and jump.
  void syncStreams();
  void collectStreams(const TimelineInstance& t, std::vector<const TimelineInstance*>& out) const;
  void collectStreams(const DisplayList& list, std::vector<const TimelineInstance*>& out) const;

  std::shared_ptr<const Movie> movie_;
  int objects_ = 0;  // objects on the stage, at every level
  long long tickCount_ = 0;
  bool changed_ = true;
  bool halted_ = false;
  std::string problem_;
  std::deque<PendingActions> pending_;
  std::weak_ptr<ButtonInstance> hovered_;
  std::weak_ptr<ButtonInstance> pressed_;
  bool pressedInside_ = false;
  std::shared_ptr<TimelineInstance> root_;
  std::vector<SoundCue> cues_;
  std::vector<StreamState> streams_;
  std::uint64_t nextStream_ = 1;
};

}  // namespace vd::flash
