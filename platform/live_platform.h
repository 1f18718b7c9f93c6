#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>

#include "platform/platform.h"

namespace vd {

// The platform of a live run: real time, Qt dialogs, the desktop's shell.
class LivePlatform : public Platform {
 public:
  LivePlatform();
  void randomize() override;
  TimeOfDay timeOfDay() override;
  Size screenSize() override;
  Rect desktopArea() override;
  bool placesWindows() const override;
  void startSystemMove() override;
  void messageBox(std::string_view text) override;
  std::optional<std::string> askSaveFileName(const SaveDialogRequest& request) override;
  void openWithShell(const std::string& target) override;
  void setApplicationCursor(Cursor c) override;
  void post(std::function<void()> fn) override;

  QPointer<QWidget> host;               // the main window's widget, parent of the dialogs
  std::function<void()> cursorChanged;  // the host shows the new cursor at once
  // The host ends the press that a move by the window system took over.
  std::function<void()> systemMoveStarted;

 protected:
  void idleWorkArrived() override;

 private:
  QWidget* dialogParent() const;
  bool idleStepQueued_ = false;
};

}  // namespace vd
