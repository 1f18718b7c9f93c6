/*
 * Turns the stage's sound cues into voices on the audio output: event sounds are looked up by
 * character id or exported name, and each timeline's stream voice is kept by its stream number so
 * a restart replaces it. Voices still held are stopped on destruction, and each start is noted in
 * a short list of recent starts.
 */
#include "movie/movie_sound.h"

#include <climits>

#include "movie/sound_sources.h"

namespace vd::flash {

MovieSound::MovieSound(std::shared_ptr<const Movie> movie, AudioOutput& output)
    : movie_(std::move(movie)), output_(output) {}

MovieSound::~MovieSound() {
  for (const auto& [character, voice] : events_) output_.stop(voice, LLONG_MAX);
  for (const auto& [stream, voice] : streams_) output_.stop(voice, LLONG_MAX);
}

void MovieSound::play(const std::vector<SoundCue>& cues, int frame, long long atMs) {
  for (const SoundCue& cue : cues) {
    switch (cue.kind) {
      case SoundCue::Kind::event:
        event(*cue.start, frame, atMs);
        break;
      case SoundCue::Kind::streamStart:
        startStream(cue, frame, atMs);
        break;
      case SoundCue::Kind::streamStop:
        stopStream(cue.stream, atMs);
        break;
    }
  }
}

void MovieSound::event(const SoundStart& start, int frame, long long atMs) {
  std::uint16_t id = start.character;
  if (!start.className.empty()) {
    const auto it = movie_->exports.find(start.className);
    if (it == movie_->exports.end()) return;
    id = it->second;
  }
  const Character* c = movie_->character(id);
  const Sound* sound = c ? std::get_if<Sound>(c) : nullptr;
  if (!sound) return;
  // Sounds that have ended are forgotten.
  std::erase_if(events_, [&](const auto& e) { return !output_.playing(e.second, atMs); });
  const auto [first, last] = events_.equal_range(id);
  if (start.info.stop) {
    for (auto it = first; it != last; ++it) output_.stop(it->second, atMs);
    events_.erase(first, last);
    return;
  }
  // A sound marked noMultiple does not start again while it plays.
  if (start.info.noMultiple && first != last) return;
  // Listed before its source is made, so the start is recorded even when it cannot play.
  list({id, false, frame, sound->format, sound->sampleCount});
  if (auto source = EventSoundSource::make(movie_, *sound, start.info)) {
    if (const auto voice = output_.play(std::move(source), atMs)) events_.emplace(id, voice);
  }
}

void MovieSound::startStream(const SoundCue& cue, int frame, long long atMs) {
  // A stream started anew, as after going to another frame, replaces its previous voice.
  stopStream(cue.stream, atMs);
  list({0, true, frame, cue.sound->format, cue.sound->totalSamples});
  if (auto source = StreamSoundSource::make(movie_, *cue.sound, cue.frame)) {
    if (const auto voice = output_.play(std::move(source), atMs)) streams_[cue.stream] = voice;
  }
}

void MovieSound::stopStream(std::uint64_t stream, long long atMs) {
  const auto it = streams_.find(stream);
  if (it == streams_.end()) return;
  output_.stop(it->second, atMs);
  streams_.erase(it);
}

void MovieSound::list(const SoundStarted& entry) {
  started_.push_back(entry);
  // Only the newest kListed starts are kept; the oldest goes first.
  if (started_.size() > kListed) started_.pop_front();
}

}  // namespace vd::flash
