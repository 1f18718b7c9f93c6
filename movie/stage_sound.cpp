#include <algorithm>

#include "movie/stage.h"

// The streams of the timelines: a stream plays while its timeline plays, from the first frame with
// a block that the timeline enters. Entering the next frame lets it play on; a jump to any other
// frame stops it and starts it anew at a block; stopping the timeline, removing it from the stage
// or a halt stops it.

namespace vd::flash {

void Stage::collectStreams(const TimelineInstance& t,
                           std::vector<const TimelineInstance*>& out) const {
  if (t.timeline.stream) out.push_back(&t);
  collectStreams(t.list, out);
}

void Stage::collectStreams(const DisplayList& list,
                           std::vector<const TimelineInstance*>& out) const {
  for (const auto& [depth, object] : list) {
    if (object->sprite) collectStreams(*object->sprite, out);
    if (object->button) collectStreams(object->button->list, out);
  }
}

void Stage::syncStreams() {
  if (!movie_->hasStreams) return;
  std::vector<const TimelineInstance*> playing;
  if (!halted_) collectStreams(*root_, playing);
  std::erase_if(playing, [](const TimelineInstance* t) { return !t->playing; });
  const auto stop = [this](const StreamState& s) {
    cues_.push_back({SoundCue::Kind::streamStop, nullptr, s.number, nullptr, 0});
  };
  // Streams whose timeline is gone or stands stop first.
  std::erase_if(streams_, [&](const StreamState& s) {
    const auto t = s.timeline.lock();
    const bool plays = t && std::find(playing.begin(), playing.end(), t.get()) != playing.end();
    if (!plays && s.running) stop(s);
    return !plays;
  });
  for (const TimelineInstance* t : playing) {
    auto state = std::find_if(streams_.begin(), streams_.end(),
                              [t](const StreamState& s) { return s.timeline.lock().get() == t; });
    if (state == streams_.end()) {
      streams_.push_back({t->weak_from_this(), nextStream_++, t->frame, false});
      state = std::prev(streams_.end());
    } else if (t->frame == state->frame || t->frame == state->frame + 1) {
      state->frame = t->frame;  // plays on, or waits for its first block
      if (state->running) continue;
    } else {
      if (state->running) stop(*state);  // a jump: the stream starts anew where a block is
      state->frame = t->frame;
      state->running = false;
    }
    const StreamBlock* block = t->timeline.stream->blockFrom(t->frame);
    if (!block || block->frame != t->frame) continue;
    state->running = true;
    cues_.push_back(
        {SoundCue::Kind::streamStart, nullptr, state->number, &*t->timeline.stream, t->frame});
  }
}

}  // namespace vd::flash
