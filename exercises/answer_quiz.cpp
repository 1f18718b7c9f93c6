/*
 * Places quiz stickers on their answer fields, for one dropped sticker or for a whole solution at
 * once. A dropped sticker named k is tested against each field its "spravne2" list names. A field
 * takes it when the field is on the page, is not yet marked placed in the form's work table, and
 * contains the sticker's centre. The keys "0" and "99" instead move stickers 1 to 12 or 1 to 6
 * onto the first field each lists.
 */
#include <string>

#include "exercises/drop_geometry.h"
#include "exercises/label_quizzes.h"
#include "exercises/page_lines.h"
#include "exercises/placed_flags.h"
#include "exercises/stickers.h"
#include "page/form.h"
#include "page/page_elements.h"

namespace vd {
namespace {

constexpr int allStickers = 12;
constexpr int firstStickers = 6;

// The sticker takes answer field a: it snaps to the field's corner and stays, and the field's
// marker appears beside it.
void takeField(TForm1& form, const Sticker& sticker, int a, const TargetArea& field) {
  // Disabling the sticker keeps it from being dragged off the field it took.
  sticker.picture->setEnabled(false);
  sticker.picture->setBounds(field.x, field.y, sticker.picture->width(), sticker.picture->height());
  setPlaced(form.workTable, a);
  if (PictureControl* marker = namedPicture(form, "name", "otaz" + std::to_string(a))) {
    marker->setBounds(field.x + 92, field.y - 8, marker->width(), marker->height());
    marker->show();
  }
}

// Answer field a, when it is on the page.
bool fieldArea(const TForm1& form, int a, TargetArea& area) {
  const int line = elementLine(form, "name", "odpov" + std::to_string(a));
  if (line < 0) return false;
  area = areaOf(numbersOf(form, line, "pozice"), numbersOf(form, line, "velikost"));
  return true;
}

void showSolution(TForm1& form, int stickers) {
  for (int n = 1; n <= stickers; ++n) {
    const Sticker sticker = stickerNamed(form, std::to_string(n));
    if (!sticker) continue;
    // Only the first listed field counts here; an empty list reads 0, so such a sticker goes to
    // "odpov0" if that is on the page.
    const int a = numbersOf(form, sticker.line, "spravne2")[0];
    TargetArea field;
    if (fieldArea(form, a, field)) takeField(form, sticker, a, field);
  }
}

}  // namespace

void answerQuiz(TForm1& form, const std::string& k) {
  if (k == "0" || k == "99") {
    showSolution(form, k == "0" ? allStickers : firstStickers);
    return;
  }
  const Sticker sticker = stickerNamed(form, k);
  if (!sticker) return;
  const Point centre = centreOf(*sticker.picture);
  const NumberList fields = numbersOf(form, sticker.line, "spravne2");
  for (int i = 0; i < fields.count && i < 10; ++i) {
    const int a = fields[i];
    TargetArea field;
    // A field already placed is skipped, so a second sticker cannot take it. The loop does not
    // stop after a match, so each listed field that passes takes the sticker in turn.
    if (!fieldArea(form, a, field) || isPlaced(form.workTable, a) || !field.contains(centre)) {
      continue;
    }
    takeField(form, sticker, a, field);
  }
}

}  // namespace vd
