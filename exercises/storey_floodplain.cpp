/*
 * Judges floodplain pieces against layer map 1 and builds their solution slide. evaluateFloodplain
 * underlines each judged piece and freezes the right ones. showFloodplainSolution shows and raises
 * each judged piece and appends a slide row for each wrong one. That row moves the piece's centre
 * onto its first reference point, offset by the map's window origin. Both functions skip every
 * piece when layer map 1 is missing.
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
#include "platform/controls.h"

namespace vd {
namespace {

constexpr int sampleDistance = 5;

// Right when the map colour at one of the piece's reference points (pairs of `spravne`) is the
// colour 5 pixels above, below, left or right of its centre; nothing without layer map 1.
std::optional<bool> judge(const StoreyPiece& piece, const TForm1& form, PictureControl* map) {
  if (!map) return std::nullopt;
  const PictureControl& p = *piece.picture;
  const Point centre{p.left() + p.width() / 2, p.top() + p.height() / 2};
  const Point around[] = {
      {0, -sampleDistance}, {0, sampleDistance}, {-sampleDistance, 0}, {sampleDistance, 0}};
  const NumberList references = numbersOf(form, piece.line, "spravne");
  // At most five reference pairs are read (indices up to 9), and an odd trailing number is
  // ignored. For example, 7 numbers give the pairs 0-1, 2-3 and 4-5.
  for (int i = 0; i + 1 < references.count && i + 1 < 10; i += 2) {
    const auto reference = colourAtMapPoint(*map, Point{references[i], references[i + 1]});
    for (const Point d : around) {
      // The first sample that matches any reference returns true; false comes only after every
      // pair and offset has been tried.
      if (sameColour(colourUnder(piece, *map, Point{centre.x + d.x, centre.y + d.y}), reference)) {
        return true;
      }
    }
  }
  return false;
}

}  // namespace

void evaluateFloodplain(TForm1& form) {
  PictureControl* map = layerMap(form, 1);
  forEachStoreyPiece(form, [&](const StoreyPiece& piece) {
    const std::optional<bool> right = judge(piece, form, map);
    if (!right) return;
    PictureControl& p = *piece.picture;
    hidePaletteIcon(form, piece.line);
    p.show();
    underlinePiece(p, 6, markFor(*right));
    if (*right) freezePiece(form, p);
  });
}

void showFloodplainSolution(TForm1& form) {
  PictureControl* map = layerMap(form, 1);
  SlideRows rows(form.workTable);
  rows.clear();
  forEachStoreyPiece(form, [&](const StoreyPiece& piece) {
    const std::optional<bool> right = judge(piece, form, map);
    if (!right) return;
    PictureControl& p = *piece.picture;
    hidePaletteIcon(form, piece.line);
    p.setEnabled(true);
    p.show();
    p.bringToFront();
    if (*right) return;
    const NumberList references = numbersOf(form, piece.line, "spravne");
    const Point origin = mapOrigin(piece, *map);
    // The goal is the top-left corner that centres the piece on the reference point. With origin
    // 100, 50, reference 40, 60 and a 20 by 30 piece, the goal is 130, 95.
    const Point goal{origin.x + references[0] - p.width() / 2,
                     origin.y + references[1] - p.height() / 2};
    rows.append(SlideRow{goal.x - p.left(), goal.y - p.top(), p.left(), p.top(),
                         form.document->record(piece.line).get(slot::objectIndex)});
    p.bringToFront();
    // Wrong pieces lose their press, move and click handlers until the slide's finish freezes
    // them.
    stopPiece(p);
  });
  // No timer starts when every judged piece was already right.
  if (rows.count() > 0) startSlide(form, SlideKind::floodplain);
}

}  // namespace vd
