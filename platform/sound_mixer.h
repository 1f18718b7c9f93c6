#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace vd {

// A sound as the mixer plays it: frames of 16-bit samples at the sound's own rate.
class SoundSource {
 public:
  virtual ~SoundSource() = default;
  virtual int rate() const = 0;
  virtual int channels() const = 0;  // 1 or 2
  // Appends up to `frames` frames to `out` and returns how many: fewer only at the end.
  virtual std::size_t read(std::vector<std::int16_t>& out, std::size_t frames) = 0;
};

// Mixes the sounds that play into one stereo signal at one rate. Its timeline counts the output
// frames mixed so far; a sound starts at a frame of that timeline, so that it starts at its
// moment however late the mixer hears of it.
class SoundMixer {
 public:
  static constexpr int kRate = 44100;
  static constexpr std::size_t kMaxVoices = 32;  // sounds at once; more are not started
  using VoiceId = std::uint64_t;

  SoundMixer();
  ~SoundMixer();
  SoundMixer(const SoundMixer&) = delete;
  SoundMixer& operator=(const SoundMixer&) = delete;

  // Plays `source` from output frame `at`; 0 when it is not started (too many play, or it is
  // more than a minute late). A start in the past skips what would have played since; one in
  // the future waits.
  VoiceId play(std::unique_ptr<SoundSource> source, long long at);
  void stop(VoiceId voice);
  void stopAll();
  bool playing(VoiceId voice) const { return voices_.contains(voice); }
  bool idle() const { return voices_.empty(); }
  // Output frames mixed so far.
  long long position() const { return position_; }
  // Mixes the next `frames` frames, stereo, onto the end of `out`; voices that end are dropped.
  void mix(std::vector<std::int16_t>& out, std::size_t frames);
  // Moves the timeline to `frame` without mixing: only while idle.
  void skipTo(long long frame);

 private:
  struct Voice;
  void skipLateStart(Voice& v);

  std::map<VoiceId, std::unique_ptr<Voice>> voices_;
  VoiceId nextId_ = 1;
  long long position_ = 0;
};

}  // namespace vd
