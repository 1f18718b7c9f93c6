/*
 * Builds test signals and reads the committed MP3. Measures the frequency and error of sample
 * buffers, and records what the mixer plays. RecordingSink copies each block into the shared
 * Recording at the frame position the mixer passes, filling any gap with silence. The Recording
 * queries turn millisecond moments into frame indices at the mixer's rate and look only at the
 * left channel.
 */
#include "tests/flash/sound_samples.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <numbers>
#include <stdexcept>

#include "platform/sound_mixer.h"

namespace vd::test {
namespace {

std::size_t frameAt(long long ms) {
  // Multiplying before dividing keeps the result exact until the final division, which rounds down
  // to a whole frame.
  return static_cast<std::size_t>(ms * SoundMixer::kRate / 1000);
}

}  // namespace

Samples sine(double hz, int amplitude, int rate, std::size_t frames, int channels) {
  Samples s;
  for (std::size_t i = 0; i < frames; ++i) {
    // The phase comes from the frame index each time, so no error builds up from frame to frame.
    const double v = std::sin(2 * std::numbers::pi * hz * static_cast<double>(i) / rate);
    for (int c = 0; c < channels; ++c) {
      // Channel c gets amplitude / (c + 1): full in the first channel, half in the second, a third
      // in the third.
      s.push_back(static_cast<std::int16_t>(std::lround(v * amplitude / (c + 1))));
    }
  }
  return s;
}

std::vector<std::uint8_t> toneMp3() {
  std::ifstream in(std::string(VERIDANE_SOURCE_DIR) + "/tests/flash/data/tone440.mp3",
                   std::ios::binary);
  if (!in) throw std::runtime_error("tone440.mp3 is missing");
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

double frequencyOf(const Samples& samples, int rate, int channels, int channel) {
  int crossings = 0;
  std::size_t first = 0, last = 0;
  // A trailing partial frame is ignored.
  const std::size_t frames = samples.size() / channels;
  for (std::size_t i = 1; i < frames; ++i) {
    if (samples[(i - 1) * channels + channel] < 0 && samples[i * channels + channel] >= 0) {
      // Only the first and last rising crossings are kept; crossings − 1 whole periods lie between
      // them. For example, crossings at frames 10, 60 and 110 at 22050 Hz give 2 × 22050 / 100 =
      // 441 Hz.
      if (crossings++ == 0) first = i;
      last = i;
    }
  }
  // With fewer than two crossings there is no whole period, so the result is 0.
  if (crossings < 2) return 0;
  return (crossings - 1) * static_cast<double>(rate) / static_cast<double>(last - first);
}

double relativeError(const Samples& a, const Samples& b) {
  double error = 0, signal = 0;
  for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i) {
    error += std::pow(a[i] - b[i], 2);
    signal += std::pow(a[i], 2);
  }
  // A silent reference gives 0 instead of dividing by zero.
  return signal > 0 ? std::sqrt(error / signal) : 0;
}

int Recording::peak(long long fromMs, long long toMs) const {
  int p = 0;
  // The end is clamped to the recorded frames, so a range past the end reads only what exists.
  for (std::size_t f = frameAt(fromMs); f < std::min(frameAt(toMs), frames()); ++f) {
    p = std::max(p, std::abs(static_cast<int>(stereo[2 * f])));
  }
  return p;
}

long long Recording::soundsFrom(long long fromMs, int level) const {
  for (std::size_t f = frameAt(fromMs); f < frames(); ++f) {
    if (std::abs(static_cast<int>(stereo[2 * f])) > level) {
      // Converts the frame back to milliseconds, rounding down.
      return static_cast<long long>(f) * 1000 / SoundMixer::kRate;
    }
  }
  return -1;
}

Samples Recording::left(long long fromMs, long long toMs) const {
  Samples s;
  for (std::size_t f = frameAt(fromMs); f < std::min(frameAt(toMs), frames()); ++f) {
    s.push_back(stereo[2 * f]);
  }
  return s;
}

void RecordingSink::write(const std::vector<std::int16_t>& frames, long long at) {
  Samples& s = r_->stereo;
  // at counts frames; doubling it gives the index of the frame's left sample in the interleaved
  // buffer.
  const std::size_t begin = static_cast<std::size_t>(at) * 2;
  // Growing with zeros leaves silence in any gap between writes. A later write over the same
  // frames replaces the earlier samples.
  if (s.size() < begin + frames.size()) s.resize(begin + frames.size(), 0);
  std::copy(frames.begin(), frames.end(), s.begin() + static_cast<long>(begin));
}

}  // namespace vd::test
