#pragma once

#include "platform/geometry.h"

// How the live window shows the page on a screen. The page keeps its own pixels for everything
// the title and the automation see (positions, dumps, scripts, screenshots); only the window on
// the screen shows it enlarged or reduced.

namespace vd {

// The window's client area as titles lay out their pages.
constexpr Size pageSize{1024, 768};

// What the user asked for on the command line.
struct ScreenOptions {
  int scale = 0;            // screen pixels per page pixel; 0 fits the page to the screen
  bool fullScreen = false;  // start in full screen
};

// A page shown `factor` times enlarged with its top-left corner at `origin` (screen pixels).
// A screen point lies over the page pixel that contains it.
struct PixelMap {
  double factor = 1;
  Point origin;

  // The page pixel under a screen point (outside the page when the point is).
  Point toPage(double x, double y) const;
  // Where the top-left corner of a page pixel shows on the screen.
  Point toScreen(Point page) const;
  // The screen pixels that show some part of a page area.
  Rect toScreen(Rect page) const;
  // The page pixels that some part of a screen area shows.
  Rect toPage(Rect screen) const;
  // Whether every page pixel is a whole square of screen pixels.
  bool pixelExact() const;
};

// The screen as the page sees it: its size in page pixels, and how a place given in page pixels
// (the window's left and top) lies on the real screen.
struct DesktopFit {
  PixelMap map;
  Size screen;
};

// The window's factor on a screen whose free area (without panels and task bars) is `available`:
// a forced `scale`, else the largest whole factor whose page fits, else the page reduced smoothly
// to fit.
double windowFactor(Size available, Size page, int scale);

// The screen in page pixels for a window at the factor above. A window at factor 1 sees the whole
// screen as it is; an enlarged or reduced one sees the free area, so that a page placed inside
// what it sees lies wholly inside the free area.
DesktopFit desktopFit(Rect screen, Rect available, Size page, int scale);

// The page on a full screen: at a forced `scale`, else as large as fits, centred, the rest black.
PixelMap fullScreenView(Size screen, Size page, int scale);

}  // namespace vd
