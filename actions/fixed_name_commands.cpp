/*
 * Commands for pages whose elements have fixed numbered names, found by an attribute and a stem
 * plus a number. Their state is the controls' visibility and, for the well, the druh slot of the
 * studna line. leftpopis and rightpopis show nothing themselves. They rewrite the call's items so
 * that the onpopis row does the work.
 */
#include "actions/fixed_name_commands.h"

#include <string>

#include "actions/action_call.h"
#include "document/taplikace.h"
#include "page/form.h"
#include "page/page_elements.h"

namespace vd {
namespace {

// The highest well level; the pictures run from stud0 to stud9.
constexpr int fullWell = 9;
constexpr int carouselSize = 8;
constexpr int descriptionCount = 7;

std::string numbered(std::string_view stem, int k) {
  return std::string(stem) + std::to_string(k);
}

void setPicture(const TForm1& form, std::string_view attribute, std::string_view value,
                bool visible) {
  if (PictureControl* picture = namedPicture(form, attribute, value)) picture->setVisible(visible);
}

// Hides the pictures whose `attribute` is `stem`1 to `stem``last`.
void hideFamily(const TForm1& form, std::string_view attribute, std::string_view stem, int first,
                int last) {
  for (int k = first; k <= last; ++k) setPicture(form, attribute, numbered(stem, k), false);
}

// The highest carousel picture that is visible (1 when none is).
int visibleCarouselPicture(const TForm1& form) {
  int p = 1;
  for (int k = 1; k <= carouselSize; ++k) {
    const PictureControl* picture = namedPicture(form, "name", numbered("stit", k));
    // A missing picture is skipped, not treated as an error.
    if (picture && picture->visible()) p = k;
  }
  return p;
}

// Hands the call over to "onpopis" with carousel picture p (the dispatcher made sure that the
// item to replace is there).
void continueWithPicture(ActionCall& call, int p) {
  // The word becomes onpopis and argument 1 the picture name, so the onpopis row matches next with
  // that argument.
  call.items[0] = "onpopis";
  call.items[1] = numbered("stit", p);
}

void showOnTop(Control* object) {
  if (!object) return;
  object->show();
  object->bringToFront();
}

}  // namespace

void studnaplus(ActionCall& call) {
  const TForm1& form = call.form;
  const int line = elementLine(form, "name", "studna");
  if (line < 0) return;
  ElementRecord& record = form.document->record(line);
  // Example: druh 4 gives level 5; druh 9 or more stays at 9, so repeated presses never go past
  // the full well.
  const int level = record.get(slot::druh) >= fullWell ? fullWell : record.get(slot::druh) + 1;
  record.set(slot::druh, level);
  hideFamily(form, "name", "stud", 0, fullWell);
  setPicture(form, "name", numbered("stud", level), true);
  if (level == fullWell) setPicture(form, "name", "studna", true);
}

void onstit(ActionCall& call) {
  // Hides up to stit9, one more than the carousel, before showing argument 1.
  hideFamily(call.form, "name", "stit", 1, 9);
  setPicture(call.form, "name", call.argument(1), true);
}

void leftpopis(ActionCall& call) {
  const int p = visibleCarouselPicture(call.form) - 1;
  // Wraps round: with stit1 visible, or none, p is 0 and becomes 8; rightpopis turns 9 into 1.
  continueWithPicture(call, p < 1 ? carouselSize : p);
}

void rightpopis(ActionCall& call) {
  const int p = visibleCarouselPicture(call.form) + 1;
  continueWithPicture(call, p > carouselSize ? 1 : p);
}

void onpopis(ActionCall& call) {
  const TForm1& form = call.form;
  const std::string& shown = call.argument(1);
  hideFamily(form, "name", "stit", 1, carouselSize);
  setPicture(form, "name", shown, true);
  forEachFamilyMember(form, "name", "stitek", 1, descriptionCount, [&](int, int line) {
    LabelControl* text = textOfLine(form, line);
    if (!text) return;
    const std::string belongsTo = form.document->getAttribute(line, "name1");
    // A substring test: a name1 of "stit1 stit2" shows with either, and stit1 also matches a name1
    // holding stit12.
    text->setVisible(belongsTo.find(shown) != std::string::npos);
  });
}

void onpopisd(ActionCall& call) {
  hideFamily(call.form, "name1", "d", 1, descriptionCount);
  setPicture(call.form, "name1", call.argument(1), true);
}

void vrstva(ActionCall& call) {
  const TForm1& form = call.form;
  // Any argument other than exactly "2" selects layer 1; hidden is the other of 1 and 2.
  const int shown = call.argument(1) == "2" ? 2 : 1;
  const int hidden = 3 - shown;
  setPicture(form, "name1", numbered("vrstva", hidden), false);
  if (LabelControl* caption = namedText(form, "name1", numbered("lupa", hidden))) caption->hide();
  showOnTop(namedPicture(form, "name1", numbered("vrstva", shown)));
  showOnTop(namedText(form, "name1", numbered("lupa", shown)));
  const Taplikace& doc = *form.document;
  const PageRange page = doc.pageTable[doc.currentPage];
  // Walks the current page; a line with a vrstva attribute is raised when its vrstva slot is the
  // shown layer or 0, so layer 0 stays raised for both.
  for (int line = page.first; line <= page.last; ++line) {
    if (doc.getAttribute(line, "vrstva").empty()) continue;
    const int layer = doc.record(line).get(slot::vrstva);
    if (layer != shown && layer != 0) continue;
    if (PictureControl* picture = pictureOfLine(form, line)) picture->bringToFront();
  }
}

}  // namespace vd
