/*
 * Maps elapsed time to a frame by walking the frames' delays, looping the animation.
 */
#include "platform/gif_animation.h"

namespace vd {

int GifAnimation::totalDurationMs() const {
  int total = 0;
  for (const auto& f : frames) total += f.delayMs;
  return total;
}

const GifAnimation::Frame& GifAnimation::frameAt(long long elapsedMs) const {
  static const Frame none;
  if (frames.empty()) return none;
  const long long total = totalDurationMs();
  if (frames.size() == 1 || total <= 0 || elapsedMs < 0) return frames.front();
  const long long loops = elapsedMs / total;
  if (loopCount > 0 && loops >= loopCount) return frames.back();
  // Example: delays 100 and 200, elapsed 450: total 300, one loop done, t is 150, which passes the
  // first frame and lands in the second.
  long long t = elapsedMs % total;
  for (const auto& f : frames) {
    if (t < f.delayMs) return f;
    t -= f.delayMs;
  }
  return frames.back();
}

}  // namespace vd
