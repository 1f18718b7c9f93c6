#include "actions/enlargement_commands.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "actions/action_call.h"
#include "actions/enlargement_frame.h"
#include "document/lookup.h"
#include "document/taplikace.h"
#include "media/tbuffik.h"
#include "page/form.h"
#include "page/page_elements.h"
#include "page/picture_drawing.h"
#include "platform/cp1250_text.h"

namespace vd {
namespace {

// The river-section pages that hold the organisms' drawings, by the prefix of a picture code.
struct SectionPage {
  std::string_view prefix;
  std::string_view page;
};

constexpr SectionPage sectionPages[] = {
    {"pr", "pramenna2"}, {"ho", "horni2"}, {"dt", "dolnitok2"},
    {"st", "stredni2"},  {"ll", "luzni2"},
};

const SectionPage* sectionOf(std::string_view code) {
  for (const SectionPage& section : sectionPages) {
    if (code.substr(0, 2) == section.prefix) return &section;
  }
  return nullptr;
}

// The picture that loading `name` decoded, with its alpha when it is a PNG.
Bitmap decodedPicture(const TForm1& form, std::string_view name) {
  const Tbuffik& media = *form.media;
  const bool png = lowerCase(name).find(".png") != std::string::npos;
  return png && media.pngImage ? *media.pngImage : media.workBitmap;
}

// Draws the organism whose `name1` is `key` on the section page into `drawing`, at the size its
// line gives (`velikost`) or its own, from the point `posun` when the line has one. An organism
// that the page lacks leaves the drawing as it was.
void showDrawing(TForm1& form, PictureControl& drawing, std::string_view page,
                 std::string_view key) {
  const Taplikace& doc = *form.document;
  const int line = findElementLine(doc, searchText("name1", key), page, 0);
  if (line < 0) return;
  const std::string src = doc.getAttribute(line, "src");
  form.media->loadPicture(src);
  const Bitmap decoded = decodedPicture(form, src);
  int width = decoded.width(), height = decoded.height();
  const std::string size = doc.getAttribute(line, "velikost");
  if (!size.empty()) {
    const NumberList numbers = readNumberList(doc.layoutSide, size);
    width = numbers[0];
    height = numbers[1];
  }
  drawing.setBounds(drawing.left(), drawing.top(), width, height);
  const std::string shift = doc.getAttribute(line, "posun");
  if (shift.empty()) {
    drawing.setPng(decoded);
    return;
  }
  const NumberList from = readNumberList(doc.layoutSide, shift);
  drawing.setPng(copyPngRect(decoded, from[0], from[1], width, height));
}

void raiseAndShow(PictureControl* picture) {
  if (!picture) return;
  picture->bringToFront();
  picture->show();
}

}  // namespace

std::string enlargementPhotoName(std::string_view code) {
  // The photograph's name drops the code's third character: "prd5" is velkeobr/pr5.jpg.
  const std::string photoCode = std::string(code.substr(0, 2)) +
                                std::string(code.substr(std::min<std::size_t>(3, code.size())));
  return "buffer:velkeobr/" + photoCode + ".jpg";
}

BuiltNames maxdNames(const std::vector<std::string>& items) {
  const SectionPage* section = items.size() < 2 ? nullptr : sectionOf(items[1]);
  if (!section) return {};
  return {{enlargementPhotoName(items[1])}, {std::string(section->page)}};
}

void maxd(ActionCall& call) {
  TForm1& form = call.form;
  const std::string& code = call.argument(1);
  const SectionPage* section = sectionOf(code);
  if (!section) return;
  PictureControl* drawing = namedPicture(form, "name", "ramecek3");
  if (drawing) showDrawing(form, *drawing, section->page, code.substr(2));

  PictureControl* frame = namedPicture(form, "name", "ramecek1");
  PictureControl* photo = namedPicture(form, "name", "ramecek2");
  if (photo) {
    form.media->loadPicture(enlargementPhotoName(code));
    placeEnlargementPhoto(*photo, form.media->workBitmap);
  }
  raiseAndShow(namedPicture(form, "name", "mlici"));
  for (PictureControl* picture : {frame, photo, drawing}) {
    if (picture) picture->bringToFront();
  }
  for (PictureControl* picture : {frame, photo, drawing}) {
    if (picture) picture->show();
  }
}

}  // namespace vd
