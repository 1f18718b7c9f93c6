/*
 * Paints the page furniture shared by the backgrounds: a white fade behind the page title, the
 * navigation band from y = 706 down, light rounded plates and dashed outlines. pageFrame includes
 * navigationBand.
 */
#include <algorithm>

#include "tools/demo_title/landscape.h"
#include "tools/demo_title/page_backgrounds.h"

namespace vd::demo {

namespace {

constexpr int kTitleBand = 64;
constexpr int kStripTop = 706;

}  // namespace

void navigationBand(Raster& r) {
  r.fillRect(0, kStripTop, r.width(), r.height(), {rgb(246, 242, 226), 235});
  r.fillRect(0, kStripTop, r.width(), kStripTop + 2, {rgb(150, 130, 90)});
}

void pageFrame(Raster& r) {
  for (int y = 0; y < kTitleBand; ++y) {
    // Alpha falls from 170 at y = 0 to 2 at y = 63.
    const int alpha = 170 * (kTitleBand - y) / kTitleBand;
    r.fillRect(0, y, r.width(), y + 1, {colours::white, alpha});
  }
  navigationBand(r);
}

void plate(Raster& r, double left, double top, double right, double bottom, int alpha) {
  r.fillPolygon(roundedRect(left, top, right, bottom, 10), {rgb(255, 253, 245), alpha});
}

// 4-pixel dashes every 8 pixels; std::min cuts the last dash at the far edge.
void dashedFrame(Raster& r, double left, double top, double right, double bottom, Colour colour) {
  const Paint p{colour};
  for (double x = left; x < right; x += 8) {
    r.fillRect(x, top, std::min(x + 4, right), top + 1, p);
    r.fillRect(x, bottom - 1, std::min(x + 4, right), bottom, p);
  }
  for (double y = top; y < bottom; y += 8) {
    r.fillRect(left, y, left + 1, std::min(y + 4, bottom), p);
    r.fillRect(right - 1, y, right, std::min(y + 4, bottom), p);
  }
}

}  // namespace vd::demo
