/*
 * Supplies the live platform services: a steady millisecond clock, Qt audio, wall-clock time and
 * seeding, the primary screen's fit (computed once and cached), Qt message boxes, and
 * Czech-speaking save dialogs built from pipe-separated filter strings. It also opens targets with
 * the desktop opener and posts work to the Qt event loop. The host widget registers itself in host
 * and hooks cursorChanged and systemMoveStarted so the platform can reach it. Dialogs take the
 * active window as parent, else the host.
 */
#include "platform/live_platform.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QMessageBox>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QStringList>
#include <QTime>
#include <QTimer>
#include <QWindow>

#include "platform/gui.h"
#include "platform/qt_audio_sink.h"
#include "platform/text_encoding.h"

namespace vd {
namespace {

class SteadyClock : public Clock {
 public:
  SteadyClock() { timer_.start(); }
  // Milliseconds counted from the platform's construction.
  long long nowMs() const override { return timer_.elapsed(); }

 private:
  QElapsedTimer timer_;
};

QString fromCp1250(std::string_view text) {
  return QString::fromStdString(cp1250ToUtf8(text));
}

// "Text files|*.txt;*.log|All|*.*" becomes the Qt filters "Text files (*.txt *.log)", "All (*.*)".
QStringList nameFilters(const std::string& filter) {
  const QStringList parts = fromCp1250(filter).split(u'|');
  QStringList filters;
  // Parts pair up as description and patterns, and an odd trailing part is dropped.
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    QString patterns = parts[i + 1];
    filters << parts[i] + " (" + patterns.replace(u';', u' ') + ")";
  }
  return filters;
}

Rect rectOf(const QRect& r) {
  return Rect{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

// The desktop's opener, run directly with the target as its one argument (no shell reads it).
constexpr char desktopOpener[] = "xdg-open";

}  // namespace

LivePlatform::LivePlatform(ScreenOptions screenOptions)
    : Platform(std::make_unique<SteadyClock>()), screenOptions_(screenOptions) {}

std::unique_ptr<AudioSink> LivePlatform::openAudioDevice() {
  return openQtAudioSink();
}

void LivePlatform::randomize() {
  // Seeds from the low 32 bits of the epoch time in milliseconds.
  random().setSeed(static_cast<std::uint32_t>(QDateTime::currentMSecsSinceEpoch()));
}

TimeOfDay LivePlatform::timeOfDay() {
  const QTime t = QTime::currentTime();
  return TimeOfDay{t.hour(), t.minute(), t.second(), t.msec()};
}

const DesktopFit& LivePlatform::desktopFit() {
  // Computed on first use and cached, so later screen changes are not picked up.
  if (desktopFit_) return *desktopFit_;
  const QScreen* screen = QGuiApplication::primaryScreen();
  desktopFit_ =
      screen ? vd::desktopFit(rectOf(screen->geometry()), rectOf(screen->availableGeometry()),
                              pageSize, screenOptions_.scale)
             : DesktopFit{PixelMap{}, pageSize};
  return *desktopFit_;
}

Size LivePlatform::screenSize() {
  return desktopFit().screen;
}

Rect LivePlatform::desktopArea() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return Platform::desktopArea();
  // The whole virtual desktop, mapped back into page pixels.
  return desktopFit().map.toPage(rectOf(screen->virtualGeometry()));
}

bool LivePlatform::placesWindows() const {
  // Under Wayland a program cannot position its own windows, so placement is reported as
  // unavailable.
  return !QGuiApplication::platformName().startsWith("wayland");
}

void LivePlatform::startSystemMove() {
  if (host && host->isFullScreen()) return;  // a full screen stays where it is
  QWindow* window = host ? host->windowHandle() : nullptr;
  // systemMoveStarted fires only when the window system accepted the move, so the host ends the
  // press only then.
  if (window && window->startSystemMove() && systemMoveStarted) systemMoveStarted();
}

QWidget* LivePlatform::dialogParent() const {
  QWidget* active = QApplication::activeWindow();
  // Falls back to the host, which may be null, and then the dialog is top-level.
  return active ? active : host.data();
}

void LivePlatform::messageBox(std::string_view text) {
  makeMessageBox(text, dialogParent())->exec();
}

std::optional<std::string> LivePlatform::askSaveFileName(const SaveDialogRequest& request) {
  const auto dialog = makeSaveDialog(request, dialogParent());
  // Cancelling, or accepting with no file, gives no name.
  if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty()) return std::nullopt;
  return dialog->selectedFiles().first().toStdString();
}

std::unique_ptr<QMessageBox> makeMessageBox(std::string_view text, QWidget* parent) {
  return std::make_unique<QMessageBox>(QMessageBox::NoIcon,
                                       QGuiApplication::applicationDisplayName(), fromCp1250(text),
                                       QMessageBox::Ok, parent);
}

std::unique_ptr<QFileDialog> makeSaveDialog(const SaveDialogRequest& request, QWidget* parent) {
  auto dialog = std::make_unique<QFileDialog>(parent);
  // The toolkit's own dialog, not the desktop's: it speaks Czech whatever the desktop speaks.
  dialog->setOption(QFileDialog::DontUseNativeDialog, true);
  dialog->setAcceptMode(QFileDialog::AcceptSave);
  dialog->setFileMode(QFileDialog::AnyFile);
  // The dialog asks nothing before an existing file is overwritten.
  dialog->setOption(QFileDialog::DontConfirmOverwrite, true);
  dialog->setDirectory(documentsFolder());
  const QStringList filters = nameFilters(request.filter);
  if (!filters.isEmpty()) {
    dialog->setNameFilters(filters);
    // filterIndex counts from 1, and an index out of range leaves the dialog's default filter.
    if (request.filterIndex >= 1 && request.filterIndex <= filters.size()) {
      dialog->selectNameFilter(filters[request.filterIndex - 1]);
    }
  }
  QString suffix = fromCp1250(request.defaultExtension);
  // Both ".txt" and "txt" give the suffix txt.
  if (suffix.startsWith(u'.')) suffix.remove(0, 1);
  if (!suffix.isEmpty()) dialog->setDefaultSuffix(suffix);
  return dialog;
}

QString documentsFolder() {
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  // The home folder is used when the documents folder does not exist.
  return QDir(documents).exists() ? documents : QDir::homePath();
}

void LivePlatform::openWithShell(const std::string& target) {
  // Targets are web addresses or absolute paths; nothing else could be mistaken for an option.
  if (target.empty() || target.front() == '-') return;
  // startDetached leaves the opener running on its own, apart from the player.
  QProcess::startDetached(desktopOpener, QStringList{QString::fromStdString(target)});
}

void LivePlatform::setApplicationCursor(Cursor c) {
  Platform::setApplicationCursor(c);
  // The host then updates its cursor shape.
  if (cursorChanged) cursorChanged();
}

void LivePlatform::post(std::function<void()> fn) {
  // A zero-delay timer runs fn through runEntry on the event loop, after the events already
  // queued.
  QTimer::singleShot(0, qApp, [this, fn = std::move(fn)] { runEntry(fn); });
}

// One step at a time, each after the events waiting by then, so input is never held up by more
// than one step.
void LivePlatform::idleWorkArrived() {
  if (idleStepQueued_) return;
  // The flag keeps at most one step queued however often work arrives, and a step that reports
  // more work queues the next.
  idleStepQueued_ = true;
  QTimer::singleShot(0, qApp, [this] {
    idleStepQueued_ = false;
    if (idleStep()) idleWorkArrived();
  });
}

std::unique_ptr<Platform> makeLivePlatform(const ScreenOptions& screenOptions) {
  return std::make_unique<LivePlatform>(screenOptions);
}

}  // namespace vd
