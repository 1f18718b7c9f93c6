#include "platform/sound_mixer.h"

#include <algorithm>
#include <cmath>

namespace vd {
namespace {

constexpr int kFractionBits = 32;
constexpr std::uint64_t kOne = 1ull << kFractionBits;
constexpr std::size_t kChunkFrames = 1024;  // source frames read at a time
constexpr long long kMaxLateFrames =
    60LL * SoundMixer::kRate;  // a start later than this is dropped

}  // namespace

// A sound being played: its source, the source frames read but not yet passed, and where between
// them the output stands (in 32.32 fixed point, in source frames).
struct SoundMixer::Voice {
  std::unique_ptr<SoundSource> source;
  long long startsAt = 0;  // output frame
  std::vector<std::int16_t> buffer;
  std::size_t buffered = 0;  // frames in buffer
  std::uint64_t position = 0;
  bool sourceEnded = false;

  int channels() const { return source->channels() == 2 ? 2 : 1; }
  std::uint64_t step() const {
    return (static_cast<std::uint64_t>(std::max(source->rate(), 1)) << kFractionBits) / kRate;
  }
  // Makes frame `index` and the two after it readable when the source has them.
  void fill(std::size_t index) {
    while (!sourceEnded && buffered < index + 3) {
      const std::size_t got = source->read(buffer, kChunkFrames);
      buffered += got;
      if (got < kChunkFrames) sourceEnded = true;
    }
  }
  // Drops the frames the output has passed, but the one before it.
  void compact() {
    const std::size_t passed = static_cast<std::size_t>(position >> kFractionBits);
    if (passed < kChunkFrames || passed > buffered) return;
    const std::size_t dropped = passed - 1;
    buffer.erase(buffer.begin(), buffer.begin() + static_cast<long>(dropped * channels()));
    buffered -= dropped;
    position -= static_cast<std::uint64_t>(dropped) << kFractionBits;
  }
  bool ended() const {
    return sourceEnded && static_cast<std::size_t>(position >> kFractionBits) >= buffered;
  }
  // The sample of `channel` at the output's position: a cubic through the four source frames
  // around it (Catmull-Rom), which keeps a resampled sound clearer than a straight line.
  int sample(int channel) const {
    const auto i = static_cast<long long>(position >> kFractionBits);
    const int c = std::min(channel, channels() - 1);
    const auto at = [&](long long k) {
      k = std::clamp<long long>(k, 0, static_cast<long long>(buffered) - 1);
      return static_cast<double>(buffer[static_cast<std::size_t>(k) * channels() + c]);
    };
    const double y0 = at(i - 1), y1 = at(i), y2 = at(i + 1), y3 = at(i + 2);
    const double t = static_cast<double>(position & (kOne - 1)) / static_cast<double>(kOne);
    const double v =
        y1 +
        0.5 * t * (y2 - y0 + t * (2 * y0 - 5 * y1 + 4 * y2 - y3 + t * (3 * (y1 - y2) + y3 - y0)));
    return static_cast<int>(std::lround(std::clamp(v, -32768.0, 32767.0)));
  }
};

SoundMixer::SoundMixer() = default;
SoundMixer::~SoundMixer() = default;

SoundMixer::VoiceId SoundMixer::play(std::unique_ptr<SoundSource> source, long long at) {
  if (!source || position_ - at > kMaxLateFrames || voices_.size() >= kMaxVoices) return 0;
  auto voice = std::make_unique<Voice>();
  voice->source = std::move(source);
  voice->startsAt = at;
  skipLateStart(*voice);
  const VoiceId id = nextId_++;
  voices_.emplace(id, std::move(voice));
  return id;
}

// A voice that should have started already goes on from where it would be now.
void SoundMixer::skipLateStart(Voice& v) {
  if (v.startsAt >= position_) return;
  const auto late = static_cast<std::uint64_t>(position_ - v.startsAt);
  v.startsAt = position_;
  std::uint64_t left = late * v.step();
  while (left > 0) {
    v.fill(static_cast<std::size_t>(v.position >> kFractionBits) + kChunkFrames);
    const std::uint64_t room =
        (static_cast<std::uint64_t>(v.buffered) << kFractionBits) - v.position;
    const std::uint64_t move = std::min(left, room);
    if (move == 0) return;  // the sound is over before its moment came
    v.position += move;
    left -= move;
    v.compact();
  }
}

void SoundMixer::stop(VoiceId voice) {
  voices_.erase(voice);
}

void SoundMixer::stopAll() {
  voices_.clear();
}

void SoundMixer::mix(std::vector<std::int16_t>& out, std::size_t frames) {
  std::vector<int> sum(frames * 2, 0);
  for (auto it = voices_.begin(); it != voices_.end();) {
    Voice& v = *it->second;
    const std::uint64_t step = v.step();
    const long long wait = std::max(0LL, v.startsAt - position_);
    for (std::size_t k = static_cast<std::size_t>(std::min<long long>(wait, frames)); k < frames;
         ++k) {
      v.fill(static_cast<std::size_t>(v.position >> kFractionBits));
      if (v.ended()) break;
      sum[2 * k] += v.sample(0);
      sum[2 * k + 1] += v.sample(1);
      v.position += step;
      v.compact();
    }
    it = v.ended() ? voices_.erase(it) : std::next(it);
  }
  out.reserve(out.size() + sum.size());
  for (int s : sum) out.push_back(static_cast<std::int16_t>(std::clamp(s, -32768, 32767)));
  position_ += static_cast<long long>(frames);
}

void SoundMixer::skipTo(long long frame) {
  if (idle()) position_ = std::max(position_, frame);
}

}  // namespace vd
