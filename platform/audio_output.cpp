/*
 * Mixes the player's sound in step with the clock. Every change (play, stop, a playing query)
 * first mixes everything due up to its moment, then acts on the mixer, then switches the pump
 * timer on or off. The pump fires every 20 ms while anything plays and mixes up to the clock's
 * now. Sound that falls more than half a second behind is mixed, so the timeline stays right, but
 * never handed to the sink.
 */
#include "platform/audio_output.h"

#include <algorithm>

namespace vd {
namespace {

constexpr int kPumpMs = 20;
// What one call mixes at most; after a longer pause the older sound is mixed and not heard.
constexpr long long kMaxHeardFrames = SoundMixer::kRate / 2;

}  // namespace

AudioOutput::AudioOutput(const Clock& clock, Scheduler& scheduler, SinkOpener openSink)
    : clock_(clock), openSink_(std::move(openSink)), pump_(scheduler, "audio", kPumpMs) {
  pump_.setHandler("audio", [this] {
    mixUntil(clock_.nowMs());
    keepMixing();
  });
}

AudioOutput::~AudioOutput() = default;

SoundMixer::VoiceId AudioOutput::play(std::unique_ptr<SoundSource> source, long long atMs) {
  // The sink is opened once, on the first play; with no opener, or one that gives nothing, a
  // SilentSink takes its place and no further device is tried.
  if (!sink_) {
    if (openSink_) sink_ = openSink_();
    if (!sink_) sink_ = std::make_unique<SilentSink>();
  }
  mixUntil(atMs);
  const SoundMixer::VoiceId voice = mixer_.play(std::move(source), frameAt(atMs));
  keepMixing();
  return voice;
}

void AudioOutput::stop(SoundMixer::VoiceId voice, long long atMs) {
  mixUntil(atMs);
  mixer_.stop(voice);
  keepMixing();
}

bool AudioOutput::playing(SoundMixer::VoiceId voice, long long atMs) {
  mixUntil(atMs);
  return mixer_.playing(voice);
}

void AudioOutput::mixUntil(long long ms) {
  // A moment in the future is only mixed up to now; the rest is mixed later by the pump or the
  // next change.
  const long long target = frameAt(std::min(ms, clock_.nowMs()));
  if (mixer_.idle()) {
    mixer_.skipTo(target);
    return;
  }
  // Example: position 0, target 1.2 × kRate. The chunk up to 0.5 × kRate leaves 0.7 × kRate to go
  // and is not written. The chunks up to 1.0 and 1.2 × kRate are written.
  while (mixer_.position() < target && !mixer_.idle()) {
    const long long at = mixer_.position();
    const long long frames = std::min(target - at, kMaxHeardFrames);
    mixed_.clear();
    mixer_.mix(mixed_, static_cast<std::size_t>(frames));
    if (target - mixer_.position() < kMaxHeardFrames) sink_->write(mixed_, at);
  }
  // Moves the timeline to the target even when the mixer fell idle part-way through.
  mixer_.skipTo(target);
}

// The pump runs while anything plays.
void AudioOutput::keepMixing() {
  // setEnabled is called only when the pump's state differs from whether anything plays.
  if (pump_.enabled() == mixer_.idle()) pump_.setEnabled(!mixer_.idle());
}

}  // namespace vd
