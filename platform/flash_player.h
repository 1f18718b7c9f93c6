#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/controls.h"

namespace vd {

// The Flash movie control. It reads the movie (shapes, bitmaps, texts, sprites, buttons and the
// simple frame actions) and draws its display list into the control's rectangle: the whole stage
// scaled to fit, keeping its aspect ratio, centred. Where the movie draws nothing the page shows
// through; the movie's background colour is not painted. Buttons inside the movie follow the
// mouse. A missing or unreadable movie is never ready.
//
// The playhead advances at the movie's frame rate while playing and loops at the end; a movie cut
// short by damage or a limit stands at its last good frame, and `problem` says why. Sprites play
// on while the main timeline stands. Time comes from the clock of the window's platform; a
// control outside a window stands still, and so does a movie whose frame rate is 0.
class FlashPlayer : public Control {
 public:
  FlashPlayer();
  ~FlashPlayer() override;
  bool windowed() const override { return true; }

  // Loads the movie from a file path (UTF-8). The playhead stands at frame 0, or at the frame
  // asked for while no movie was ready; playing or stopped stays as it was (the first frame's
  // actions may stop it). A file that is missing or holds no movie leaves the control not ready,
  // without an error.
  void setMovie(const std::string& path);
  const std::string& movie() const { return movie_; }
  bool ready() const { return playback_ != nullptr; }
  // The frames the movie can show (those read before any damage).
  int frameCount() const;
  double frameRate() const;
  Size stageSize() const;

  // Frames count from 0, as the original control's frame numbers do. 0 while not ready.
  int currentFrame() const;
  // Moves the playhead to `frame`, clamped into the movie's frames, and runs that frame's
  // actions; a playing movie goes on from there. While no movie is ready the frame is remembered
  // and taken by the next movie loaded.
  void setFrame(int frame);
  void play();
  void stop();
  bool playing() const;
  // Why the movie stands where it is (damage, a limit); empty for a movie that plays normally.
  std::string problem() const;

  void paint(Canvas& canvas) override;

 protected:
  void ownMouseDown(MouseButton button, int x, int y) override;
  void ownMouseMove(int x, int y) override;
  void ownMouseUp(MouseButton button, int x, int y) override;
  void ownMouseLeave() override;

 private:
  struct Playback;
  long long nowMs() const;
  // Plays the frame periods that have passed since the playhead last moved.
  void catchUp() const;
  // Counts the frame periods from now on.
  void restartClock();
  void heartbeat();
  void armHeartbeat();
  void pointer(int x, int y, void (*event)(Playback&, double, double));
  void afterChange();

  std::string movie_;
  std::unique_ptr<Playback> playback_;
  bool playing_ = false;             // while no movie is ready
  std::optional<int> pendingFrame_;  // asked for while not ready
};

}  // namespace vd
