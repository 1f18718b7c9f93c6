/*
 * Handles exercises where pieces are dropped into slots named "odp" followed by a number. The druh
 * slot of the element records holds the occupancy. A piece's record holds the number of the slot
 * it sits in; a slot's record holds an occupant number; 0 means empty. A drop first frees whatever
 * the piece held, then looks for a free slot under the piece's centre and records both sides.
 * Evaluation compares each "<zastupcepresun" piece's slot with its "spravne" list. The solution
 * slides wrong pieces to a free listed slot, or back to their "pozice".
 */
#include "exercises/answer_slots.h"

#include <string>

#include "document/taplikace.h"
#include "exercises/drop_geometry.h"
#include "exercises/page_lines.h"
#include "exercises/piece_handlers.h"
#include "exercises/piece_marks.h"
#include "exercises/slide_animation.h"
#include "exercises/slide_rows.h"
#include "page/form.h"
#include "page/page_elements.h"

namespace vd {
namespace {

constexpr std::string_view slotStem = "odp";

std::int32_t slotOf(const TForm1& form, int line) {
  return form.document->record(line).get(slot::druh);
}

void setSlotOf(TForm1& form, int line, std::int32_t value) {
  form.document->record(line).set(slot::druh, value);
}

bool lists(const NumberList& list, int value) {
  for (int i = 0; i < list.count && i < 10; ++i) {
    if (list[i] == value) return true;
  }
  return false;
}

// A piece lifted out of its slot frees the slot.
void liftOut(TForm1& form, int line) {
  const std::int32_t held = slotOf(form, line);
  if (held == 0) return;
  const int slotLine = elementLine(form, "name", std::string(slotStem) + std::to_string(held));
  if (slotLine >= 0) setSlotOf(form, slotLine, 0);
  setSlotOf(form, line, 0);
}

// The first free slot of the page that holds `point`, or -1.
int freeSlotAt(const TForm1& form, Point point) {
  const Taplikace& doc = *form.document;
  for (int line : elementLinesWithPrefix(form, "name", slotStem)) {
    // Only names that begin with "odp" exactly as written count, whatever lines the helper
    // returns.
    if (doc.getAttribute(line, "name").compare(0, slotStem.size(), slotStem) != 0) continue;
    if (slotOf(form, line) != 0) continue;
    if (areaOf(numbersOf(form, line, "pozice"), numbersOf(form, line, "velikost"))
            .contains(point)) {
      return line;
    }
  }
  return -1;
}

// The text after the stem, e.g. "3" of "odp3", is read as the slot's number.
int slotNumber(const TForm1& form, int slotLine) {
  const std::string name = form.document->getAttribute(slotLine, "name");
  return integerOf(name.substr(slotStem.size()), "name");
}

// What a drop into a slot does beyond moving the piece there.
struct SlotDrop {
  Point offset;                                                 // from the slot's corner
  // Returns the number written into the slot's record; the piece's record always gets the slot
  // number.
  std::int32_t (*occupant)(TForm1& form, int piece, int slot);  // 0 leaves the slot free
};

std::int32_t rightPieceNumber(TForm1& form, int piece, int slotNumber) {
  // A piece dropped in a slot that its "spravne" list does not name leaves the slot free, so
  // another piece can still be dropped there.
  if (!lists(numbersOf(form, piece, "spravne"), slotNumber)) return 0;
  return integerOf(form.document->getAttribute(piece, "name1"), "name1");
}

std::int32_t relationsNumber(TForm1& form, int piece, int) {
  return integerOf(form.document->getAttribute(piece, "stredni"), "stredni");
}

void dropIntoSlot(TForm1& form, int line, const SlotDrop& drop) {
  PictureControl* piece = pictureOfLine(form, line);
  if (!piece) return;
  // Lifting out comes before the search so that the slot the piece just left counts as free and
  // can be chosen again. When no slot is found, the piece stays where it was dropped and holds no
  // slot.
  liftOut(form, line);
  const int slotLine = freeSlotAt(form, centreOf(*piece));
  if (slotLine < 0) return;
  const int n = slotNumber(form, slotLine);
  const NumberList corner = numbersOf(form, slotLine, "pozice");
  // The piece keeps its size; only its corner moves, to the slot's "pozice" plus the drop's
  // offset.
  piece->setBounds(corner[0] + drop.offset.x, corner[1] + drop.offset.y, piece->width(),
                   piece->height());
  if (const std::int32_t occupant = drop.occupant(form, line, n)) {
    setSlotOf(form, slotLine, occupant);
  }
  setSlotOf(form, line, n);
}

bool pieceIsRight(const TForm1& form, int line) {
  return lists(numbersOf(form, line, "spravne"), slotOf(form, line));
}

// A wrong piece's goal: the first slot that lists it and is still free (which it then
// occupies), else its starting place.
Point goalOf(TForm1& form, int line) {
  const NumberList right = numbersOf(form, line, "spravne");
  for (int i = 0; i < right.count && i < 10; ++i) {
    const int slotLine =
        elementLine(form, "name", std::string(slotStem) + std::to_string(right[i]));
    if (slotLine < 0 || slotOf(form, slotLine) != 0) continue;
    // Claiming the slot here keeps a later wrong piece that lists the same slot from choosing it
    // too.
    setSlotOf(form, slotLine, integerOf(form.document->getAttribute(line, "name1"), "name1"));
    setSlotOf(form, line, right[i]);
    const NumberList corner = numbersOf(form, slotLine, "pozice");
    return Point{corner[0], corner[1]};
  }
  const NumberList start = numbersOf(form, line, "pozice");
  return Point{start[0], start[1]};
}

}  // namespace

void answerSlotDrop(TForm1& form, int line) {
  dropIntoSlot(form, line, SlotDrop{Point{0, 0}, rightPieceNumber});
}

void relationsSlotDrop(TForm1& form, int line) {
  dropIntoSlot(form, line, SlotDrop{Point{4, 3}, relationsNumber});
}

void evaluateAnswerSlots(TForm1& form) {
  for (int line : pageLinesWithTag(form, "<zastupcepresun")) {
    PictureControl* piece = pictureOfLine(form, line);
    if (!piece) continue;
    const bool right = pieceIsRight(form, line);
    piece->show();
    underlinePiece(*piece, 3, markFor(right));
    // Only right pieces are frozen; wrong ones stay movable.
    if (right) freezePiece(form, *piece);
  }
}

void showAnswerSlotSolution(TForm1& form) {
  SlideRows rows(form.workTable);
  rows.clear();
  for (int line : pageLinesWithTag(form, "<zastupcepresun")) {
    PictureControl* piece = pictureOfLine(form, line);
    if (!piece) continue;
    piece->show();
    piece->setEnabled(true);
    piece->bringToFront();
    if (pieceIsRight(form, line)) continue;
    const Point goal = goalOf(form, line);
    // Each row holds the distance still to travel, the piece's current corner and its object index
    // for the slide.
    rows.append(SlideRow{goal.x - piece->left(), goal.y - piece->top(), piece->left(), piece->top(),
                         form.document->record(line).get(slot::objectIndex)});
    piece->bringToFront();
    stopPiece(*piece);
  }
  // The slide runs only when at least one piece has to move.
  if (rows.count() > 0) startSlide(form, SlideKind::floodplain);
}

}  // namespace vd
