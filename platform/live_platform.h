#pragma once

#include <QFileDialog>
#include <QMessageBox>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

#include "platform/platform.h"
#include "platform/screen_fit.h"

namespace vd {

// The platform of a live run: real time, Qt dialogs, the desktop's shell.
class LivePlatform : public Platform {
 public:
  explicit LivePlatform(ScreenOptions screenOptions = {});
  void randomize() override;
  TimeOfDay timeOfDay() override;
  // The screen and the desktop in page pixels: a window shown enlarged or reduced sees them
  // reduced or enlarged by the same factor.
  Size screenSize() override;
  Rect desktopArea() override;
  const ScreenOptions& screenOptions() const { return screenOptions_; }
  // How the window's page pixels lie on the primary screen (decided once, at the first call).
  const DesktopFit& desktopFit();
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
  std::unique_ptr<AudioSink> openAudioDevice() override;
  void idleWorkArrived() override;

 private:
  QWidget* dialogParent() const;
  ScreenOptions screenOptions_;
  std::optional<DesktopFit> desktopFit_;
  bool idleStepQueued_ = false;
};

// The dialogs of a live run, made ready to be shown: the player's message box (text in code page
// 1250) and the save dialog, which opens in the user's documents folder.
std::unique_ptr<QMessageBox> makeMessageBox(std::string_view text, QWidget* parent);
std::unique_ptr<QFileDialog> makeSaveDialog(const SaveDialogRequest& request, QWidget* parent);
// The user's documents folder (the desktop's own name for it), or the home folder when it is not
// there.
QString documentsFolder();

}  // namespace vd
