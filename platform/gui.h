#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/screen_fit.h"

namespace vd {

class Window;
class Platform;

// The process's GUI toolkit: created once before any control is drawn or measured. Headless
// uses the offscreen platform, so nothing appears on screen. The toolkit never sees the
// program's command line: it would take options such as "--title" as its own.
class GuiSession {
 public:
  explicit GuiSession(bool headless);
  ~GuiSession();
  GuiSession(const GuiSession&) = delete;
  GuiSession& operator=(const GuiSession&) = delete;
  // Whether a screen is available for a live window.
  static bool displayAvailable();
  // The command line the toolkit was started with.
  static std::vector<std::string> toolkitArguments();
  // Makes the toolkit's own dialogs (buttons, the file dialogs) speak Czech, as the player does,
  // from the toolkit's translations; false when they are not installed. A live session does it
  // at its start.
  static bool loadCzechDialogs();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// The live platform: real time, real dialogs and message boxes, the window shown as asked.
std::unique_ptr<Platform> makeLivePlatform(const ScreenOptions& screenOptions = {});

// Shows the window on the screen and runs the message loop until the window closes; returns the
// process exit status.
int runLive(Window& window, Platform& livePlatform);

}  // namespace vd
