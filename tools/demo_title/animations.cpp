/*
 * Builds the looping frame lists for four animated creatures. The shared template `frames` makes
 * `count` transparent bitmaps, hands each one to a drawing lambda through a Raster together with
 * its phase, and pairs the bitmap with one fixed delay. Each public function only picks the size,
 * frame count, delay and creature call, and `bob` lifts the creature up and down once per cycle.
 */
#include "tools/demo_title/animations.h"

#include <cmath>
#include <numbers>

#include "tools/demo_title/creatures.h"
#include "tools/demo_title/picture_finishing.h"

namespace vd::demo {

namespace {

template <class Draw>
std::vector<GifFrame> frames(int width, int height, int count, int delayCs, Draw draw) {
  std::vector<GifFrame> out;
  for (int i = 0; i < count; ++i) {
    Bitmap b = transparentBitmap(width, height);
    Raster r(b);
    // The phase runs 0, 1/count, … up to (count - 1)/count and never reaches 1, so the first
    // picture is not repeated at the end of the loop; with 4 frames it is 0, 0.25, 0.5 and 0.75.
    draw(r, static_cast<double>(i) / count);
    out.push_back({std::move(b), delayCs});
  }
  return out;
}

// One sine wave per cycle: with amount 5, phase 0.25 gives +5, phase 0.75 gives -5, and phases 0
// and 0.5 give 0.
double bob(double phase, double amount) {
  return amount * std::sin(phase * 2 * std::numbers::pi);
}

}  // namespace

std::vector<GifFrame> butterflyFrames() {
  return frames(160, 120, 6, 12, [](Raster& r, double phase) {
    butterfly(r, 80, 62 + bob(phase, 5), 1.5, phase, rgb(240, 130, 20));
  });
}

std::vector<GifFrame> birdFrames() {
  return frames(120, 90, 4, 14,
                [](Raster& r, double phase) { bird(r, 58, 50 + bob(phase, 4), 1.3, phase); });
}

std::vector<GifFrame> fishFrames() {
  return frames(120, 90, 4, 16, [](Raster& r, double phase) {
    r.fillEllipse(60, 45, 56, 40, {rgb(120, 190, 240), 255});
    // The bubble drifts 30 pixels to the right over one cycle.
    r.fillEllipse(40 + phase * 30, 20, 3, 3, {rgb(255, 255, 255)});
    fish(r, 60, 48, 1.1, phase);
  });
}

std::vector<GifFrame> beeFrames() {
  return frames(64, 48, 4, 8,
                [](Raster& r, double phase) { bee(r, 32, 26 + bob(phase, 2), 1.0, phase); });
}

}  // namespace vd::demo
