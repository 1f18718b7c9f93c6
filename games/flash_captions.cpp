#include "games/flash_captions.h"

#include <span>
#include <string_view>

#include "document/taplikace.h"
#include "page/form.h"
#include "page/tstrana.h"

namespace vd {
namespace {

// A caption text named `name` is shown while the movie's frame is greater than `afterFrame`.
struct Caption {
  std::string_view name;
  int afterFrame;
};

constexpr Caption animace1Captions[] = {
    {"1", 402}, {"2", 58}, {"3", 112}, {"4", 358}, {"5", 458},
};
constexpr Caption animace2Captions[] = {{"8", 97}};

bool captionShown(std::span<const Caption> captions, std::string_view name, int frame) {
  for (const Caption& c : captions) {
    if (c.name == name) return frame > c.afterFrame;
  }
  return false;
}

// Shows or hides the text of every "tlacitko" line of the page between its first and last line.
void showCaptions(TForm1& form, std::span<const Caption> captions) {
  form.Timer3.setEnabled(false);
  const int frame = flashFrame(form);
  Taplikace& doc = *form.document;
  const PageRange range = doc.pageTable[doc.currentPage];
  for (int line = range.first + 1; line < range.last; ++line) {
    if (doc.getAttribute(line, "name1") != "tlacitko") continue;
    const ElementRecord& record = doc.record(line);
    if (record.get(slot::elementKind) != kind::label) continue;
    if (LabelControl* text = form.page->label(record.get(slot::objectIndex))) {
      text->setVisible(captionShown(captions, doc.getAttribute(line, "name"), frame));
    }
  }
  form.Timer3.setEnabled(true);
}

}  // namespace

int flashFrame(const TForm1& form) {
  const FlashPlayer* movie = form.page->flashPlayer(0);
  return movie && movie->ready() ? movie->currentFrame() : 0;
}

void animace1(TForm1& form) {
  showCaptions(form, animace1Captions);
}

void Animace2(TForm1& form) {
  showCaptions(form, animace2Captions);
}

void Timer3Wait(TForm1& form) {
  form.Timer3.setEnabled(false);
  if (FlashPlayer* movie = form.page->flashPlayer(form.Timer3.tag)) movie->show();
}

}  // namespace vd
