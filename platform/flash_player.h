#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/controls.h"

namespace vd {

// The Flash movie control. There is no Flash player on this platform: the control reads the
// movie's header (stage size, frame rate, frame count) and keeps a playhead that advances at the
// movie's frame rate while playing and loops at the end. It paints nothing, so the page shows
// through. A missing or unreadable movie is never ready.
//
// Time comes from the clock of the window's platform; a control outside a window stands still.
// A movie whose frame rate is 0 stands still as well, playing or not.
class FlashPlayer : public Control {
 public:
  bool windowed() const override { return true; }

  // Loads the movie from a file path (UTF-8). The playhead stands at frame 0, or at the frame
  // asked for while no movie was ready; playing or stopped stays as it was. A file that is
  // missing or holds no movie leaves the control not ready, without an error.
  void setMovie(const std::string& path);
  const std::string& movie() const { return movie_; }
  bool ready() const { return ready_; }
  int frameCount() const { return frameCount_; }
  double frameRate() const { return frameRateFixed_ / 256.0; }
  Size stageSize() const { return stage_; }

  // Frames count from 0, as the original control's frame numbers do. 0 while not ready.
  int currentFrame() const;
  // Moves the playhead to `frame`, clamped into the movie's frames; a playing movie goes on from
  // there. While no movie is ready the frame is remembered and taken by the next movie loaded.
  void setFrame(int frame);
  void play();
  void stop();
  bool playing() const { return playing_; }

  void paint(Canvas& canvas) override;

 private:
  long long nowMs() const;
  int clampFrame(int frame) const;
  // Restarts the playhead's count of elapsed time at `frame`.
  void restartAt(int frame);

  std::string movie_;
  bool ready_ = false;
  int frameCount_ = 0;
  std::uint16_t frameRateFixed_ = 0;  // frames per second in 8.8 fixed point
  Size stage_;
  bool playing_ = false;
  std::optional<int> pendingFrame_;  // asked for while not ready
  int frameAtStart_ = 0;
  long long playStartMs_ = 0;
};

}  // namespace vd
