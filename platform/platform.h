#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio_output.h"
#include "platform/controls.h"
#include "platform/geometry.h"
#include "platform/random.h"
#include "platform/timer.h"

namespace vd {

struct TimeOfDay {
  int hour = 10;
  int minute = 0;
  int second = 0;
  int millisecond = 0;
};

struct SaveDialogRequest {
  std::string filter;  // "*.pdf|*.pdf|*.*|*.*": description and pattern pairs
  int filterIndex = 1;
  std::string defaultExtension;  // added when the user types a name without extension
};

// The services of the operating system the player uses, beside the window and its controls.
// Two implementations: the live one (real screen, real time) and the headless one (virtual time,
// message boxes and dialogs recorded instead of shown).
class Platform {
 public:
  virtual ~Platform() = default;

  Clock& clock() { return *clock_; }
  Scheduler& scheduler() { return scheduler_; }
  Random& random() { return random_; }
  // Seeds the random generator from the clock (a headless run with a fixed seed keeps its seed).
  virtual void randomize() = 0;
  virtual TimeOfDay timeOfDay() = 0;
  virtual Size screenSize() = 0;
  // The whole desktop in screen pixels (every screen together).
  virtual Rect desktopArea();
  // Whether the program may place its own window. Where the window system places windows itself
  // (Wayland), the user's move of the window is handed to it with startSystemMove.
  virtual bool placesWindows() const { return true; }
  // Asks the window system to move the window with the pointer until the button is released; the
  // press that started it then ends for the window's controls.
  virtual void startSystemMove() {}

  // A plain modal message box (code page 1250); timer ticks go on while it is open.
  virtual void messageBox(std::string_view text) = 0;
  // The save dialog; the chosen file name (UTF-8 path) or nothing when cancelled. A name typed
  // without extension gets the request's default extension.
  virtual std::optional<std::string> askSaveFileName(const SaveDialogRequest& request) = 0;
  // Opens a web address or an absolute file path (UTF-8) with the desktop's default program,
  // handed over as one argument, never through a shell; failures are silent.
  virtual void openWithShell(const std::string& target) = 0;
  // The application-wide cursor (overrides every control's cursor unless standard).
  virtual void setApplicationCursor(Cursor c) { applicationCursor_ = c; }
  Cursor applicationCursor() const { return applicationCursor_; }
  // Runs `fn` after the event or tick being handled has finished (as a posted message would).
  virtual void post(std::function<void()> fn) = 0;

  // Work for the time nothing else waits (decoding what may be needed next): each call of `step`
  // does a small part and says whether more remains. It replaces the idle work set before. A
  // live run does it between events; a headless run does it while time passes (`advance`), so
  // that a script's outcome does not depend on real time.
  void setIdleWork(std::function<bool()> step);
  // Does what remains of the idle work at once.
  void finishIdleWork();

  // Every event and timer entry point runs through here: an error is reported through
  // `onError` (the general error handler) and the player goes on.
  void runEntry(const std::function<void()>& fn);
  std::function<void(const std::exception&)> onError;

  // The player's sound. Muted, or without a sound device, sounds play on in silence.
  AudioOutput& audio();
  bool muted = false;  // takes effect when the first sound plays

 protected:
  explicit Platform(std::unique_ptr<Clock> clock);
  // Opens the sound device; null when there is none.
  virtual std::unique_ptr<AudioSink> openAudioDevice() { return nullptr; }
  // Called when idle work was set; a live platform arranges its steps.
  virtual void idleWorkArrived() {}
  // One step of the idle work; false when none remains.
  bool idleStep();

 private:
  std::unique_ptr<Clock> clock_;
  Scheduler scheduler_;
  Random random_;
  Cursor applicationCursor_ = Cursor::standard;
  std::unique_ptr<AudioOutput> audio_;  // goes before the scheduler its timer uses
  std::function<bool()> idleWork_;
};

// The headless platform: time moves only when advanced, message boxes are recorded.
class HeadlessPlatform : public Platform {
 public:
  HeadlessPlatform();
  void randomize() override;
  TimeOfDay timeOfDay() override;
  Size screenSize() override { return screen; }
  bool placesWindows() const override { return mayPlaceWindows; }
  void startSystemMove() override { ++systemMovesStarted; }
  void messageBox(std::string_view text) override;
  std::optional<std::string> askSaveFileName(const SaveDialogRequest& request) override;
  void openWithShell(const std::string& target) override { shellOpened.push_back(target); }
  void post(std::function<void()> fn) override;

  // Advances virtual time by `ms`, ticking every timer at its due time in due order and running
  // posted work after each tick.
  void advance(long long ms);
  // Runs the work posted so far (and what that posts in turn).
  void runPosted();

  Size screen{1024, 768};
  std::optional<std::uint32_t> fixedSeed;  // randomize() keeps this seed when set
  TimeOfDay startTime;                     // the time of day at virtual time 0
  std::vector<std::string> messages;       // code page 1250, in order
  std::vector<std::string> shellOpened;
  bool mayPlaceWindows = true;  // false stands for a window system that places windows itself
  int systemMovesStarted = 0;
  std::optional<std::string> nextSaveAnswer;  // consumed by the next save dialog; none cancels
  std::vector<SaveDialogRequest> saveRequests;
  std::vector<std::string> savedFileNames;  // the answers the save dialogs gave, in order
  // Stands in for a sound device (tests listen to what is played); none: silence.
  std::function<std::unique_ptr<AudioSink>()> audioDevice;

 protected:
  std::unique_ptr<AudioSink> openAudioDevice() override {
    return audioDevice ? audioDevice() : nullptr;
  }

 private:
  VirtualClock& virtualClock();
  std::vector<std::function<void()>> posted_;
};

}  // namespace vd
