#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/bitmap.h"
#include "platform/canvas.h"
#include "platform/font.h"
#include "platform/geometry.h"
#include "platform/gif_animation.h"

namespace vd {

class Container;
class Window;

enum class MouseButton { left, right, middle };
enum class Cursor { standard, hand, hourglass };

// Which buttons and keys are held during a mouse event.
struct ShiftState {
  bool left = false;
  bool right = false;
  bool middle = false;
};

// A replaceable event handler of a control, with the name of the routine it runs (state dumps
// show it; a handler made from a bare function has no name). Assigning nullptr clears it.
template <class Fn>
class Handler {
 public:
  Handler() = default;
  Handler(std::nullptr_t) {}
  template <class F>
  requires(!std::is_same_v<std::remove_cvref_t<F>, Handler> && std::is_constructible_v<Fn, F>)
      Handler(F&& fn)
      : fn_(std::forward<F>(fn)) {}
  Handler(std::string name, Fn fn)
      : name_(fn ? std::move(name) : std::string()), fn_(std::move(fn)) {}

  explicit operator bool() const { return static_cast<bool>(fn_); }
  const std::string& name() const { return name_; }
  template <class... Args>
  void operator()(Args&&... args) const {
    fn_(std::forward<Args>(args)...);
  }

 private:
  std::string name_;
  Fn fn_;
};

using NotifyHandler = Handler<std::function<void(class Control&)>>;
using MouseHandler =
    Handler<std::function<void(class Control&, MouseButton, ShiftState, int x, int y)>>;
using MoveHandler = Handler<std::function<void(class Control&, ShiftState, int x, int y)>>;

// A control of the window. Graphic controls (pictures, labels) are painted onto their parent and
// hit-tested by it; windowed controls (panels, movies, edit fields, buttons) lie above every
// graphic control of the same parent. Controls are created and destroyed through their Window.
class Control : public std::enable_shared_from_this<Control> {
 public:
  virtual ~Control();
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  virtual bool windowed() const = 0;

  int left() const { return bounds_.left; }
  int top() const { return bounds_.top; }
  int width() const { return bounds_.width(); }
  int height() const { return bounds_.height(); }
  Rect bounds() const { return bounds_; }  // in the parent's coordinates
  void setLeft(int v) { setBounds(v, top(), width(), height()); }
  void setTop(int v) { setBounds(left(), v, width(), height()); }
  void setWidth(int v) { setBounds(left(), top(), v, height()); }
  void setHeight(int v) { setBounds(left(), top(), width(), v); }
  virtual void setBounds(int left, int top, int width, int height);

  bool visible() const { return visible_; }
  void setVisible(bool v);
  void show() { setVisible(true); }
  void hide() { setVisible(false); }
  bool enabled() const { return enabled_; }
  void setEnabled(bool v);

  // Puts the control on top of the controls of its own kind (graphic or windowed) in its parent.
  void bringToFront();
  Container* parent() const { return parent_; }
  // Moves the control into another container, on top of its kind there.
  void setParent(Container& newParent);
  Window* window() const { return window_; }
  // The control's top-left corner in window coordinates.
  Point windowOrigin() const;
  // Visible itself and all its parents.
  bool showing() const;

  int tag = 0;
  std::string hint;  // code page 1250
  bool showHint = false;
  Cursor cursor = Cursor::standard;

  NotifyHandler onClick;
  MouseHandler onMouseDown;
  MouseHandler onMouseUp;
  MoveHandler onMouseMove;
  NotifyHandler onMouseEnter;
  NotifyHandler onMouseLeave;

  // Paints the control; the canvas origin is the control's top-left, clipped to its bounds.
  virtual void paint(Canvas& canvas) = 0;

 protected:
  Control() = default;
  // A control created at run time has the size the platform gives new controls of its kind.
  explicit Control(Size initialSize) : bounds_{0, 0, initialSize.width, initialSize.height} {}
  void invalidate();
  // What the control itself does with the mouse (in its own coordinates), before the handlers
  // bound to it run. Most controls do nothing; a movie works the buttons inside it.
  virtual void ownMouseDown(MouseButton, int /*x*/, int /*y*/) {}
  virtual void ownMouseMove(int /*x*/, int /*y*/) {}
  virtual void ownMouseUp(MouseButton, int /*x*/, int /*y*/) {}
  virtual void ownMouseLeave() {}
  // The control has been taken out of its window (it may live on elsewhere for a while).
  virtual void leftWindow() {}

 private:
  friend class Container;
  friend class Window;
  Rect bounds_;
  bool visible_ = true;
  bool enabled_ = true;
  Container* parent_ = nullptr;
  Window* window_ = nullptr;
};

class GraphicControl : public Control {
 public:
  bool windowed() const override { return false; }

 protected:
  using Control::Control;
};

// A picture: a bitmap drawn at its top-left, clipped to its size, never scaled; or a GIF that
// animates by itself; or a PNG blended by its alpha.
class PictureControl : public GraphicControl {
 public:
  PictureControl() : GraphicControl(Size{105, 105}) {}
  // The bitmap that canvas drawing goes into. A picture that has none yet gets a white one of
  // the control's size (the bitmap keeps its size when the control is resized later). A GIF or
  // PNG picture keeps showing its GIF or PNG.
  Bitmap& bitmap();
  bool hasBitmap() const { return hasBitmap_; }
  // Replaces the picture with a white bitmap of the given size.
  void setBitmapSize(int width, int height);
  // Draw into the bitmap with a canvas (creating the bitmap as above).
  Canvas canvas() { return Canvas(bitmap()); }
  // Draws the picture at the bitmap's corner, as canvas().draw(0, 0, picture) does. An opaque
  // picture of just the bitmap's size (the control's, for a picture without a bitmap
  // yet) shares its pixels, and no white bitmap is made first.
  void drawPicture(const Bitmap& picture);
  // The colour of a pixel of the bitmap (creating the bitmap as above).
  Colour pixel(int x, int y) { return ensureBitmap().colour(x, y); }

  // The picture becomes the GIF (animated from now on) or the PNG; the bitmap is dropped.
  void setGif(std::shared_ptr<const GifAnimation> gif);
  void setPng(Bitmap png);
  const GifAnimation* gif() const { return gif_.get(); }
  const Bitmap* png() const { return png_ ? &*png_ : nullptr; }
  // Back to an empty picture.
  void clearPicture();
  // Whether the picture is a GIF that still changes frames.
  bool animating() const;

  // With `transparent` on, pixels of exactly `transparentColour` are not painted.
  bool transparent = false;
  Colour transparentColour = colours::white;

  void paint(Canvas& canvas) override;

 private:
  Bitmap& ensureBitmap();
  long long gifElapsedMs() const;
  bool hasBitmap_ = false;
  Bitmap bitmap_;
  std::shared_ptr<const GifAnimation> gif_;
  long long gifStartMs_ = 0;
  std::optional<Bitmap> png_;
};

enum class Alignment { left, right, centre };
enum class Layout { top, middle, bottom };

// A text label. A transparent label paints no background; a disabled one draws its text embossed.
class LabelControl : public GraphicControl {
 public:
  LabelControl() : GraphicControl(Size{65, 17}) {}
  const std::string& caption() const { return caption_; }  // code page 1250
  void setCaption(std::string caption);
  const Font& font() const { return font_; }
  void setFont(const Font& font);
  bool autoSize() const { return autoSize_; }
  void setAutoSize(bool on);
  bool wordWrap() const { return wordWrap_; }
  void setWordWrap(bool on);
  Alignment alignment() const { return alignment_; }
  void setAlignment(Alignment a);
  Layout layout() const { return layout_; }
  void setLayout(Layout l);
  bool transparent() const { return transparent_; }
  void setTransparent(bool on);
  Colour colour = colours::silver;  // the background when not transparent

  void paint(Canvas& canvas) override;

 protected:
  // Draws the caption into `rect` (label coordinates) with the label's font; the platform's
  // paint calls it after painting the background. Labels that lay out text their own way
  // override it.
  virtual void doDrawText(Canvas& canvas, Rect rect);
  // Fits the size to the caption while automatic sizing is on; called when the caption, the font,
  // word wrap or automatic sizing change.
  virtual void adjustBounds();

 private:
  std::string caption_;
  Font font_;
  bool autoSize_ = true;
  bool wordWrap_ = false;
  Alignment alignment_ = Alignment::left;
  Layout layout_ = Layout::top;
  bool transparent_ = false;
};

// A windowed control that holds other controls: its graphic children are painted in creation
// order, its windowed children above them.
class Container : public Control {
 public:
  using Control::Control;
  bool windowed() const override { return true; }
  const std::vector<std::shared_ptr<Control>>& graphicChildren() const { return graphic_; }
  const std::vector<std::shared_ptr<Control>>& windowedChildren() const { return windowed_; }
  // Paints the container's own background, then its children.
  void paint(Canvas& canvas) override;

 protected:
  virtual void paintBackground(Canvas& canvas) = 0;

 private:
  friend class Control;
  friend class Window;
  void attach(std::shared_ptr<Control> child);
  std::shared_ptr<Control> detach(Control& child);
  std::vector<std::shared_ptr<Control>> graphic_;
  std::vector<std::shared_ptr<Control>> windowed_;
};

class Panel : public Container {
 public:
  Panel() : Container(Size{185, 41}) {}
  Colour colour = colours::buttonFace;
  bool bevel = true;
  std::string caption;

 protected:
  void paintBackground(Canvas& canvas) override;
};

class EditBox : public Control {
 public:
  EditBox() : Control(Size{121, 21}) {}
  bool windowed() const override { return true; }
  std::string text;  // code page 1250
  void paint(Canvas& canvas) override;
};

class PushButton : public Control {
 public:
  PushButton() : Control(Size{75, 25}) {}
  bool windowed() const override { return true; }
  std::string caption;  // code page 1250
  void paint(Canvas& canvas) override;
};

}  // namespace vd
