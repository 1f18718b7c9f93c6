/*
 * Tracks a Flash movie's playhead without ticking: it stores the frame it last stood at and the
 * clock time of that moment, and derives the current frame from elapsed time. setMovie reads the
 * header and takes any frame asked for before a movie was ready.
 */
#include "platform/flash_player.h"

#include <algorithm>

#include "platform/swf_header.h"
#include "platform/window.h"

namespace vd {

void FlashPlayer::setMovie(const std::string& path) {
  movie_ = path;
  const auto header = readSwfHeaderFile(path);
  ready_ = header.has_value();
  frameCount_ = header ? header->frameCount : 0;
  frameRateFixed_ = header ? header->frameRateFixed : 0;
  stage_ = header ? header->stageSize() : Size{};
  if (!ready_) {
    restartAt(0);
    return;
  }
  // The pending frame is cleared only once a movie is ready, so a failed load keeps it for the
  // next one.
  restartAt(clampFrame(pendingFrame_.value_or(0)));
  pendingFrame_.reset();
}

int FlashPlayer::currentFrame() const {
  if (!ready_ || !playing_ || frameCount_ == 0) return frameAtStart_;
  const long long elapsedMs = std::max(0LL, nowMs() - playStartMs_);
  // Whole frames since the start: elapsed seconds times the 8.8 fixed-point rate.
  const long long advanced = elapsedMs * frameRateFixed_ / (256 * 1000);
  return static_cast<int>((frameAtStart_ + advanced) % frameCount_);
}

void FlashPlayer::setFrame(int frame) {
  if (!ready_) {
    pendingFrame_ = frame;
    return;
  }
  restartAt(clampFrame(frame));
}

void FlashPlayer::play() {
  if (playing_) return;
  // Re-bases the clock so the time spent stopped is not counted.
  restartAt(currentFrame());
  playing_ = true;
}

void FlashPlayer::stop() {
  // Runs before playing_ is cleared, so currentFrame still adds the elapsed time and the playhead
  // freezes where it was.
  restartAt(currentFrame());
  playing_ = false;
}

void FlashPlayer::paint(Canvas&) {}

long long FlashPlayer::nowMs() const {
  // Outside a window the time is always 0, so no time elapses and the frame stands.
  return window() ? window()->platform().clock().nowMs() : 0;
}

int FlashPlayer::clampFrame(int frame) const {
  // With no frames the range collapses to 0.
  return std::clamp(frame, 0, std::max(frameCount_ - 1, 0));
}

void FlashPlayer::restartAt(int frame) {
  frameAtStart_ = frame;
  playStartMs_ = nowMs();
}

}  // namespace vd
