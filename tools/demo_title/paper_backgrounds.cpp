/*
 * Draws the paper-based page backgrounds. paper gives a warm gradient with faint leaves along the
 * bottom; each page adds pageFrame, then plates and white boxes at its own positions, drawn after
 * the frame so they cover its fades.
 */
#include <cmath>

#include "tools/demo_title/creatures.h"
#include "tools/demo_title/landscape.h"
#include "tools/demo_title/page_backgrounds.h"

namespace vd::demo {

namespace {

constexpr Colour kFrameColour = rgb(110, 130, 160);

Bitmap paper() {
  Bitmap b(kPageWidth, kPageHeight);
  Raster r(b);
  r.verticalGradient(0, kPageHeight, rgb(252, 249, 238), rgb(238, 231, 208));
  for (int i = 0; i < 6; ++i) {
    // Six leaves 190 pixels apart, alternating between y = 740 and 710, each turned 0.4 further.
    leaf(r, 60 + i * 190, 740 - (i % 2) * 30, 0.5, -0.6 + i * 0.4, rgb(214, 222, 190));
  }
  return b;
}

void whiteBox(Raster& r, double left, double top, double right, double bottom) {
  // A rectangle one pixel larger on every side, mostly covered, leaves a 1-pixel frame.
  r.fillRect(left - 1, top - 1, right + 1, bottom + 1, {kFrameColour});
  r.fillRect(left, top, right, bottom, {rgb(255, 255, 252)});
}

}  // namespace

Bitmap navigationBackground() {
  Bitmap b = paper();
  Raster r(b);
  leaf(r, 512, 360, 3, -0.5, rgb(226, 232, 204));
  pageFrame(r);
  return b;
}

Bitmap formatsBackground() {
  Bitmap b(kPageWidth, kPageHeight);
  Raster r(b);
  constexpr int kSquare = 24;
  for (int y = 0; y < kPageHeight; y += kSquare) {
    for (int x = 0; x < kPageWidth; x += kSquare) {
      // x and y are multiples of 24, so (x + y) / 24 has the parity of column plus row: a
      // checkerboard.
      const bool dark = ((x + y) / kSquare) % 2 == 1;
      r.fillRect(x, y, x + kSquare, y + kSquare, {dark ? rgb(208, 218, 234) : rgb(238, 242, 248)});
    }
  }
  pageFrame(r);
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 5; ++col) {
      // Five columns 196 apart, the last ending at 994; rows at 70, 290, 510, so the lowest plate
      // ends at 696, above the strip.
      const double x = 30 + col * 196;
      const double y = 70 + row * 220;
      dashedFrame(r, x, y, x + 180, y + 140, kFrameColour);
      plate(r, x, y + 142, x + 180, y + 186, 225);
    }
  }
  return b;
}

Bitmap textsBackground() {
  Bitmap b = paper();
  Raster r(b);
  pageFrame(r);
  plate(r, 28, 70, 996, 284, 170);
  // Three boxes 300 wide with 22-pixel gaps, the last ending at 984.
  for (const int x : {40, 362, 684}) whiteBox(r, x, 300, x + 300, 390);
  whiteBox(r, 40, 412, 984, 522);
  plate(r, 28, 532, 996, 690, 170);
  return b;
}

Bitmap paragraphBackground() {
  Bitmap b = paper();
  Raster r(b);
  pageFrame(r);
  whiteBox(r, 40, 70, 500, 556);
  whiteBox(r, 530, 70, 990, 290);
  whiteBox(r, 530, 306, 990, 560);
  plate(r, 530, 576, 990, 690, 200);
  return b;
}

}  // namespace vd::demo
