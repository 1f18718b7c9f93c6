#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio_output.h"

// Sounds for tests: signals made in code, the committed MP3 of a known tone, and a sink that
// records what the player plays on the mixer's timeline.

namespace vd::test {

using Samples = std::vector<std::int16_t>;

// A sine of `hz` at `amplitude` for `frames` frames at `rate`, in every channel (the second
// channel, if any, at half the amplitude).
Samples sine(double hz, int amplitude, int rate, std::size_t frames, int channels = 1);
// The bytes of tests/flash/data/tone440.mp3: 0.5 s of a 440 Hz sine at 22050 Hz, mono, made
// with LAME (see tests/flash/data/README.md).
std::vector<std::uint8_t> toneMp3();

// The frequency of a channel of interleaved samples, by its rising zero crossings.
double frequencyOf(const Samples& samples, int rate, int channels = 1, int channel = 0);
// The root mean square of `a - b` over the frames both have, relative to that of `a`.
double relativeError(const Samples& a, const Samples& b);

// What the player's mixer has played, frame by frame from the start of its timeline: stereo at
// the mixer's rate, silence where nothing was written.
struct Recording {
  Samples stereo;
  std::size_t frames() const { return stereo.size() / 2; }
  // The largest magnitude of the left channel between two moments.
  int peak(long long fromMs, long long toMs) const;
  // The first moment (ms) at or after `fromMs` when the left channel is louder than `level`; -1
  // when it never is.
  long long soundsFrom(long long fromMs, int level = 500) const;
  // The left channel between two moments.
  Samples left(long long fromMs, long long toMs) const;
};

class RecordingSink : public AudioSink {
 public:
  explicit RecordingSink(std::shared_ptr<Recording> r) : r_(std::move(r)) {}
  void write(const std::vector<std::int16_t>& frames, long long at) override;

 private:
  std::shared_ptr<Recording> r_;
};

}  // namespace vd::test
