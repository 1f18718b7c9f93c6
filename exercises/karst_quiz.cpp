/*
 * Judges the karst stickers. A sticker that stickerOnItsRegion accepts is marked right; any other
 * gets a red bar. For "0", each sticker whose marker is not yet visible is moved to its reference
 * point, and the ones that then test right are marked.
 */
#include <string>

#include "document/attribute_list.h"
#include "document/taplikace.h"
#include "exercises/label_quizzes.h"
#include "exercises/page_lines.h"
#include "exercises/piece_marks.h"
#include "exercises/stickers.h"
#include "page/form.h"
#include "page/page_elements.h"

namespace vd {
namespace {

constexpr int karstStickers = 16;

// A right sticker stops dragging and being judged; pressing it does what pressing its marker
// does; the marker appears at its left edge and the sticker gets a green bar.
void markRight(TForm1& form, const Sticker& sticker, const std::string& n) {
  PictureControl& picture = *sticker.picture;
  // Clearing the move and up handlers freezes the sticker, so later drops no longer judge it.
  picture.onMouseMove = nullptr;
  picture.onMouseUp = nullptr;
  runDisplay(form, "onobr-naleznete");
  const int markerLine = elementLine(form, "name", "otaz" + n);
  if (Control* marker = shownObjectOfLine(form, markerLine)) {
    Taplikace& doc = *form.document;
    // The sticker takes over the marker's press handler and its ondown attribute, so pressing the
    // sticker runs the marker's action.
    picture.onMouseDown = marker->onMouseDown;
    setAttribute(doc.attributes(sticker.line), "ondown", doc.getAttribute(markerLine, "ondown"));
    // The marker's right edge overlaps the sticker's left edge by 16 pixels, 2 pixels below the
    // sticker's top.
    marker->setBounds(picture.left() - marker->width() + 16, picture.top() + 2, marker->width(),
                      marker->height());
    marker->bringToFront();
    runDisplay(form, "onobr-otaz" + n);
  }
  barPiece(picture, markColour::karstRight);
}

void showSolution(TForm1& form) {
  for (int n = 1; n <= karstStickers; ++n) {
    const std::string number = std::to_string(n);
    const Control* marker = shownObjectOfLine(form, elementLine(form, "name", "otaz" + number));
    // A visible marker means this sticker is already marked right, so it is skipped.
    if (marker && marker->visible()) continue;
    const Sticker sticker = stickerNamed(form, number);
    if (!sticker) continue;
    PictureControl& picture = *sticker.picture;
    const NumberList reference = numbersOf(form, sticker.line, "spravne");
    // `spravne` is the point where the sticker's right-middle belongs: reference 400, 200 with an
    // 80 x 30 sticker gives left 320 and top 185.
    picture.setBounds(reference[0] - picture.width(), reference[1] - picture.height() / 2,
                      picture.width(), picture.height());
    if (stickerOnItsRegion(form, sticker)) markRight(form, sticker, number);
  }
}

}  // namespace

void karstQuiz(TForm1& form, const std::string& k) {
  if (k == "0") {
    showSolution(form);
    return;
  }
  const Sticker sticker = stickerNamed(form, k);
  // An unknown sticker number changes nothing.
  if (!sticker) return;
  if (stickerOnItsRegion(form, sticker)) {
    markRight(form, sticker, k);
  } else {
    barPiece(*sticker.picture, markColour::wrong);
  }
}

}  // namespace vd
