#include "page/element_builder.h"

#include <string_view>

#include "document/taplikace.h"
#include "media/tbuffik.h"
#include "page/form.h"
#include "page/picture_elements.h"
#include "page/text_elements.h"

namespace vd {
namespace {

// "<page": draws the page background into Image1 (without clearing what is there).
void buildPageBackground(TForm1& form, int line, Container*) {
  const std::string src = form.document->getAttribute(line, "src");
  if (src.empty()) return;
  form.media->loadPicture(src);
  form.Image1->canvas().draw(0, 0, form.media->workBitmap);
}

// The tags of the page layer and what they build; the game hosts come from the layers above.
constexpr TagBuilder builders[] = {
    {"<page", buildPageBackground},
    {"<img", buildPicture},
    {"<picture", buildPicture},
    {"<patropicture", buildPicture},
    {"<zastupcepresun", buildPicture},
    {"<lesnipatra", buildStoreyBackground},
    {"<zastupcepatra", buildStoreyPiece},
    {"<text", buildText},
    {"<textjst", buildJustifiedText},
    {"<flash", buildFlash},
    {"<panel", buildPanel},
    {"<spusti", buildStartAction},
};

}  // namespace

void buildElement(TForm1& form, int line, Container* parent) {
  Taplikace& doc = *form.document;
  if (!doc.validLine(line)) return;
  doc.record(line).set(slot::objectIndex, -1);
  const std::string& tag = doc.attributeLists[line][0];
  for (const std::span<const TagBuilder> table :
       {std::span<const TagBuilder>(builders), form.entry.moreBuilders}) {
    for (const TagBuilder& entry : table) {
      if (entry.tag == tag) {
        entry.build(form, line, parent);
        return;
      }
    }
  }
}

}  // namespace vd
