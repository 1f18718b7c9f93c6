#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QImage>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>
#include <QToolTip>
#include <QWidget>
#include <algorithm>
#include <climits>
#include <optional>

#include "platform/gui.h"
#include "platform/live_platform.h"
#include "platform/text_encoding.h"
#include "platform/window.h"

// The live host: a frameless widget that shows the window's picture, feeds it the mouse, wakes
// the scheduler when a timer is due and follows the window's state (position, stay on top,
// minimised, closed).

namespace vd {
namespace {

constexpr int hintPauseMs = 300;
constexpr int hintShownMs = 10000;
constexpr int hintFontPoints = 14;
constexpr int animationFrameMs = 33;

std::optional<MouseButton> buttonOf(Qt::MouseButton b) {
  switch (b) {
    case Qt::LeftButton:
      return MouseButton::left;
    case Qt::RightButton:
      return MouseButton::right;
    case Qt::MiddleButton:
      return MouseButton::middle;
    default:
      return std::nullopt;
  }
}

Qt::CursorShape shapeOf(Cursor c) {
  switch (c) {
    case Cursor::hand:
      return Qt::PointingHandCursor;
    case Cursor::hourglass:
      return Qt::WaitCursor;
    case Cursor::standard:
      break;
  }
  return Qt::ArrowCursor;
}

Point pointOf(const QMouseEvent* e) {
  const QPoint p = e->position().toPoint();
  return Point{p.x(), p.y()};
}

class HostWidget : public QWidget {
 public:
  HostWidget(Window& window, Platform& platform)
      : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint),
        window_(window),
        platform_(platform) {
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    window_.onInvalidate = [this] { update(); };
    window_.onInvalidateArea = [this](Rect r) { update(r.left, r.top, r.width(), r.height()); };
    platform_.scheduler().onChanged = [this] { armScheduler(); };
    if (auto* live = dynamic_cast<LivePlatform*>(&platform_)) {
      live->host = this;
      live->cursorChanged = [this] { updateCursor(); };
      live->systemMoveStarted = [this] { endPressForSystemMove(); };
    }
    tickTimer_.setSingleShot(true);
    tickTimer_.setTimerType(Qt::PreciseTimer);
    connect(&tickTimer_, &QTimer::timeout, this, [this] { tick(); });
    hintTimer_.setSingleShot(true);
    connect(&hintTimer_, &QTimer::timeout, this, [this] { showHint(); });
    connect(&frameTimer_, &QTimer::timeout, this, [this] { everyFrame(); });
    frameTimer_.start(animationFrameMs);
    syncWindowState();
    armScheduler();
  }

  ~HostWidget() override {
    window_.onInvalidate = nullptr;
    window_.onInvalidateArea = nullptr;
    platform_.scheduler().onChanged = nullptr;
    if (auto* live = dynamic_cast<LivePlatform*>(&platform_)) {
      live->cursorChanged = nullptr;
      live->systemMoveStarted = nullptr;
    }
  }

 protected:
  // Composes only what needs repainting (a playing movie repaints just its rectangle).
  void paintEvent(QPaintEvent* e) override {
    const QRect r = e->rect();
    window_.render(frame_, Rect{r.left(), r.top(), r.right() + 1, r.bottom() + 1});
    const QImage image(reinterpret_cast<const uchar*>(frame_.data()), frame_.width(),
                       frame_.height(), frame_.width() * 4, QImage::Format_RGB32);
    QPainter(this).drawImage(r.topLeft(), image, r);
  }

  void mousePressEvent(QMouseEvent* e) override {
    ignoreRelease_ = false;
    shownAgain();
    if (const auto b = buttonOf(e->button())) window_.mouseDown(pointOf(e), *b);
    afterInput();
  }

  void mouseMoveEvent(QMouseEvent* e) override {
    shownAgain();
    window_.mouseMove(pointOf(e));
    afterInput();
  }

  void mouseReleaseEvent(QMouseEvent* e) override {
    if (ignoreRelease_ && e->button() == Qt::LeftButton) {
      ignoreRelease_ = false;
      return;
    }
    if (const auto b = buttonOf(e->button())) window_.mouseUp(pointOf(e), *b);
    afterInput();
  }

  void leaveEvent(QEvent*) override {
    window_.mouseLeft();
    hintControl_ = nullptr;
    hintTimer_.stop();
    QToolTip::hideText();
  }

  void closeEvent(QCloseEvent* e) override {
    window_.closed = true;
    e->accept();
    syncWindowState();
  }

  void changeEvent(QEvent* e) override {
    if (e->type() == QEvent::WindowStateChange && !isMinimized()) shownAgain();
    QWidget::changeEvent(e);
  }

 private:
  void afterInput() {
    syncWindowState();
    updateCursor();
    followHint();
  }

  // The window system moves the window now and keeps the release to itself, so the press ends
  // here for the controls; a release that still arrives later belongs to no press.
  void endPressForSystemMove() {
    QTimer::singleShot(0, this, [this] {
      if (!window_.buttonsHeld().left) return;
      ignoreRelease_ = true;
      window_.mouseUp(window_.pointer(), MouseButton::left);
      afterInput();
    });
  }

  // The window is on the screen again after a minimise: restored by the user, which some window
  // systems (Wayland) do not report but the mouse over the window shows.
  void shownAgain() {
    if (!minimizing_) return;
    minimizing_ = false;
    window_.minimized = false;
  }

  void tick() {
    platform_.runEntry([this] { platform_.scheduler().tickNext(); });
    syncWindowState();
    updateCursor();
    armScheduler();
  }

  void armScheduler() {
    const auto due = platform_.scheduler().nextDue();
    if (!due) {
      tickTimer_.stop();
      return;
    }
    const long long delay = std::max(0LL, *due - platform_.clock().nowMs());
    tickTimer_.start(static_cast<int>(std::min<long long>(delay, INT_MAX)));
  }

  void everyFrame() {
    for (const Rect& r : window_.animatedAreas()) update(r.left, r.top, r.width(), r.height());
    syncWindowState();
    updateCursor();
  }

  void updateCursor() {
    const Qt::CursorShape shape = shapeOf(window_.effectiveCursor());
    if (cursor().shape() != shape) setCursor(shape);
  }

  // A tooltip appears once the pointer has rested over a control with a hint for a moment.
  void followHint() {
    const Control* now = window_.controlAt(window_.pointer());
    if (now == hintControl_) return;
    hintControl_ = now;
    QToolTip::hideText();
    hintTimer_.start(hintPauseMs);
  }

  void showHint() {
    const std::string hint = window_.hintAtPointer();
    if (hint.empty()) return;
    const Point p = window_.pointer();
    QToolTip::showText(mapToGlobal(QPoint(p.x, p.y)), QString::fromStdString(cp1250ToUtf8(hint)),
                       this, QRect(), hintShownMs);
  }

  void syncWindowState() {
    if (window_.closed) {
      if (!closing_) {
        closing_ = true;
        hide();
        QCoreApplication::exit(0);
      }
      return;
    }
    if (window_.stayOnTop != stayOnTop_) {
      stayOnTop_ = window_.stayOnTop;
      setWindowFlag(Qt::WindowStaysOnTopHint, stayOnTop_);
      show();
    }
    const QString title = QString::fromStdString(cp1250ToUtf8(window_.caption));
    if (windowTitle() != title) setWindowTitle(title);
    if (size() != QSize(window_.width(), window_.height())) {
      setFixedSize(window_.width(), window_.height());
    }
    if (pos() != QPoint(window_.left(), window_.top())) move(window_.left(), window_.top());
    if (window_.minimized && !minimizing_) {
      minimizing_ = true;
      showMinimized();
    }
  }

  Window& window_;
  Platform& platform_;
  Bitmap frame_;
  QTimer tickTimer_;
  QTimer hintTimer_;
  QTimer frameTimer_;
  const Control* hintControl_ = nullptr;
  bool stayOnTop_ = false;
  bool closing_ = false;
  bool ignoreRelease_ = false;
  bool minimizing_ = false;  // minimised on the player's request and not yet seen again
};

}  // namespace

int runLive(Window& window, Platform& livePlatform) {
  if (!window.caption.empty()) {
    QGuiApplication::setApplicationDisplayName(
        QString::fromStdString(cp1250ToUtf8(window.caption)));
  }
  QFont hintFont = QToolTip::font();
  hintFont.setPointSize(hintFontPoints);
  QToolTip::setFont(hintFont);
  HostWidget host(window, livePlatform);
  host.show();
  return QApplication::exec();
}

}  // namespace vd
