#include "page/element_builder.h"

#include <span>
#include <string>
#include <string_view>

#include "document/taplikace.h"
#include "media/tbuffik.h"
#include "page/form.h"
#include "page/line_objects.h"
#include "page/picture_elements.h"
#include "page/text_elements.h"
#include "platform/player_error.h"
#include "platform/text_encoding.h"

namespace vd {
namespace {

// "<page": draws the page background into Image1 (without clearing what is there).
void buildPageBackground(TForm1& form, int line, Container*) {
  const std::string src = form.document->getAttribute(line, "src");
  if (src.empty()) return;
  form.media->loadPicture(src);
  form.Image1->drawPicture(form.media->workBitmap);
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

// The builder of a tag; null for a tag that builds nothing.
const TagBuilder* builderOf(const TForm1& form, std::string_view tag) {
  for (const std::span<const TagBuilder> table :
       {std::span<const TagBuilder>(builders), form.entry.moreBuilders}) {
    for (const TagBuilder& entry : table)
      if (entry.tag == tag) return &entry;
  }
  return nullptr;
}

// A control that a line asks to be larger than any picture can be is refused: drawing on it
// would take more memory than a page may.
void refuseOversizedObject(const TForm1& form, int line) {
  Control* object = objectOfLine(form, line);
  if (!object || (object->width() <= Bitmap::maxSide && object->height() <= Bitmap::maxSide))
    return;
  const std::string size =
      std::to_string(object->width()) + " x " + std::to_string(object->height());
  object->hide();
  throw playerError("Prvek o rozměrech " + size + " bodů je příliš velký (nejvýše " +
                    std::to_string(Bitmap::maxSide) + " bodů na stranu).");
}

// Where a line comes from, for the messages of errors that arise while it is built.
std::string placeOfLine(const Taplikace& doc, int line) {
  const int source = line < static_cast<int>(doc.sourceLines.size()) ? doc.sourceLines[line] : 0;
  return utf8ToCp1250("Řádek ") + std::to_string(source) + " dokumentu (" +
         doc.attributes(line)[0] + "): ";
}

}  // namespace

std::span<const TagBuilder> pageBuilders() {
  return builders;
}

void buildElement(TForm1& form, int line, Container* parent) {
  Taplikace& doc = *form.document;
  if (!doc.validLine(line)) return;
  doc.record(line).set(slot::objectIndex, -1);
  const TagBuilder* builder = builderOf(form, doc.attributes(line)[0]);
  if (!builder) return;
  try {
    builder->build(form, line, parent);
    refuseOversizedObject(form, line);
  } catch (const PlayerError& error) {
    throw error.at(placeOfLine(doc, line));
  }
}

}  // namespace vd
