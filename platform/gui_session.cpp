#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "platform/gui.h"

namespace vd {

struct GuiSession::Impl {
  // The toolkit keeps referring to its command line, so it lives as long as the toolkit.
  int argc = 1;
  char programName[9] = "veridane";
  char* argv[2] = {programName, nullptr};
  std::unique_ptr<QApplication> app;
};

GuiSession::GuiSession(bool headless) : impl_(std::make_unique<Impl>()) {
  if (headless) qputenv("QT_QPA_PLATFORM", "offscreen");
  // The player keeps nothing in a runtime directory; naming a private one where the session has
  // none keeps the toolkit from warning.
  if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
    const QByteArray dir = QDir::tempPath().toUtf8() + "/veridane-runtime-" +
                           QByteArray::number(static_cast<qulonglong>(getuid()));
    QDir().mkpath(QString::fromUtf8(dir));
    QFile::setPermissions(QString::fromUtf8(dir),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", dir);
  }
  impl_->app = std::make_unique<QApplication>(impl_->argc, impl_->argv);
  if (headless) return;
  loadCzechDialogs();
  // The desktop shows the installed icon in the task bar and matches the windows to the entry.
  QGuiApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("cz.veridane.Veridane")));
  QGuiApplication::setDesktopFileName(QStringLiteral("cz.veridane.Veridane"));
}

bool GuiSession::loadCzechDialogs() {
  QLocale::setDefault(QLocale(QLocale::Czech, QLocale::Czechia));
  auto* translator = new QTranslator(QCoreApplication::instance());
  if (!translator->load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete translator;
    return false;
  }
  QCoreApplication::installTranslator(translator);
  return true;
}

std::vector<std::string> GuiSession::toolkitArguments() {
  std::vector<std::string> arguments;
  for (const QString& a : QCoreApplication::arguments()) arguments.push_back(a.toStdString());
  return arguments;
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
