/*
 * Drives the solution slide on Timer2, keeping the whole progress in Timer2's tag. startSlide
 * resets the tag to 0 and installs a tick handler named after the kind. Each tick moves every
 * listed picture from its start by its rounded share of the distance. On the final tick each
 * picture gets its last handlers and the timer stops.
 */
#include "exercises/slide_animation.h"

#include <algorithm>
#include <cstdint>

#include "document/taplikace.h"
#include "exercises/piece_handlers.h"
#include "exercises/slide_rows.h"
#include "page/form.h"
#include "page/page_elements.h"
#include "page/tstrana.h"

namespace vd {
namespace {

constexpr int firstTickMs = 20;
constexpr int tickMs = 25;
constexpr int stepThousandths = 4;
constexpr int whole = 1000;

struct SlideTick {
  SlideKind kind;
  const char* handlerName;
};

constexpr SlideTick slideTicks[] = {
    {SlideKind::storeys, "Timerles"},
    {SlideKind::twoLayers, "Timerles2"},
    {SlideKind::floodplain, "Timerluz"},
};

const char* handlerNameOf(SlideKind kind) {
  for (const SlideTick& t : slideTicks) {
    if (t.kind == kind) return t.handlerName;
  }
  return "";
}

// A piece of the two-layer page lies on the layer on show: its layer (slot 15) plus 1 while the
// layer-1 picture is shown makes 2.
bool onLayerShown(const TForm1& form, const PictureControl& picture) {
  const PictureControl* layer1 = namedPicture(form, "name1", "vrstva1");
  const int shown = layer1 && layer1->visible() ? 1 : 0;
  return form.document->record(picture.tag).get(slot::vrstva) + shown == 2;
}

void finish(TForm1& form, SlideKind kind, PictureControl& picture) {
  if (kind == SlideKind::twoLayers) {
    makePieceEnlarge(form, picture);
  } else {
    freezePiece(form, picture);
  }
}

}  // namespace

int slideOffset(int distance, int progress) {
  const std::int64_t exact = static_cast<std::int64_t>(distance) * progress;
  std::int64_t quotient = exact / whole;
  std::int64_t remainder = exact % whole;
  // Integer division truncates toward zero, so a negative product is shifted to a floor quotient
  // with a remainder in 0..999. For example, -3500 becomes -3 rem -500, then -4 rem 500.
  if (remainder < 0) {
    remainder += whole;
    --quotient;
  }
  // A remainder above half rounds up; an exact half rounds up only from an odd quotient. So 3500
  // gives 4, and -3500 stays at -4.
  if (remainder * 2 > whole || (remainder * 2 == whole && quotient % 2 != 0)) ++quotient;
  return static_cast<int>(quotient);
}

void startSlide(TForm1& form, SlideKind kind) {
  form.Timer2.setInterval(firstTickMs);
  form.Timer2.setHandler(handlerNameOf(kind), [&form, kind] { slideAnimation(form, kind); });
  form.Timer2.tag = 0;
  form.Timer2.setEnabled(true);
}

void slideAnimation(TForm1& form, SlideKind kind) {
  const int progress = form.Timer2.tag + stepThousandths;
  form.Timer2.setInterval(tickMs);
  form.Timer2.tag = progress;
  // The moves use progress capped at 1000, so a picture never overshoots its goal, while the
  // uncapped progress decides when the slide ends.
  const int done = std::min(progress, whole);
  const SlideRows rows(form.workTable);
  for (int i = 1; i <= rows.count(); ++i) {
    const SlideRow row = rows.row(i);
    PictureControl* picture = form.page->picture(row.picture);
    if (!picture) continue;
    picture->setBounds(slideOffset(row.dx, done) + row.startLeft,
                       slideOffset(row.dy, done) + row.startTop, picture->width(),
                       picture->height());
    // Pieces on the layer on show are shown and raised on every tick so that they stay above the
    // other controls while they move.
    if (kind == SlideKind::twoLayers && onLayerShown(form, *picture)) {
      picture->show();
      picture->bringToFront();
    }
    // finish runs for each picture on the final tick, after its last move. The timer is disabled
    // only after every row has been handled.
    if (progress >= whole) finish(form, kind, *picture);
  }
  if (progress >= whole) form.Timer2.setEnabled(false);
}

}  // namespace vd
