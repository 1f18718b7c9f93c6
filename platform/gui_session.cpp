#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <QApplication>
#include <QGuiApplication>

#include "platform/gui.h"

namespace vd {

struct GuiSession::Impl {
  std::unique_ptr<QApplication> app;
};

GuiSession::GuiSession(int& argc, char** argv, bool headless) : impl_(std::make_unique<Impl>()) {
  if (headless) qputenv("QT_QPA_PLATFORM", "offscreen");
  impl_->app = std::make_unique<QApplication>(argc, argv);
}

GuiSession::~GuiSession() = default;

bool GuiSession::displayAvailable() {
  if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
    return false;
  }
  // A platform plugin that cannot start ends the process, so a child process tries it.
  const pid_t child = fork();
  if (child < 0) return false;
  if (child == 0) {
    const int devNull = open("/dev/null", O_WRONLY);
    if (devNull >= 0) {
      dup2(devNull, STDOUT_FILENO);
      dup2(devNull, STDERR_FILENO);
    }
    int argc = 1;
    char name[] = "veridane";
    char* argv[] = {name, nullptr};
    const QGuiApplication probe(argc, argv);
    _exit(0);
  }
  int status = 0;
  if (waitpid(child, &status, 0) != child) return false;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace vd
