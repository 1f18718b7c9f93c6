/*
 * Judges pieces of the two-layer storey page on the map of the layer each piece lies on, and
 * builds the page's solution. evaluateStoreyLayers outlines each judged piece, and gives right
 * pieces the enlarge handler and the magnifier icon. showStoreyLayerSolution evaluates first and
 * raises both layer pictures and their captions. It then queues a slide for each wrong piece.
 * Finally it puts every judged piece on its own layer (druh) through the vrstva slot and makes it
 * enlarge. The slide's ticks keep the pieces of the layer on show in front.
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
#include "page/page_elements.h"
#include "platform/controls.h"

namespace vd {
namespace {

struct LayerJudgement {
  bool right = false;
  PictureControl* map = nullptr;  // the map the piece was sampled on
};

// Samples the map of the layer the piece lies on (layer 0 counts as layer 1) 12 pixels below its
// top-left corner; the piece is right on its storey and its own layer. A layer other than 0, 1
// or 2 is wrong; nothing is judged when the layer's map is missing.
std::optional<LayerJudgement> judge(const StoreyPiece& piece, const TForm1& form) {
  const ElementRecord& record = form.document->record(piece.line);
  const int layer = record.get(slot::vrstva);
  // A layer outside 0 to 2 yields a wrong judgement with no map, so the piece is still outlined
  // red. In the solution such a piece falls back to the map of its druh layer.
  if (layer < 0 || layer > 2) return LayerJudgement{};
  PictureControl* map = layerMap(form, layer == 0 ? 1 : layer);
  if (!map) return std::nullopt;
  const PictureControl& p = *piece.picture;
  const NumberList reference = numbersOf(form, piece.line, "spravne");
  const bool sameStorey = sameColour(colourUnder(piece, *map, Point{p.left(), p.top() + 12}),
                                     colourAtMapPoint(*map, Point{reference[0], reference[1]}));
  // Layer 0 is sampled on map 1, but it can be right only when druh is also 0, because the layer
  // must equal druh.
  return LayerJudgement{sameStorey && layer == record.get(slot::druh), map};
}

void bringNamedToFront(const TForm1& form, const char* picture, const char* caption) {
  if (PictureControl* p = namedPicture(form, "name1", picture)) p->bringToFront();
  if (LabelControl* t = namedText(form, "name1", caption)) t->bringToFront();
}

}  // namespace

void evaluateStoreyLayers(TForm1& form) {
  forEachStoreyPiece(form, [&](const StoreyPiece& piece) {
    const std::optional<LayerJudgement> judged = judge(piece, form);
    if (!judged) return;
    PictureControl& p = *piece.picture;
    hidePaletteIcon(form, piece.line);
    p.show();
    outlinePiece(p, markFor(judged->right));
    if (!judged->right) return;
    makePieceEnlarge(form, p);
    magnifyPiece(form, p);
  });
}

void showStoreyLayerSolution(TForm1& form) {
  evaluateStoreyLayers(form);
  SlideRows rows(form.workTable);
  rows.clear();
  // The layer pictures and captions are raised before the pieces, so that pieces raised later in
  // the loop sit above them.
  bringNamedToFront(form, "vrstva1", "lupa1");
  bringNamedToFront(form, "vrstva2", "lupa2");
  forEachStoreyPiece(form, [&](const StoreyPiece& piece) {
    const std::optional<LayerJudgement> judged = judge(piece, form);
    if (!judged) return;
    PictureControl& p = *piece.picture;
    ElementRecord& record = form.document->record(piece.line);
    hidePaletteIcon(form, piece.line);
    p.setEnabled(true);
    if (!judged->right) {
      const NumberList reference = numbersOf(form, piece.line, "spravne");
      // A wrong piece whose layer was out of range has no sampled map, so the map of its own layer
      // is used, and failing that the storey origin.
      const PictureControl* map =
          judged->map ? judged->map : layerMap(form, record.get(slot::druh));
      const Point origin = map ? mapOrigin(piece, *map) : piece.storeyOrigin.value_or(Point{});
      // The 12 is subtracted so that the sampling point, 12 pixels below the top-left corner,
      // lands on the reference. With origin 200, 100 and reference 30, 40, the goal is 230, 128.
      const Point goal{origin.x + reference[0], origin.y + reference[1] - 12};
      rows.append(SlideRow{goal.x - p.left(), goal.y - p.top(), p.left(), p.top(),
                           record.get(slot::objectIndex)});
    }
    // vrstva is changed only after judge has read it for this piece, because judge picks the map
    // from vrstva.
    record.set(slot::vrstva, record.get(slot::druh));
    p.show();
    // Only pieces on the layer now on show are raised at this point; the others stay behind until
    // their layer is shown.
    if (record.get(slot::vrstva) == layerOnShow(form)) p.bringToFront();
    makePieceEnlarge(form, p);
    magnifyPiece(form, p);
  });
  if (rows.count() > 0) startSlide(form, SlideKind::twoLayers);
}

}  // namespace vd
