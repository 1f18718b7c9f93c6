#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/controls.h"

namespace vd {

// A sound that a movie started: an event sound (by its character id) or the stream of one of
// its timelines (character 0).
struct MovieSoundStart {
  int character = 0;
  bool stream = false;
  int frame = 0;       // of the main timeline when it started
  std::string format;  // "pcm", "pcm-le", "adpcm", "mp3", or a codec that is not played
  int rate = 0;        // samples a second
  int channels = 1;
  long long samples = 0;  // per channel, as the movie states them
};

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
//
// Sounds play through the platform's audio output, each at the moment of the frame that starts
// it: event sounds as their frames say, and a timeline's stream while that timeline plays, on the
// same clock as the frames (a late frame is played without being drawn, the sound goes on).
// Going to another frame starts the stream anew there; stopping the movie stops its stream but
// lets event sounds end. Replacing or destroying the control (leaving the page) silences it.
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
  // The sounds the movie started so far (the newest few hundred), oldest first.
  std::vector<MovieSoundStart> soundsStarted() const;

  void paint(Canvas& canvas) override;

 protected:
  void ownMouseDown(MouseButton button, int x, int y) override;
  void ownMouseMove(int x, int y) override;
  void ownMouseUp(MouseButton button, int x, int y) override;
  void ownMouseLeave() override;
  void leftWindow() override;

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
  // Hands what the stage asked of the sound to the movie's sound, as of the moment `atMs`.
  void playSounds(long long atMs) const;
  void afterChange();

  std::string movie_;
  std::unique_ptr<Playback> playback_;
  bool playing_ = false;             // while no movie is ready
  std::optional<int> pendingFrame_;  // asked for while not ready
};

}  // namespace vd
