/*
 * Judges the one-map storey page by the storey-map colour under each piece's bottom-left corner
 * and builds its solution slide. evaluateStoreys redraws each judged piece and then either freezes
 * it and adds a tick, or adds a cross. showStoreySolution re-enables each judged piece. For each
 * wrong piece it redraws it, stops it and queues a slide that brings its bottom-left corner onto
 * its reference point. Pieces without a storey map are skipped by both functions.
 */
#include <optional>

#include "document/taplikace.h"
#include "exercises/page_lines.h"
#include "exercises/picture_access.h"
#include "exercises/piece_handlers.h"
#include "exercises/piece_marks.h"
#include "exercises/slide_animation.h"
#include "exercises/slide_rows.h"
#include "exercises/storey_exercises.h"
#include "exercises/storey_page.h"
#include "page/form.h"
#include "page/picture_elements.h"
#include "platform/controls.h"

namespace vd {
namespace {

// Whether the piece's bottom-left corner lies on its storey; nothing without a storey map.
std::optional<bool> judge(const StoreyPiece& piece, const TForm1& form) {
  if (!piece.storeyMap) return std::nullopt;
  const PictureControl& p = *piece.picture;
  const NumberList reference = numbersOf(form, piece.line, "spravne");
  // The sample point is at top plus height, the row just below the piece's last pixel row, at its
  // left edge.
  return sameColour(colourUnder(piece, *piece.storeyMap, Point{p.left(), p.top() + p.height()}),
                    colourAtMapPoint(*piece.storeyMap, Point{reference[0], reference[1]}));
}

}  // namespace

void evaluateStoreys(TForm1& form) {
  forEachStoreyPiece(form, [&](const StoreyPiece& piece) {
    const std::optional<bool> right = judge(piece, form);
    if (!right) return;
    drawStoreyPiece(form, *piece.picture, piece.line);
    if (*right) {
      freezePiece(form, *piece.picture);
      tickPiece(*piece.picture);
    } else {
      crossPiece(*piece.picture);
    }
  });
}

void showStoreySolution(TForm1& form) {
  SlideRows rows(form.workTable);
  rows.clear();
  forEachStoreyPiece(form, [&](const StoreyPiece& piece) {
    const std::optional<bool> right = judge(piece, form);
    if (!right) return;
    PictureControl& p = *piece.picture;
    p.setEnabled(true);
    // Right pieces are only re-enabled here; they keep their position, their marks and their
    // handlers.
    if (*right) return;
    drawStoreyPiece(form, p, piece.line);
    const NumberList reference = numbersOf(form, piece.line, "spravne");
    const Point origin = mapOrigin(piece, *piece.storeyMap);
    // Subtracting the height puts the bottom-left corner on the reference point. With origin 0, 0,
    // reference 50, 300 and height 40, the goal is 50, 260.
    const Point goal{origin.x + reference[0], origin.y + reference[1] - p.height()};
    rows.append(SlideRow{goal.x - p.left(), goal.y - p.top(), p.left(), p.top(),
                         form.document->record(piece.line).get(slot::objectIndex)});
    p.bringToFront();
    stopPiece(p);
  });
  // The slide starts only when at least one wrong piece was queued.
  if (rows.count() > 0) startSlide(form, SlideKind::storeys);
}

}  // namespace vd
