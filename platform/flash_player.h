#pragma once

#include <string>

#include "platform/controls.h"

namespace vd {

// The Flash movie control. There is no Flash player on this platform: the control reads the
// movie's header (stage size, frame rate, frame count) and keeps a playhead that advances at the
// movie's frame rate while playing and loops at the end. It paints nothing, so the page shows
// through. A missing or unreadable movie is never ready.
class FlashPlayer : public Control {
 public:
  bool windowed() const override { return true; }

  // Loads the movie from a file path (UTF-8).
  void setMovie(const std::string& path);
  const std::string& movie() const { return movie_; }
  bool ready() const { return ready_; }
  int frameCount() const { return frameCount_; }
  double frameRate() const { return frameRate_; }
  Size stageSize() const { return stage_; }

  // Frames count from 0, as the original control's frame numbers do.
  int currentFrame() const;
  void setFrame(int frame);
  void play();
  void stop();
  bool playing() const { return playing_; }

  void paint(Canvas& canvas) override;

 private:
  std::string movie_;
  bool ready_ = false;
  int frameCount_ = 0;
  double frameRate_ = 0;
  Size stage_;
  bool playing_ = false;
  int frameAtStart_ = 0;
  long long playStartMs_ = 0;
};

}  // namespace vd
