/*
 * Pangea quizzes. On a right drop the sticker hides and its name is written onto the page
 * background. For "0", stickers 1 to 8 (1 to 4 in pangea 2) are hidden and all their names are
 * written. Pangea 2 also shows each sticker's touch pictures.
 */
#include <string>

#include "exercises/drop_geometry.h"
#include "exercises/label_quizzes.h"
#include "exercises/page_lines.h"
#include "exercises/stickers.h"
#include "platform/controls.h"

namespace vd {
namespace {

constexpr int pangeaStickers = 8;
constexpr int pangea2Stickers = 4;

void showTouch(TForm1& form, const std::string& k) {
  runDisplay(form, "onobr-dotek" + k);
  runDisplay(form, "onobr-dotek3");
}

}  // namespace

void pangeaQuiz(TForm1& form, const std::string& k) {
  if (k == "0") {
    for (int n = 1; n <= pangeaStickers; ++n) {
      runDisplay(form, "offobr-stit" + std::to_string(n));
      writeStickerName(form, stickerNamed(form, std::to_string(n)));
    }
    return;
  }
  const Sticker sticker = stickerNamed(form, k);
  // A sticker that fails the test stays where it was dropped, unmarked.
  if (!stickerOnItsRegion(form, sticker)) return;
  sticker.picture->hide();
  writeStickerName(form, sticker);
}

void pangeaQuiz2(TForm1& form, const std::string& k) {
  if (k == "0") {
    for (int n = 1; n <= pangea2Stickers; ++n) {
      const std::string number = std::to_string(n);
      runDisplay(form, "offobr-stit" + number);
      writeStickerName(form, stickerNamed(form, number));
      showTouch(form, number);
    }
    return;
  }
  const Sticker sticker = stickerNamed(form, k);
  if (!sticker) return;
  const TargetArea target = areaOfList(numbersOf(form, sticker.line, "spravne"));
  // The centre is tested against `spravne` read as x, y, w, h, with both edges counting as inside.
  if (!target.contains(centreOf(*sticker.picture))) return;
  sticker.picture->hide();
  writeStickerName(form, sticker);
  // The touch pictures show only after a right drop, or for every sticker when "0" is given.
  showTouch(form, k);
}

}  // namespace vd
