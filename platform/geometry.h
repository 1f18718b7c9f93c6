#pragma once

#include <cstdint>

namespace vd {

// A colour as the title writes it: 24 bits with red in the lowest byte, then green, then blue.
using Colour = std::uint32_t;

constexpr Colour rgb(int r, int g, int b) {
  return static_cast<Colour>((r & 0xff) | ((g & 0xff) << 8) | ((b & 0xff) << 16));
}
constexpr int redOf(Colour c) {
  return c & 0xff;
}
constexpr int greenOf(Colour c) {
  return (c >> 8) & 0xff;
}
constexpr int blueOf(Colour c) {
  return (c >> 16) & 0xff;
}

namespace colours {
constexpr Colour black = rgb(0, 0, 0);
constexpr Colour white = rgb(255, 255, 255);
constexpr Colour silver = rgb(192, 192, 192);
constexpr Colour buttonFace = rgb(240, 240, 240);
constexpr Colour buttonHighlight = rgb(255, 255, 255);
constexpr Colour buttonShadow = rgb(160, 160, 160);
constexpr Colour windowBackground = rgb(255, 255, 255);
}  // namespace colours

struct Point {
  int x = 0;
  int y = 0;
  friend bool operator==(const Point&, const Point&) = default;
};

struct Size {
  int width = 0;
  int height = 0;
  friend bool operator==(const Size&, const Size&) = default;
};

// A rectangle whose right and bottom edges are exclusive.
struct Rect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  int width() const { return right - left; }
  int height() const { return bottom - top; }
  bool contains(Point p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }
  bool empty() const { return right <= left || bottom <= top; }
  Rect translated(int dx, int dy) const { return {left + dx, top + dy, right + dx, bottom + dy}; }
  friend bool operator==(const Rect&, const Rect&) = default;
};

// The part that two rectangles share (empty when they do not meet).
constexpr Rect intersection(const Rect& a, const Rect& b) {
  return {a.left > b.left ? a.left : b.left, a.top > b.top ? a.top : b.top,
          a.right < b.right ? a.right : b.right, a.bottom < b.bottom ? a.bottom : b.bottom};
}

}  // namespace vd
