#pragma once

#include "platform/bitmap.h"
#include "tools/demo_title/raster.h"

namespace vd::demo {

// The page backgrounds, 1024 x 768. Each is drawn to the positions that defin1.htm gives the
// page's elements: plates behind texts, frames around examples, targets and the blank card.
constexpr int kPageWidth = 1024;
constexpr int kPageHeight = 768;

Bitmap menuBackground();
Bitmap navigationBackground();
Bitmap introBackground();
Bitmap formatsBackground();
Bitmap cutOutBackground();
Bitmap textsBackground();
Bitmap paragraphBackground();
Bitmap panelBackground();
Bitmap showHideBackground();
Bitmap flashBackground();

// Shared by the backgrounds: the band of the navigation strip at the bottom (from y = 706), and
// with it a light band behind the page title at the top.
void navigationBand(Raster& r);
void pageFrame(Raster& r);
// A light rounded plate that keeps texts readable over a picture.
void plate(Raster& r, double left, double top, double right, double bottom, int alpha = 200);
// A rectangle outline of 1-pixel dashes.
void dashedFrame(Raster& r, double left, double top, double right, double bottom, Colour colour);

}  // namespace vd::demo
