#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <vector>

#include "movie/movie.h"
#include "movie/stage.h"
#include "platform/audio_output.h"

namespace vd::flash {

// A sound that the movie started: an event sound or a stream (character 0).
struct SoundStarted {
  std::uint16_t character = 0;
  bool stream = false;
  int frame = 0;  // of the main timeline when it started
  SoundFormat format;
  std::uint64_t samples = 0;  // per channel, as the movie states them
};

// The sounds of one movie playing: carries out the stage's cues on the player's audio output
// and keeps a list of the sounds started. Destroying it silences the movie.
class MovieSound {
 public:
  static constexpr std::size_t kListed = 256;  // the newest starts kept in the list

  MovieSound(std::shared_ptr<const Movie> movie, AudioOutput& output);
  ~MovieSound();
  MovieSound(const MovieSound&) = delete;
  MovieSound& operator=(const MovieSound&) = delete;

  // Carries out `cues` as of the moment `atMs`, with the main timeline at `frame`.
  void play(const std::vector<SoundCue>& cues, int frame, long long atMs);
  const std::deque<SoundStarted>& started() const { return started_; }

 private:
  void event(const SoundStart& start, int frame, long long atMs);
  void startStream(const SoundCue& cue, int frame, long long atMs);
  void stopStream(std::uint64_t stream, long long atMs);
  void list(const SoundStarted& entry);

  std::shared_ptr<const Movie> movie_;
  AudioOutput& output_;
  std::multimap<std::uint16_t, SoundMixer::VoiceId> events_;  // by character
  std::map<std::uint64_t, SoundMixer::VoiceId> streams_;
  std::deque<SoundStarted> started_;
};

}  // namespace vd::flash
