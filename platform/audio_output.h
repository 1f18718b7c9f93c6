#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/sound_mixer.h"
#include "platform/timer.h"

namespace vd {

// Where the mixed sound goes: a sound device, or nowhere.
class AudioSink {
 public:
  virtual ~AudioSink() = default;
  // Takes stereo frames at the mixer's rate; `at` is the first one's place on the mixer's
  // timeline (time moves on in silence where nothing is written). What the device cannot take at
  // once is dropped: the sound stays in step with the clock rather than fall behind it.
  virtual void write(const std::vector<std::int16_t>& frames, long long at) = 0;
};

// The sink without a device: the sound plays on in silence.
class SilentSink : public AudioSink {
 public:
  void write(const std::vector<std::int16_t>&, long long) override {}
};

// The player's sound: one mixer whose timeline runs with the platform clock, and a sink. Sound
// is mixed when it is due: on a short timer while anything plays, and before every change, so
// that sounds start and stop at their moments. The sink is opened when the first sound plays;
// without a device (or muted) the sounds play on silently.
class AudioOutput {
 public:
  using SinkOpener = std::function<std::unique_ptr<AudioSink>()>;
  AudioOutput(const Clock& clock, Scheduler& scheduler, SinkOpener openSink);
  ~AudioOutput();
  AudioOutput(const AudioOutput&) = delete;
  AudioOutput& operator=(const AudioOutput&) = delete;

  // Plays `source` from the moment `atMs` of the clock (a moment that has passed skips what would
  // have played since). 0 when the source was not taken.
  SoundMixer::VoiceId play(std::unique_ptr<SoundSource> source, long long atMs);
  // Stops a sound, as of the moment `atMs`.
  void stop(SoundMixer::VoiceId voice, long long atMs);
  // Whether a sound still plays at the moment `atMs`.
  bool playing(SoundMixer::VoiceId voice, long long atMs);
  // Mixes what is due up to the moment `ms` (at most the clock's now) and hands it to the sink.
  void mixUntil(long long ms);
  bool idle() const { return mixer_.idle(); }

 private:
  static long long frameAt(long long ms) { return ms * SoundMixer::kRate / 1000; }
  void keepMixing();

  const Clock& clock_;
  SinkOpener openSink_;
  std::unique_ptr<AudioSink> sink_;
  SoundMixer mixer_;
  Timer pump_;
  std::vector<std::int16_t> mixed_;
};

}  // namespace vd
