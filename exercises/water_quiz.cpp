/*
 * A four-sticker quiz. waterQuiz(k) checks whether sticker k's centre lies in its target
 * rectangle, taken from its "spravne" numbers. If so, it snaps the sticker to the rectangle's
 * corner, locks it and sets its placed flag in the work table. Once all four flags are set, the
 * water animation starts with three frames. k = 0 places every sticker; startWaterPage prepares
 * the page and starts Timer6 with a frame count of 0.
 */
#include <string>

#include "exercises/drop_geometry.h"
#include "exercises/label_quizzes.h"
#include "exercises/page_lines.h"
#include "exercises/placed_flags.h"
#include "exercises/stickers.h"
#include "exercises/water_animation.h"
#include "page/form.h"
#include "page/page_elements.h"

namespace vd {
namespace {

constexpr int waterStickers = 4;
constexpr int waterFrames = 3;

// The sticker snaps to the corner of its rectangle, stays there and counts as placed.
void place(TForm1& form, int n) {
  const Sticker sticker = stickerNamed(form, std::to_string(n));
  if (sticker) {
    const TargetArea target = areaOfList(numbersOf(form, sticker.line, "spravne"));
    sticker.picture->setEnabled(false);
    sticker.picture->setBounds(target.x, target.y, sticker.picture->width(),
                               sticker.picture->height());
  }
  // The flag is set even when no sticker of that name exists, so completion can still be reached.
  setPlaced(form.workTable, n);
}

// Once stickers 1 to 4 are all placed, the water starts to flow.
void checkCompletion(TForm1& form) {
  std::string flags;
  // Example: flags 1, 1, 0, 1 build "1101", which does not start the water; only "1111" does.
  for (int n = 1; n <= waterStickers; ++n) flags += std::to_string(placedFlag(form.workTable, n));
  if (flags == "1111") startWaterAnimation(form, waterFrames, 0);
}

}  // namespace

void waterQuiz(TForm1& form, int k) {
  // When all four are placed, the check after the fourth placement is the one that sees "1111".
  if (k == 0) {
    for (int n = 1; n <= waterStickers; ++n) {
      place(form, n);
      checkCompletion(form);
    }
    return;
  }
  // A sticker already placed is not checked again.
  if (placedFlag(form.workTable, k) != 0) return;
  const Sticker sticker = stickerNamed(form, std::to_string(k));
  if (!sticker) return;
  const TargetArea target = areaOfList(numbersOf(form, sticker.line, "spravne"));
  // The test uses the sticker's centre, so it may overhang the rectangle as long as its middle is
  // inside.
  if (!target.contains(centreOf(*sticker.picture))) return;
  place(form, k);
  checkCompletion(form);
}

void startWaterPage(TForm1& form, int line) {
  if (PictureControl* own = pictureOfLine(form, line)) own->hide();
  runDisplay(form, "onobr-stit1-stit2-stit3-stit4-stit5-stit6");
  runDisplay(form, "onobr-odpov3-odpov1");
  // A frame count of 0 keeps the timer ticking without changing pictures; the current frame is
  // kept.
  startWaterAnimation(form, 0, form.waterFrame);
}

}  // namespace vd
