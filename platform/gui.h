#pragma once

#include <memory>

namespace vd {

class Window;
class Platform;

// The process's GUI toolkit: created once before any control is drawn or measured. Headless
// uses the offscreen platform, so nothing appears on screen.
class GuiSession {
 public:
  GuiSession(int& argc, char** argv, bool headless);
  ~GuiSession();
  GuiSession(const GuiSession&) = delete;
  GuiSession& operator=(const GuiSession&) = delete;
  // Whether a screen is available for a live window.
  static bool displayAvailable();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// The live platform: real time, real dialogs and message boxes.
std::unique_ptr<Platform> makeLivePlatform();

// Shows the window on the screen and runs the message loop until the window closes; returns the
// process exit status.
int runLive(Window& window, Platform& livePlatform);

}  // namespace vd
