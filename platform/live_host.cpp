#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QScreen>
#include <QTimer>
#include <QToolTip>
#include <QTouchEvent>
#include <QWidget>
#include <algorithm>
#include <climits>
#include <cmath>
#include <optional>

#include "platform/gui.h"
#include "platform/live_platform.h"
#include "platform/screen_fit.h"
#include "platform/text_encoding.h"
#include "platform/touch_gestures.h"
#include "platform/window.h"

// The live host: a frameless widget that shows the window's picture at the screen's factor (or
// on the whole screen), feeds it the mouse and touch mapped back to page pixels, wakes the
// scheduler when a timer is due and follows the window's state (position, stay on top,
// minimised, closed). F11 switches full screen on and off; Escape leaves it.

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

QRect qRectOf(Rect r) {
  return QRect(r.left, r.top, r.width(), r.height());
}

Rect rectOf(const QRect& r) {
  return Rect{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

Rect grown(Rect r, int by) {
  return Rect{r.left - by, r.top - by, r.right + by, r.bottom + by};
}

// Mouse input the window system made up from a touch: the touch itself is followed instead.
bool fromTouch(const QMouseEvent* e) {
  return e->device() && e->device()->type() == QInputDevice::DeviceType::TouchScreen;
}

class HostWidget : public QWidget {
 public:
  HostWidget(Window& window, Platform& platform)
      : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint),
        window_(window),
        platform_(platform),
        touch_(window, platform.scheduler()) {
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_AcceptTouchEvents);
    setFocusPolicy(Qt::StrongFocus);
    window_.onInvalidate = [this] { update(); };
    window_.onInvalidateArea = [this](Rect r) { updatePageArea(r); };
    platform_.scheduler().onChanged = [this] { armScheduler(); };
    if (auto* live = dynamic_cast<LivePlatform*>(&platform_)) {
      desktop_ = live->desktopFit();
      options_ = live->screenOptions();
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

  // Shows the window, on the whole screen when asked to.
  void start() {
    if (options_.fullScreen) {
      setFullScreen(true);
    } else {
      show();
    }
  }

 protected:
  // Composes only what needs repainting (a playing movie repaints just its rectangle), shown at
  // the screen's factor; what lies beside the page is black.
  void paintEvent(QPaintEvent* e) override {
    const PixelMap view = pageView();
    const Rect page{0, 0, window_.width(), window_.height()};
    QPainter painter(this);
    painter.setClipRegion(e->region());
    for (const QRect& r : e->region().subtracted(QRegion(qRectOf(view.toScreen(page))))) {
      painter.fillRect(r, Qt::black);
    }
    const Rect area = intersection(grown(view.toPage(rectOf(e->rect())), smoothMargin()), page);
    if (area.empty()) return;
    window_.render(frame_, area);
    const QImage image(reinterpret_cast<const uchar*>(frame_.data()), frame_.width(),
                       frame_.height(), frame_.width() * 4, QImage::Format_RGB32);
    const double f = view.factor;
    const QRectF target(view.origin.x + area.left * f, view.origin.y + area.top * f,
                        area.width() * f, area.height() * f);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, !pixelExactOnDevice());
    painter.drawImage(target, image, QRectF(qRectOf(area)));
  }

  void mousePressEvent(QMouseEvent* e) override {
    if (fromTouch(e)) return;
    ignoreRelease_ = false;
    shownAgain();
    if (const auto b = buttonOf(e->button())) window_.mouseDown(pageOf(e->position()), *b);
    afterInput();
  }

  void mouseMoveEvent(QMouseEvent* e) override {
    if (fromTouch(e)) return;
    shownAgain();
    window_.mouseMove(pageOf(e->position()));
    afterInput();
  }

  void mouseReleaseEvent(QMouseEvent* e) override {
    if (fromTouch(e)) return;
    if (ignoreRelease_ && e->button() == Qt::LeftButton) {
      ignoreRelease_ = false;
      return;
    }
    if (const auto b = buttonOf(e->button())) window_.mouseUp(pageOf(e->position()), *b);
    afterInput();
  }

  bool event(QEvent* e) override {
    switch (e->type()) {
      case QEvent::TouchBegin:
      case QEvent::TouchUpdate:
      case QEvent::TouchEnd:
        followTouch(static_cast<QTouchEvent*>(e));
        return true;
      case QEvent::TouchCancel:
        touch_.cancel();
        touchId_.reset();
        afterInput();
        return true;
      default:
        return QWidget::event(e);
    }
  }

  void keyPressEvent(QKeyEvent* e) override {
    if (e->key() == Qt::Key_F11) {
      setFullScreen(!fullScreen_);
    } else if (e->key() == Qt::Key_Escape && fullScreen_) {
      setFullScreen(false);
    } else {
      QWidget::keyPressEvent(e);
    }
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
    if (e->type() == QEvent::WindowStateChange) {
      if (!isMinimized()) shownAgain();
      // The window system took the window out of full screen by itself.
      if (fullScreen_ && !isFullScreen()) setFullScreen(false);
    }
    QWidget::changeEvent(e);
  }

  void resizeEvent(QResizeEvent* e) override {
    QWidget::resizeEvent(e);
    update();
  }

 private:
  // How the page lies on the widget: at the window's factor, or centred on the full screen.
  PixelMap pageView() const {
    if (!fullScreen_) return PixelMap{desktop_.map.factor, Point{}};
    return fullScreenView(Size{width(), height()}, Size{window_.width(), window_.height()},
                          options_.scale);
  }

  Point pageOf(const QPointF& p) const { return pageView().toPage(p.x(), p.y()); }

  // Whether every page pixel is a whole square of the screen's own pixels.
  bool pixelExactOnDevice() const {
    const double f = pageView().factor * devicePixelRatioF();
    return f >= 1 && f == std::floor(f);
  }

  // Smooth scaling blends neighbouring page pixels: repaints reach a little further.
  int smoothMargin() const { return pixelExactOnDevice() ? 0 : 2; }

  // The first finger down is followed until it lifts; others are ignored.
  void followTouch(QTouchEvent* e) {
    e->accept();
    for (const QEventPoint& p : e->points()) {
      if (!touchId_ && p.state() == QEventPoint::Pressed && !touch_.touching()) {
        touchId_ = p.id();
      }
      if (touchId_ != p.id()) continue;
      const QPointF at = p.position();
      switch (p.state()) {
        case QEventPoint::Pressed:
          shownAgain();
          touch_.begin(at.x(), at.y(), pageOf(at));
          break;
        case QEventPoint::Updated:
          touch_.move(at.x(), at.y(), pageOf(at));
          break;
        case QEventPoint::Released:
          touch_.end(pageOf(at));
          touchId_.reset();
          break;
        default:
          break;
      }
    }
    afterInput();
  }

  // Full screen shows the page on the whole screen; leaving it puts the window back where it was
  // (moves of the window meanwhile do not count).
  void setFullScreen(bool on) {
    if (on == fullScreen_) return;
    fullScreen_ = on;
    if (on) {
      placeBefore_ = Point{window_.left(), window_.top()};
      setMinimumSize(0, 0);
      setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
      showFullScreen();
      // Without a window manager nobody else makes the window cover the screen.
      if (QScreen* shownOn = screen()) setGeometry(shownOn->geometry());
    } else {
      window_.setBounds(placeBefore_.x, placeBefore_.y, window_.width(), window_.height());
      showNormal();
      syncWindowState();
    }
    update();
  }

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

  // Repaints what shows a rectangle of the page (page pixels), at the window's scale.
  void updatePageArea(Rect r) { update(qRectOf(pageView().toScreen(grown(r, smoothMargin())))); }

  void everyFrame() {
    for (const Rect& r : window_.animatedAreas()) updatePageArea(r);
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
    const PixelMap view = pageView();
    const Point at = view.toScreen(p);
    // An enlarged page has its tooltips enlarged alike.
    QFont font = QToolTip::font();
    font.setPointSizeF(hintFontPoints * std::max(1.0, view.factor));
    QToolTip::setFont(font);
    QToolTip::showText(mapToGlobal(QPoint(at.x, at.y)), QString::fromStdString(cp1250ToUtf8(hint)),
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
    if (!fullScreen_) {
      const Rect shown = pageView().toScreen(Rect{0, 0, window_.width(), window_.height()});
      if (size() != QSize(shown.width(), shown.height())) {
        setFixedSize(shown.width(), shown.height());
      }
      const Point at = desktop_.map.toScreen(Point{window_.left(), window_.top()});
      if (pos() != QPoint(at.x, at.y)) move(at.x, at.y);
    }
    if (window_.minimized && !minimizing_) {
      minimizing_ = true;
      showMinimized();
    }
  }

  Window& window_;
  Platform& platform_;
  TouchGestures touch_;
  std::optional<int> touchId_;
  DesktopFit desktop_{PixelMap{}, pageSize};
  ScreenOptions options_;
  bool fullScreen_ = false;
  Point placeBefore_;  // the window's place before full screen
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
  HostWidget host(window, livePlatform);
  host.start();
  return QApplication::exec();
}

}  // namespace vd
