#include <string>

#include "actions/action_call.h"
#include "actions/enlargement_commands.h"
#include "document/taplikace.h"
#include "page/form.h"
#include "page/page_elements.h"

namespace vd {
namespace {

constexpr int scrollStep = 15;
constexpr int repeatMs = 50;
// A strip scrolled back stops with its left edge here; scrolled on, with its right edge at
// `stripRightLimit`.
constexpr int stripLeftLimit = 28;
constexpr int stripRightLimit = 996;

// Moves the texts that lie on the strip (`name1` exactly pruh) sideways by `dx`.
void moveTextsOnStrip(const TForm1& form, int dx) {
  const Taplikace& doc = *form.document;
  const PageRange page = doc.pageTable[doc.currentPage];
  for (int line = page.first; line <= page.last; ++line) {
    if (doc.getAttribute(line, "name1") != "pruh") continue;
    if (LabelControl* text = textOfLine(form, line)) text->setLeft(text->left() + dx);
  }
}

void showArrow(const TForm1& form, std::string_view name1, bool visible) {
  if (PictureControl* arrow = namedPicture(form, "name1", name1)) arrow->setVisible(visible);
}

// One step of the strip named by argument 1 (`step` pixels, negative to the left), then the
// repetition of the own line's `ondown` on Timer4.
void scrollStrip(ActionCall& call, int step) {
  TForm1& form = call.form;
  if (PictureControl* strip = namedPicture(form, "name", call.argument(1))) {
    const int old = strip->left();
    int now = old + step;
    if (step < 0 && strip->width() + now < stripRightLimit) now = stripRightLimit - strip->width();
    if (step > 0 && now > stripLeftLimit) now = stripLeftLimit;
    strip->setLeft(now);
    moveTextsOnStrip(form, now - old);
    showArrow(form, "leva", now < stripLeftLimit);
    showArrow(form, "prava", strip->width() + now > stripRightLimit);
  }
  form.Timer4.tag = call.line;
  form.Timer4.setInterval(repeatMs);
  form.Timer4.setEnabled(true);
}

}  // namespace

void abiotprav(ActionCall& call) {
  scrollStrip(call, -scrollStep);
}

void abiotlev(ActionCall& call) {
  scrollStrip(call, scrollStep);
}

void abiotoff(ActionCall& call) {
  call.form.Timer4.setEnabled(false);
}

}  // namespace vd
