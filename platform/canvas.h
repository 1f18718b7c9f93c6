#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/bitmap.h"
#include "platform/font.h"
#include "platform/gif_animation.h"

namespace vd {

enum class PenMode { copy, xorPen };
enum class BrushStyle { solid, clear };

struct Pen {
  Colour colour = colours::black;
  int width = 1;
  PenMode mode = PenMode::copy;
};

struct Brush {
  Colour colour = colours::white;
  BrushStyle style = BrushStyle::solid;
};

struct CanvasState;  // the platform's drawing state of a canvas

// Drawing onto a bitmap, as the original platform's canvas does it. Coordinates are relative to
// the origin (0, 0 for a control's own bitmap; the control's place when painting the window) and
// everything is clipped to the clip rectangle. Texts are code page 1250.
class Canvas {
 public:
  explicit Canvas(Bitmap& target);
  Canvas(Bitmap& target, Point origin, Rect clip);  // clip in target coordinates
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  Pen pen;
  Brush brush;
  Font font;

  // The bitmap drawn into, the origin in its coordinates and the clip rectangle.
  Bitmap& target() const;
  Point origin() const;
  Rect clip() const;

  // Draws a picture with its top-left corner at (x, y); its alpha blends it over what is there.
  void draw(int x, int y, const Bitmap& picture);
  // Draws a picture as an opaque bitmap: its colours replace what is there, its alpha is ignored.
  void drawOpaque(int x, int y, const Bitmap& picture);
  // Draws a picture opaquely but leaves out the pixels of exactly `transparentColour`.
  void drawTransparent(int x, int y, const Bitmap& picture, Colour transparentColour);
  // Copies the `source` rectangle of `picture` onto `dest` here, colours and alpha unchanged,
  // stretching when the sizes differ.
  void copyRect(Rect dest, const Bitmap& picture, Rect source);
  // Fills with the brush colour (a clear brush fills nothing).
  void fillRect(Rect r);
  Colour pixel(int x, int y) const;
  void setPixel(int x, int y, Colour c);
  void moveTo(int x, int y);
  void lineTo(int x, int y);  // draws with the pen, without the end point
  // An outline with the pen, filled with the brush; the right and bottom edges are exclusive.
  void rectangle(Rect r);
  // Draws the text with its cell's top-left at (x, y); the background is filled with the brush
  // unless the brush is clear.
  void textOut(int x, int y, std::string_view text);
  // Draws the characters at (x, y) with the given advance of each character (per character, in
  // pixels), without background.
  void textOutAdvances(int x, int y, std::string_view text, const std::vector<int>& advances);
  Size textExtent(std::string_view text) const;

 private:
  std::unique_ptr<CanvasState> impl_;
};

// Text measurement without a canvas.
Size textExtent(const Font& font, std::string_view text);
// The cumulative extent of every character: entry i is the width of the first i + 1 characters.
std::vector<int> characterExtents(const Font& font, std::string_view text);

}  // namespace vd
