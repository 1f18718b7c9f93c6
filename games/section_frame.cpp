/*
 * Shows, in the picture ramecek3, the frame picture that belongs to a photo. The first two letters
 * of the photo name choose a section page. The rest of the name, less its last four characters,
 * gives the key looked up as name1 "d" + key on that page. That line's src is loaded through the
 * media store and drawn, cut out at posun when one is given. Nothing is shown without a matching
 * section, the frame picture or the line.
 */
#include "games/section_frame.h"

#include <string>

#include "document/lookup.h"
#include "document/taplikace.h"
#include "media/tbuffik.h"
#include "page/form.h"
#include "page/page_elements.h"
#include "page/picture_drawing.h"
#include "platform/cp1250_text.h"

namespace vd {
namespace {

struct Section {
  std::string_view prefix;
  std::string_view page;
};

constexpr Section sections[] = {
    {"pr", "pramenna2"}, {"ho", "horni2"}, {"dt", "dolnitok2"},
    {"st", "stredni2"},  {"ll", "luzni2"},
};

std::string_view sectionPage(std::string_view photoName) {
  for (const Section& s : sections) {
    // Prefixes are compared case-sensitively, in table order.
    if (photoName.starts_with(s.prefix)) return s.page;
  }
  return {};
}

// The picture the media store decoded last, as a frame shows it.
void showDecodedPicture(const Tbuffik& media, PictureControl& frame, std::string_view name) {
  // The extension may appear anywhere in the lowercased name. A PNG or GIF is used only when the
  // store holds one; otherwise the work bitmap is drawn at the frame's size.
  if (contains(lowerCase(name), ".png") && media.pngImage) {
    frame.setPng(*media.pngImage);
  } else if (contains(lowerCase(name), ".gif") && media.gifImage) {
    frame.setGif(media.gifImage);
  } else {
    frame.setBitmapSize(frame.width(), frame.height());
    frame.drawPicture(media.workBitmap);
  }
}

}  // namespace

void showSectionFrame(TForm1& form, std::string_view photoName) {
  const std::string_view page = sectionPage(photoName);
  PictureControl* frame = namedPicture(form, "name", "ramecek3");
  if (page.empty() || !frame || photoName.size() < 6) return;
  // Drops the two prefix letters and the last four characters: "prabc.jpg" gives the key abc and a
  // search for name1 "dabc" on pramenna2.
  const std::string key(photoName.substr(2, photoName.size() - 6));
  const Taplikace& doc = *form.document;
  const int line = findElementLine(doc, "name1=\"d" + key + "\"", page, 0);
  if (line < 0) return;

  const std::string src = doc.getAttribute(line, "src");
  Tbuffik& media = *form.media;
  media.loadPicture(src);
  const NumberList size = readNumberList(doc.layoutSide, doc.getAttribute(line, "velikost"));
  // Without velikost, the frame takes the size of the loaded work bitmap.
  const bool sized = !doc.getAttribute(line, "velikost").empty();
  frame->setBounds(frame->left(), frame->top(), sized ? size[0] : media.workBitmap.width(),
                   sized ? size[1] : media.workBitmap.height());
  const std::string shift = doc.getAttribute(line, "posun");
  if (!shift.empty()) {
    const NumberList d = readNumberList(doc.layoutSide, shift);
    // The cut uses the decoded PNG when src names one and it was decoded, otherwise the work
    // bitmap; posun gives the cut's left and top.
    const Bitmap& source =
        media.pngImage && contains(lowerCase(src), ".png") ? *media.pngImage : media.workBitmap;
    frame->setPng(copyPngRect(source, d[0], d[1], frame->width(), frame->height()));
  } else {
    showDecodedPicture(media, *frame, src);
  }
  frame->show();
}

}  // namespace vd
