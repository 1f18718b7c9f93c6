#pragma once

#include <memory>
#include <string>

#include "platform/controls.h"
#include "platform/platform.h"

namespace vd {

// The main window: borderless, a fixed client area, the root of every control. It composes the
// picture of itself and routes mouse input to its controls as the original platform does:
// - a press goes to the topmost visible and enabled control under the pointer (disabled graphic
//   controls let it through to what lies beneath; a hidden control never gets input);
// - from a press until the release, the pressed control captures the mouse: moves and the release
//   go to it in its own coordinates, even outside its bounds;
// - a left press and release give mouse-down, click (only when released inside), mouse-up; other
//   buttons give mouse-down and mouse-up only;
// - mouse-enter and mouse-leave fire once each as the pointer comes over a control and leaves it.
// While the window is disabled it takes no mouse input at all.
class Window : public Container {
 public:
  explicit Window(Platform& platform);
  ~Window() override;

  Platform& platform() const { return platform_; }

  // Creates a control inside `parent` (the window when null), on top of its kind, visible.
  template <class T>
  std::shared_ptr<T> create(Container* parent = nullptr) {
    auto c = std::shared_ptr<T>(new T());
    adopt(c, parent ? *parent : *this);
    return c;
  }
  // Removes the control (and what lies inside it) from the window; it is freed once nothing
  // holds it any more (an event being delivered to it keeps it alive until it returns).
  void destroy(Control& control);

  std::string caption;  // code page 1250
  Colour colour = colours::silver;
  Font font;  // the default font of the window
  bool stayOnTop = false;
  bool minimized = false;
  bool closed = false;  // closing the window ends the program

  // Mouse input in window coordinates.
  void mouseDown(Point p, MouseButton button);
  void mouseMove(Point p);
  void mouseUp(Point p, MouseButton button);
  // The window system took a held button away (a touch it cancelled): the button goes up as
  // without a click.
  void mouseCancelled(Point p, MouseButton button);
  // The pointer left the window: the control under it gets its mouse-leave.
  void mouseLeft();
  Point pointer() const { return pointer_; }
  ShiftState buttonsHeld() const { return held_; }
  // Posts a release and a fresh left press at the pointer, as injected input would arrive: the
  // release goes to the control holding the capture, the press to what now lies under the
  // pointer, which then receives the ongoing moves.
  void repressMouse();

  // The control that a press at `p` would reach (the window itself when no child takes it).
  Control* controlAt(Point p);
  Control* captured() const { return captured_.get(); }
  Control* hovered() const { return hovered_.get(); }
  // The cursor to show at the pointer: the application's cursor unless standard, else the first
  // non-standard cursor from the control under the pointer up to the window.
  Cursor effectiveCursor();
  // The tooltip at the pointer (code page 1250): the hint of the control under it when its hint
  // display is on.
  std::string hintAtPointer();
  // Whether a showing picture animates a GIF (the live host repaints regularly while it does).
  bool animating();
  // The rectangles (window coordinates) of the showing pictures whose GIF changes frames: what a
  // live window repaints for the animation.
  std::vector<Rect> animatedAreas();

  // Composes the client area (width x height) into `target`.
  void render(Bitmap& target);
  // Composes only `area` (window coordinates) into `target`, which keeps the rest of an earlier
  // picture; a target of another size is composed whole.
  void render(Bitmap& target, Rect area);
  // Called when something visible changed (the live host schedules a repaint).
  std::function<void()> onInvalidate;
  void invalidateAll();
  // Called when only `area` (window coordinates) changed; without it the whole window repaints.
  std::function<void(Rect area)> onInvalidateArea;
  void invalidateArea(Rect area);

 protected:
  void paintBackground(Canvas& canvas) override;

 private:
  friend class Control;
  void adopt(std::shared_ptr<Control> control, Container& parent);
  void forget(Control& control);
  void deliver(const std::shared_ptr<Control>& target, const std::function<void(Control&)>& fn);
  void updateHover();
  // A control as a shared pointer (the window itself without ownership).
  std::shared_ptr<Control> hold(Control* control);
  void repress();
  Platform& platform_;
  Point pointer_;
  ShiftState held_;
  std::shared_ptr<Control> captured_;
  std::shared_ptr<Control> hovered_;
  std::shared_ptr<Control> clickTarget_;  // the control the left button went down on
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);  // for posted work
};

}  // namespace vd
